/*
 * Shows one game screen as a top-level Qt window and sends the player's input back to the game.
 * sync() takes the screen model each time: it hides or shows the window, sets its size and place
 * from twips, rebuilds the widgets through build() only when the control list changes shape, then
 * pushes each control into its widget through applyControls() and moves the focus. Each slot pairs
 * a widget with the last control it showed, so later syncs touch only what changed. Keys and mouse
 * buttons from the widgets pass through the window's event filter and reach Views by screen name,
 * control name and index, with positions in twips.
 */
#include "ScreenWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include "ControlWidgets.h"
#include "FigureView.h"
#include "FontPages.h"
#include "Fonts.h"
#include "Views.h"
#include "art/Art.h"
#include "items/ItemCatalogue.h"
#include "screens/BenchScreen.h"
#include "screens/Keys.h"
#include "screens/ScreenTable.h"
#include "screens/SlotScreens.h"
#include "state/Catalogues.h"

namespace zxj::ui {

namespace {

// Twips to whole pixels at 15 twips each, rounded: 1080 becomes 72.
int px(int twips) { return qRound(twips / 15.0); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Line breaks as the game writes them (CR LF) become plain new lines.
QString plainLines(const std::string& s) {
  // CR LF pairs are replaced before single CRs, so each pair becomes one new line rather than two.
  QString t = qs(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

Qt::Alignment alignmentOf(Align a) {
  switch (a) {
    // Every alignment keeps the text at the top; only the horizontal part varies.
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// Each edge is converted on its own: a control at left 1500 with width 3000 twips becomes x 100
// and width 200.
QRect rectOf(const Control& c) { return QRect(px(c.left), px(c.top), px(c.width), px(c.height)); }

// Text colour of a control: its own, or the window's normal text colour.
void setTextColor(QWidget* w, const Control& c) {
  // The palette starts fresh from the window's each time, so a colour the model drops returns to
  // the default.
  QPalette p = windowPalette();
  const QColor color = c.color ? fromRgb(*c.color) : defaultTextColor();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(group, role, color);
  if (c.background) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      p.setColor(group, QPalette::Window, fromRgb(*c.background));
  }
  // Option buttons get their own indicator colours, overriding the Text colour set above.
  if (c.kind == ControlKind::Option) {
    // A light ring with a dark dot reads on any of the game's backgrounds.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      p.setColor(group, QPalette::Base, QColor(0xEF, 0xE4, 0xCB));
      p.setColor(group, QPalette::Text, QColor(0x5A, 0x2E, 0x12));
    }
  }
  w->setPalette(p);
  // Only a label with a background colour fills it; other widgets keep their own drawing.
  w->setAutoFillBackground(c.kind == ControlKind::Label && c.background.has_value());
}

// An option button that takes a click anywhere in its rectangle.
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // The whole rectangle counts as the button, not only the indicator and caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Long text reads easier with air between its lines.
void spaceLines(QTextEdit* t) {
  QTextCursor cursor(t->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat f;
  // Each line is 135 percent of its normal height.
  f.setLineHeight(135, QTextBlockFormat::ProportionalHeight);
  cursor.mergeBlockFormat(f);
}

// What a picture shows, in words: a button's caption, an item's, a
// character's or a pet's name; empty for pure decoration.
QString pictureWords(const Picture& pic) {
  const int n = pic.number;
  switch (pic.kind) {
    case PictureKind::Button: return qs(pic.name);
    case PictureKind::Close: return QStringLiteral("关闭");
    case PictureKind::EmptySlot: return QStringLiteral("空");
    case PictureKind::Item: return qs(itemName(n));
    // A shop number outside 1 to SHOP_ENTRIES gives no words.
    case PictureKind::ShopItem: return n >= 1 && n <= SHOP_ENTRIES ? qs(itemName(shopEntryKind(n))) : QString();
    case PictureKind::Head:
    case PictureKind::Portrait:
    case PictureKind::Figure:
      if (const auto who = characterByIndex(n)) return qs(who->name);
      return {};
    // Pet number 0 gives no words.
    case PictureKind::Pet: return n ? QStringLiteral("宠物 %1").arg(n) : QString();
    default: return {};
  }
}

// The worn slots, in the order the game numbers them.
const char* const WORN_SLOTS[] = {"头盔", "项链", "武器", "衣服", "腰带", "靴子"};

// The name a screen reader gives picture control `c` of screen `s`: where it
// is (bag slot, worn slot, bench material, save slot) and what it shows.
QString pictureName(const Screen& s, const Control& c) {
  const QString words = pictureWords(c.picture);
  // Bag slot 3 reads as 背包 3： followed by what the picture shows.
  if (c.id == SharedControl::Bag) return QStringLiteral("背包 %1：%2").arg(c.index).arg(words);
  // Worn index 1 to 6 picks WORN_SLOTS[index - 1]; any other index falls through to the cases
  // below.
  if (c.id == SharedControl::Worn && c.index >= 1 && c.index <= static_cast<int>(std::size(WORN_SLOTS))) {
    const QString slot = QString::fromUtf8(WORN_SLOTS[c.index - 1]);
    return words.isEmpty() ? slot : slot + QStringLiteral("：") + words;
  }
  // A bench slot is named by the caption under it (材料一, 材料二), a save
  // slot by its caption (存档一 …) and whether it holds a record.
  if (s.id() == ScreenId::Bench &&
      (c.id == controlId(BenchControl::Slot1) || c.id == controlId(BenchControl::Slot2))) {
    // When the screen has no such caption control, the name starts straight at the colon.
    const auto title = c.id == controlId(BenchControl::Slot1) ? BenchControl::Slot1Title : BenchControl::Slot2Title;
    const Control* caption = s.find(title);
    return (caption ? qs(caption->text) : QString()) + QStringLiteral("：") + words;
  }
  const bool slotScreen = s.id() == ScreenId::Save || s.id() == ScreenId::Load;
  if (slotScreen && c.id == controlId(SlotControl::Slot)) {
    const Control* caption = s.find(SlotControl::SlotCaption, c.index);
    // Without a caption control, slot 2 is named 存档 2.
    const QString slot = caption ? qs(caption->text) : QStringLiteral("存档 %1").arg(c.index);
    // Only a Record picture that reports held() counts as a stored record.
    const bool held = c.picture.kind == PictureKind::Record && c.picture.held();
    return slot + (held ? QStringLiteral("：有记录") : QStringLiteral("：空"));
  }
  return words;
}

// The game's key for a Qt key event; nullopt for one it does not know.
std::optional<Key> keyOf(const QKeyEvent* e) {
  // Shift+Tab arrives as Key_Backtab, so it is mapped before the name lookup.
  if (e->key() == Qt::Key_Backtab) return Key::BackTab;
  // The keypad modifier is dropped so keypad keys are named like their main-keyboard twins; the
  // other modifiers stay in the portable key name that keyFromName looks up.
  const QKeyCombination combo(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key()));
  return keyFromName(QKeySequence(combo).toString(QKeySequence::PortableText).toStdString());
}

// Keys a widget keeps for itself: the name box its caret and its letters,
// the help text its scrolling.
bool keepsKey(const QObject* w, Key k) {
  // A key kept here reaches the widget and never the game.
  if (qobject_cast<const QLineEdit*>(w)) return k == Key::Left || k == Key::Right || k == Key::Space || k == Key::Info;
  if (qobject_cast<const QTextEdit*>(w)) return k == Key::Up || k == Key::Down;
  return false;
}

MouseButton buttonOf(Qt::MouseButton b) {
  // Anything not right or middle counts as left; pointer() has already dropped every other button.
  return b == Qt::RightButton ? MouseButton::Right : b == Qt::MiddleButton ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

// An unknown screen name has no info and counts as not the main window.
ScreenWindow::ScreenWindow(Views& views, std::string screen) : QWidget(nullptr), views_(views), screen_(std::move(screen)) {
  const ScreenInfo* info = screenInfo(screen_);
  mainWindow_ = info && info->id == ScreenId::Main;
  // The window outlives every hide; closing it must not delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setPalette(windowPalette());
  setAutoFillBackground(false);
  setWindowTitle(QStringLiteral("铸星记"));
}

ScreenWindow::~ScreenWindow() = default;

// --- model → widgets ---

void ScreenWindow::sync(const Screen& s, bool modal, bool shown, QWidget* owner) {
  // A hidden screen keeps its widgets as they were; nothing else is synced until it shows again.
  if (!shown) {
    if (isVisible()) hide();
    return;
  }
  const QString title = qs(s.caption);
  // The title and accessible name change only when the caption does.
  if (windowTitle() != title) {
    setWindowTitle(title);
    setAccessibleName(title);
  }
  applyGeometry(s);
  // Widgets are rebuilt only when the control list changes shape; otherwise the existing ones are
  // updated in place.
  if (!sameStructure(s)) build(s);
  applyControls(s);

  const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
  // Qt applies a modality change only when a window is shown, so a visible window whose modality
  // must change is hidden here and shown again below.
  if (isVisible() && windowModality() != wanted) hide();
  if (!isVisible()) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // Only a non-modal window of free size gets a maximise button.
    if (!modal && !fixedSize()) flags |= Qt::WindowMaximizeButtonHint;
    // Setting flags hides a visible widget and may recreate its native window, so it is done only
    // on a change and only while hidden.
    if (windowFlags() != flags) setWindowFlags(flags);
    setWindowModality(wanted);
    // A modal screen belongs to the window it was opened over: it stays
    // above it and keeps out of the task bar.
    QWindow* ownerHandle = modal && owner && owner != this ? owner->windowHandle() : nullptr;
    // winId() creates the native window so windowHandle() is not null; a null owner clears an
    // earlier transient parent. No native window is created just to clear one.
    if (ownerHandle || windowHandle()) {
      winId();
      windowHandle()->setTransientParent(ownerHandle);
    }
    // A maximised or minimised window keeps its state; only a normal one takes the model's size
    // and place.
    if (windowState() == Qt::WindowNoState) {
      resize(modelSize_);
      placeWindow();
    }
    show();
    // Three corrections are allowed while the window manager adds its frame; 400 ms after showing,
    // one last check runs, and from then on the player's own moves stand.
    placeChecks_ = 3;
    QTimer::singleShot(400, this, [this] {
      checkPlace();
      placeChecks_ = 0;  // from now on the player may move it
    });
    // Headless platforms have no stacking to change.
    static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    // The platform test is made once per process.
    if (stacks) {
      raise();
      activateWindow();
    }
  }
  // Focus and its mark follow the model on every sync, including when nothing else changed.
  applyFocus(s);
}

void ScreenWindow::applyGeometry(const Screen& s) {
  // Each side is at least one pixel: a width of 0 twips still gives a 1-pixel window.
  const QSize size(std::max(1, px(s.width)), std::max(1, px(s.height)));
  const QPoint pos(px(s.left), px(s.top));
  // A window never placed counts as changed, so its first visible sync moves it.
  const bool changed = size != modelSize_ || pos != modelPos_ || !placed_;
  modelSize_ = size;
  modelPos_ = pos;
  fixedGeometry_ = s.fixedGeometry;
  // The window manager learns a fixed size from a minimum equal to the
  // maximum: no resize handle, and nothing to maximise to.
  const QSize least = fixedSize() ? modelSize_ : QSize(0, 0);
  const QSize most = fixedSize() ? modelSize_ : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // A free window gets a minimum of 0 and a maximum of QWIDGETSIZE_MAX, lifting any earlier fixed
  // bounds.
  if (minimumSize() != least || maximumSize() != most) {
    setMinimumSize(least);
    setMaximumSize(most);
  }
  if (s.background != background_) {
    background_ = s.background;
    update();
  }
  // Only a visible, normal window is resized here; a hidden one gets its size and place when sync
  // shows it.
  if (changed && isVisible() && windowState() == Qt::WindowNoState) {
    resize(modelSize_);
    placeWindow();
  }
  // The lines overlay covers at least the model's size, even in a window shrunk below it.
  if (lines_) lines_->setGeometry(0, 0, std::max(width(), modelSize_.width()), std::max(height(), modelSize_.height()));
}

void ScreenWindow::placeWindow() {
  placed_ = true;
  // A model position of (0, 0) counts as none.
  if (modelPos_.isNull()) {
    // No position of its own: the middle of the screen.
    if (QScreen* scr = QGuiApplication::primaryScreen()) {
      // Example: an available area centred at (960, 520) and a model size of 800 × 600 put the
      // window at (560, 220).
      const QRect area = scr->availableGeometry();
      move(area.center() - QPoint(modelSize_.width() / 2, modelSize_.height() / 2));
    }
    return;
  }
  move(modelPos_);
}

bool ScreenWindow::sameStructure(const Screen& s) const {
  // A window never built, or a different control count, means a rebuild.
  if (!lines_ || s.controls.size() != slots_.size()) return false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Control& a = slots_[i].last;
    const Control& b = s.controls[i];
    // Only name, index and kind decide the structure; text, place and looks are applied later
    // without a rebuild.
    if (a.name != b.name || a.index != b.index || a.kind != b.kind) return false;
  }
  return true;
}

void ScreenWindow::build(const Screen& s) {
  // Old widgets are hidden at once but deleted by the event loop, since a signal from one of them
  // may still be running.
  for (auto& slot : slots_) {
    if (slot.widget) {
      slot.widget->hide();
      slot.widget->deleteLater();
    }
  }
  slots_.clear();
  slotOf_.clear();
  if (lines_) lines_->deleteLater();
  if (mark_) mark_->deleteLater();
  // -2 means no press in progress; -1 is taken by the window's own background.
  pressedSlot_ = -2;

  slots_.reserve(s.controls.size());
  for (const auto& c : s.controls) {
    Slot slot;
    slot.last.name = c.name;
    slot.last.index = c.index;
    slot.last.kind = c.kind;
    // Each lambda keeps this position and reads the control from slots_ when it fires,
    // bounds-checked in case the slots have since shrunk.
    const int at = static_cast<int>(slots_.size());
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::Label: w = new TextLabel(this); break;
      case ControlKind::Picture: w = new PictureView(this); break;
      // A line gets no widget; the lines overlay draws it.
      case ControlKind::Line: break;
      case ControlKind::TextBox: {
        auto* e = new QLineEdit(this);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        // textEdited fires only for the player's edits, not for setText, so the model's text
        // coming back does not echo to the game.
        connect(e, &QLineEdit::textEdited, this, [this, at](const QString& text) {
          if (at >= static_cast<int>(slots_.size())) return;
          const Control& c = slots_[at].last;
          views_.type(screen_, c.name, c.index, text.toStdString());
        });
        w = e;
        break;
      }
      case ControlKind::TextArea: {
        auto* t = new QTextEdit(this);
        t->setReadOnly(true);
        t->setAcceptRichText(false);
        t->setContextMenuPolicy(Qt::NoContextMenu);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setLineWrapMode(QTextEdit::WidgetWidth);
        w = t;
        break;
      }
      case ControlKind::ListBox: {
        auto* list = new GameList(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Row changes made by the player reach the game; the refills and resets below block this
        // signal.
        connect(list, &QListWidget::currentRowChanged, this, [this, at](int row) {
          if (at >= static_cast<int>(slots_.size())) return;
          const Control& c = slots_[at].last;
          views_.select(screen_, c.name, c.index, row);
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, at](QListWidgetItem*) {
          if (at >= static_cast<int>(slots_.size())) return;
          const Control& c = slots_[at].last;
          views_.mouse(screen_, c.name, c.index, MouseEvent{MouseKind::DblClick, MouseButton::Left, 0, 0});
        });
        w = list;
        break;
      }
      case ControlKind::Option: {
        auto* o = new OptionButton(this);
        // With auto-exclusion off, Qt unchecks no sibling; which options are checked comes only
        // from the model in syncInteractive.
        o->setAutoExclusive(false);
        connect(o, &QRadioButton::clicked, this, [this, at]() {
          if (at >= static_cast<int>(slots_.size())) return;
          const Control& c = slots_[at].last;
          views_.mouse(screen_, c.name, c.index, MouseEvent{MouseKind::Click, MouseButton::Left, 0, 0});
        });
        w = o;
        break;
      }
      case ControlKind::Animation: {
        w = new FigureView(this);
        break;
      }
    }
    if (w) {
      w->hide();
      // Every widget's keys come here first; the mouse only from those the
      // window reads itself.
      w->installEventFilter(this);
      // Only these kinds are looked up in slotOf_, so only their mouse buttons are taken over by
      // eventFilter; the others handle the mouse themselves.
      if (c.kind == ControlKind::Label || c.kind == ControlKind::Picture || c.kind == ControlKind::Animation) {
        slotOf_.insert(w, at);
      }
      // Controls take the focus from the keyboard only, as the game moves it.
      if (c.kind == ControlKind::Picture || c.kind == ControlKind::Option) w->setFocusPolicy(Qt::TabFocus);
    }
    slot.widget = w;
    slots_.push_back(std::move(slot));
  }
  // The mark lies under the lines until it rings a control: then it rises
  // above everything.
  mark_ = new FocusMark(this);
  mark_->hide();
  // The overlay, created after the mark, stacks above it among siblings.
  lines_ = new LinesOverlay(this);
  lines_->setGeometry(0, 0, std::max(width(), modelSize_.width()), std::max(height(), modelSize_.height()));
  // The lines lie in the model's drawing order: above every control listed
  // before the last line, below the ones after it (the description panel).
  lines_->raise();
  // lastLine equal to the slot count means the screen has no line. Example: controls picture,
  // line, line, label give lastLine 2, and the overlay goes just under the label.
  std::size_t lastLine = slots_.size();
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].last.kind == ControlKind::Line) lastLine = i;
  if (lastLine < slots_.size()) {
    for (std::size_t i = lastLine + 1; i < slots_.size(); ++i) {
      if (slots_[i].widget) {
        // Only the first widget after the last line matters: the ones after it were created later
        // and already lie above it.
        lines_->stackUnder(slots_[i].widget);
        break;
      }
    }
  }
  lines_->show();
}

void ScreenWindow::applyControls(const Screen& s) {
  std::vector<Control> lines;
  // The loop assumes the slots match the model's controls, which the rebuild in sync makes true.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Control& c = s.controls[i];
    applyControl(s, slots_[i], c);
    if (c.kind == ControlKind::Line && c.visible) lines.push_back(c);
  }
  // The overlay is replaced, and counted as an update, only when the visible lines differ.
  if (lines != lines_->lines()) {
    lines_->setLines(std::move(lines));
    ++updates_;
  }
  // The picture the selection frame rings is the selected one.
  const Control* top = s.find(SharedControl::FrameTop);
  const Control* side = s.find(SharedControl::FrameLeft);
  // A picture counts as framed when its rectangle matches the frame exactly: left and top at the
  // top edge's x1 and y1, right at its x2, bottom at the left edge's y2. For example, left 300 and
  // width 600 twips need x2 to be 900.
  const bool framing = top && side && top->visible;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (auto* picture = qobject_cast<PictureView*>(slots_[i].widget)) {
      const Control& c = s.controls[i];
      picture->setFramed(framing && c.visible && c.left == top->x1 && c.top == top->y1 &&
                         c.left + c.width == top->x2 && c.top + c.height == side->y2);
    }
  }
  // Field bounds depend on widget geometry, so they come after every control is placed.
  boundFields();
}

// A label's field (red text) laid over a framed picture, the description
// panel, keeps inside the picture's frame and clear of its ornaments.
void ScreenWindow::boundFields() {
  // For each visible label with a field, the nearest earlier visible picture that wholly contains
  // it clips the field to the picture minus its frame margins; with no such picture the field
  // keeps the label's own rectangle.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    auto* label = qobject_cast<TextLabel*>(slots_[i].widget);
    if (!label || !slots_[i].last.visible || !label->onField()) continue;
    QRectF bounds = label->geometry();
    // j runs from i - 1 down to 0: controls listed earlier lie underneath.
    for (std::size_t j = i; j-- > 0;) {
      const Slot& under = slots_[j];
      if (under.last.kind != ControlKind::Picture || !under.last.visible) continue;
      const QRectF picture = under.widget->geometry();
      if (!picture.contains(bounds)) continue;
      bounds &= picture.marginsRemoved(art::frameMargins(under.last.picture));
      break;
    }
    // The bounds are handed over in the label's own coordinates.
    label->setFieldBounds(bounds.translated(-label->pos()));
  }
}

void ScreenWindow::applyControl(const Screen& s, Slot& slot, const Control& c) {
  // A fresh slot or a changed control is applied; an unchanged one skips straight to
  // syncInteractive.
  if (slot.fresh || !(slot.last == c)) {
    const bool fresh = slot.fresh;
    const Control old = slot.last;
    slot.last = c;
    slot.fresh = false;
    if (QWidget* w = slot.widget) {
      ++updates_;
      // Font and colours are reset only on a fresh slot or when one of them changes.
      const bool looks = fresh || old.font != c.font || old.color != c.color || old.background != c.background;
      const QRect r = rectOf(c);
      switch (c.kind) {
        case ControlKind::Label: {
          auto* l = static_cast<QLabel*>(w);
          if (looks) {
            l->setFont(fontFor(c.font));
            setTextColor(l, c);
          }
          const QString text = plainLines(c.text);
          if (fresh || l->text() != text) l->setText(text);
          l->setAlignment(alignmentOf(c.align));
          // A label without a width sizes itself to its text on one row at its top-left corner.
          if (c.width <= 0) {
            l->setWordWrap(false);
            l->adjustSize();
            l->move(r.topLeft());
          } else {
            const int lineHeight = l->fontMetrics().height();
            // Wrapping starts at 1.8 text lines of height: with 20-pixel lines a 36-pixel label
            // wraps, and a 30-pixel one stays on one row.
            l->setWordWrap(r.height() * 10 >= lineHeight * 18);
            l->setGeometry(r);
          }
          break;
        }
        case ControlKind::Picture: {
          static_cast<PictureView*>(w)->setPicture(c.picture);
          static_cast<PictureView*>(w)->setChosen(c.selected);
          // The spoken name is rebuilt only when the picture itself changes.
          if (fresh || old.picture != c.picture) {
            const QString name = pictureName(s, c);
            if (w->accessibleName() != name) w->setAccessibleName(name);
          }
          w->setGeometry(r);
          break;
        }
        case ControlKind::TextBox: {
          auto* e = static_cast<QLineEdit*>(w);
          if (looks) {
            e->setFont(fontFor(c.font));
            setTextColor(e, c);
          }
          // A limit that is not positive gives 32767 characters.
          e->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
          // Only the horizontal part applies to a line edit.
          e->setAlignment(alignmentOf(c.align) & Qt::AlignHorizontal_Mask);
          w->setGeometry(r);
          break;
        }
        case ControlKind::TextArea: {
          auto* t = static_cast<QTextEdit*>(w);
          if (looks) {
            t->setFont(fontFor(c.font));
            setTextColor(t, c);
          }
          if (fresh || old.text != c.text) {
            const QString text = plainLines(c.text);
            FontPages::prepareGlyphs(t->font(), text, devicePixelRatioF());
            t->setPlainText(text);
            // setPlainText drops block formats, so the line spacing is set again after each new
            // text.
            spaceLines(t);
          }
          w->setGeometry(r);
          break;
        }
        case ControlKind::ListBox: {
          auto* list = static_cast<QListWidget*>(w);
          if (looks) {
            list->setFont(fontFor(c.font));
            setTextColor(list, c);
          }
          if (fresh || old.rows != c.rows) {
            // Refilling with signals blocked keeps clear() and addItem from reporting row changes
            // to the game.
            const QSignalBlocker block(list);
            list->clear();
            for (const auto& row : c.rows) list->addItem(qs(row));
          }
          w->setGeometry(r);
          break;
        }
        case ControlKind::Option: {
          auto* o = static_cast<QRadioButton*>(w);
          if (looks) {
            o->setFont(fontFor(c.font));
            setTextColor(o, c);
          }
          o->setText(qs(c.text));
          w->setGeometry(r);
          break;
        }
        case ControlKind::Animation: {
          w->setGeometry(r);
          // The animation restarts only when its file name changes, not on every move.
          if (fresh || old.text != c.text) applyAnimation(slot, c);
          break;
        }
        case ControlKind::Line: break;
      }
      // Visibility is set last, after the widget has its content and place.
      w->setVisible(c.visible);
    }
  }
  // This runs on every apply, changed or not, since the player may have left a widget differing
  // from the model.
  syncInteractive(slot, c);
}

// Widgets the player changes directly always come back to the model.
void ScreenWindow::syncInteractive(Slot& slot, const Control& c) {
  // Each widget is set back to the model's state with signals blocked, so a value the game refused
  // is undone without echoing to the game.
  QWidget* w = slot.widget;
  if (!w) return;
  switch (c.kind) {
    case ControlKind::TextBox: {
      auto* e = static_cast<QLineEdit*>(w);
      const QString text = qs(c.text);
      if (e->text() != text) {
        const QSignalBlocker block(e);
        e->setText(text);
      }
      break;
    }
    case ControlKind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      // A selected row outside the list means none: row 5 of a 3-row list becomes -1.
      const int row = c.selectedRow >= 0 && c.selectedRow < list->count() ? c.selectedRow : -1;
      // The selection is checked too, since the current row can be set while its item is not
      // selected.
      if (list->currentRow() != row || (row >= 0 && !list->item(row)->isSelected())) {
        const QSignalBlocker block(list);
        list->setCurrentRow(row);
        if (row < 0) list->clearSelection();
      }
      break;
    }
    case ControlKind::Option: {
      auto* o = static_cast<QRadioButton*>(w);
      if (o->isChecked() != c.selected) {
        const QSignalBlocker block(o);
        o->setChecked(c.selected);
      }
      break;
    }
    default: break;
  }
}

void ScreenWindow::applyAnimation(Slot& slot, const Control& c) {
  QString file;
  // An empty name plays an empty path; any other name is taken relative to the host's data folder.
  if (!c.text.empty()) {
    const std::filesystem::path path = views_.host().dataDir() / std::filesystem::path(c.text);
    // The path's native narrow string is converted with Qt's file-name decoding.
    file = QFile::decodeName(QByteArray::fromStdString(path.string()));
  }
  static_cast<FigureView*>(slot.widget)->play(file);
}

// Returns the widget of the first slot with that name and index, the lines overlay for a line, or
// nullptr when none matches.
QWidget* ScreenWindow::widgetFor(const std::string& name, int index) const {
  for (const auto& slot : slots_) {
    if (slot.last.name == name && slot.last.index == index)
      return slot.widget ? slot.widget : static_cast<QWidget*>(lines_);
  }
  return nullptr;
}

// --- drawing ---

void ScreenWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  // The background is drawn at the model's size from the top-left, so a larger window shows the
  // window colour beyond it.
  if (!background_.empty())
    p.drawPixmap(QRect(QPoint(0, 0), modelSize_), art::picture(background_, modelSize_, devicePixelRatioF()));
}

// --- input → game ---

void ScreenWindow::forward(int slot, MouseKind kind, MouseButton button, QPointF pos) {
  // Pixels back to twips: a point at (10.4, 3) becomes (156, 45).
  const MouseEvent e{kind, button, qRound(pos.x() * 15), qRound(pos.y() * 15)};
  // Slot -1 is the window's own background, sent under BACKGROUND with index -1.
  if (slot < 0) {
    views_.mouse(screen_, BACKGROUND, -1, e);
    return;
  }
  // A slot beyond the current list, left over from a rebuild, is dropped.
  if (slot >= static_cast<int>(slots_.size())) return;
  const Control& c = slots_[slot].last;
  const std::string name = c.name;  // the redraw may rebuild the slots
  const int index = c.index;
  views_.mouse(screen_, name, index, e);
}

void ScreenWindow::pointer(int slot, QMouseEvent* e, QWidget* source) {
  const Qt::MouseButton b = e->button();
  // Other buttons are ignored altogether.
  if (b != Qt::LeftButton && b != Qt::RightButton && b != Qt::MiddleButton) return;
  const QPointF pos = e->position();
  // A picture looks pressed after a left press or double-click and lifts on the release.
  auto* picture = qobject_cast<PictureView*>(source);
  // A picture button looks pressed while the left button holds it down.
  if (picture && b == Qt::LeftButton)
    picture->setDown(e->type() != QEvent::MouseButtonRelease);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      pressedSlot_ = slot;
      pressedButton_ = b;
      forward(slot, MouseKind::Press, buttonOf(b), pos);
      break;
    case QEvent::MouseButtonRelease: {
      // A click needs the release on the same slot and button as the press, and inside the source
      // widget: pressing slot 4 and releasing outside it sends the release but no click.
      const bool click = pressedSlot_ == slot && pressedButton_ == b && QRectF(source->rect()).contains(pos);
      pressedSlot_ = -2;
      pressedButton_ = Qt::NoButton;
      // A click names the control it happened on; remember it before the
      // release's redraw.
      std::string name = BACKGROUND;
      int index = -1;
      if (slot >= 0 && slot < static_cast<int>(slots_.size())) {
        name = slots_[slot].last.name;
        index = slots_[slot].last.index;
      }
      forward(slot, MouseKind::Release, buttonOf(b), pos);
      // The click follows the release and uses the name saved before it.
      if (click)
        views_.mouse(screen_, name, index,
                     MouseEvent{MouseKind::Click, buttonOf(b), qRound(pos.x() * 15), qRound(pos.y() * 15)});
      break;
    }
    case QEvent::MouseButtonDblClick:
      // The second press of a double-click is the double-click alone; its
      // release is not a click.
      pressedSlot_ = -2;
      pressedButton_ = Qt::NoButton;
      forward(slot, MouseKind::DblClick, buttonOf(b), pos);
      break;
    default: break;
  }
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  // Keys the game knows and the watched widget does not keep go to the game and stop there; the
  // rest reach the widget.
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto* e = static_cast<QKeyEvent*>(event);
    const std::optional<Key> k = keyOf(e);
    if (k && !keepsKey(watched, *k)) return keyInput(e);
    return QWidget::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
    auto it = slotOf_.constFind(watched);
    if (it != slotOf_.constEnd()) {
      pointer(*it, static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
      // The mouse event is consumed so the widget itself never acts on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool ScreenWindow::keyInput(QKeyEvent* e) {
  const std::optional<Key> k = keyOf(e);
  if (!k) return false;
  e->accept();
  // Auto-repeats are swallowed, so a held key sends one press and one release.
  if (!e->isAutoRepeat()) views_.key(screen_, *k, e->type() == QEvent::KeyPress);
  return true;
}

bool ScreenWindow::event(QEvent* e) {
  // Intercepting in event() rather than keyPressEvent also catches Tab and Backtab, which
  // QWidget::event would otherwise use to move the focus.
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && keyInput(static_cast<QKeyEvent*>(e)))
    return true;
  return QWidget::event(e);
}

void ScreenWindow::applyFocus(const Screen& s) {
  QWidget* target = nullptr;
  // The target is the first visible control matching the focus id and index; a line or a hidden
  // control leaves no target, and the focus stays where it is.
  if (s.focus) {
    for (std::size_t i = 0; i < slots_.size() && i < s.controls.size(); ++i) {
      const Control& c = s.controls[i];
      if (c.id == s.focus->id && c.index == s.focus->index && c.visible) {
        target = slots_[i].widget;
        break;
      }
    }
  }
  // Focus is set only when it is elsewhere.
  if (target && focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
  if (!mark_) return;
  // The mark shows once the player has used the keyboard; a mouse player
  // never sees it.
  const bool shown = target && views_.host().keyboardUsed();
  // The mark is fitted around the target's geometry before it is shown.
  if (shown) mark_->ring(target->geometry());
  if (mark_->isVisible() != shown) mark_->setVisible(shown);
}

// Clicks on the window itself, outside any mapped control, go to the background slot -1.
void ScreenWindow::mousePressEvent(QMouseEvent* e) { pointer(-1, e, this); }
void ScreenWindow::mouseReleaseEvent(QMouseEvent* e) { pointer(-1, e, this); }
void ScreenWindow::mouseDoubleClickEvent(QMouseEvent* e) { pointer(-1, e, this); }

void ScreenWindow::closeEvent(QCloseEvent* e) {
  // The game decides whether anything closes.
  e->ignore();
  // The request goes to the game as the close box of this screen.
  views_.closeBox(screen_);
}

// --- geometry ---

void ScreenWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The lines overlay grows with the window but never shrinks below the model.
  if (lines_) lines_->setGeometry(0, 0, std::max(width(), modelSize_.width()), std::max(height(), modelSize_.height()));
  // A fixed window resized by the window manager is snapped back on the next pass of the event
  // loop; snapPending_ keeps at most one snap queued.
  if (fixedGeometry_ && isVisible() && windowState() == Qt::WindowNoState && size() != modelSize_ && !snapPending_) {
    snapPending_ = true;
    QTimer::singleShot(0, this, [this] {
      snapPending_ = false;
      snapBack();
    });
  }
}

// A window's left and top are those of its outer frame. The frame is known
// only once the window manager has put it around a shown window, so the
// place is checked again then.
void ScreenWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Each move while checks remain queues a check for after the move has settled.
  if (placeChecks_ > 0) QTimer::singleShot(0, this, [this] { checkPlace(); });
}

void ScreenWindow::checkPlace() {
  // Only a visible, normal window with a model position is corrected.
  if (placeChecks_ <= 0 || !isVisible() || windowState() != Qt::WindowNoState || modelPos_.isNull()) return;
  if (pos() == modelPos_) return;
  // Each correction spends one check, so at most three moves contest the window manager.
  --placeChecks_;
  move(modelPos_);
}

void ScreenWindow::snapBack() {
  // The conditions are checked again, since the window may have changed before the queued call
  // ran.
  if (!fixedGeometry_ || !isVisible() || windowState() != Qt::WindowNoState || size() == modelSize_) return;
  resize(modelSize_);
  placeWindow();
}

// Hiding drops any press in progress, whose release may never come here.
void ScreenWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  letGo();
}

// Forgets the press and lifts every pressed picture, so none stays drawn down.
void ScreenWindow::letGo() {
  pressedSlot_ = -2;
  pressedButton_ = Qt::NoButton;
  for (auto& slot : slots_)
    if (auto* picture = qobject_cast<PictureView*>(slot.widget)) picture->letGo();
}

}  // namespace zxj::ui
