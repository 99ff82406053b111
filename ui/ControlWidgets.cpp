#include "ControlWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "art/Art.h"

namespace zxj::ui {

namespace {

// How a screen reader sees a picture control: a push button (picture
// buttons), a picture (items, portraits, pets, save slots), or nothing at
// all (an invisible click area keeps its secret).
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    const PictureView* v = view();
    if (v->hiddenFromReaders()) return QAccessible::NoRole;
    return v->isButton() ? QAccessible::Button : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const PictureView* v = view();
    if (v->hiddenFromReaders()) {
      s.invisible = true;
      s.focusable = false;
      return s;
    }
    // A chosen portrait or pet is the selected one of its row.
    if (!v->isButton()) s.selectable = true;
    s.selected = v->chosen() || v->framed();
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return view()->accessibleName();
    return QAccessibleWidget::text(t);
  }

 private:
  const PictureView* view() const { return static_cast<const PictureView*>(object()); }
};

// What only draws over the controls (the selection frame's lines, the
// focus mark) is nothing a screen reader lists: it hears the control itself.
class DrawingAccessible : public QAccessibleWidget {
 public:
  explicit DrawingAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    s.focusable = false;
    return s;
  }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("zxj::ui::PictureView")) return new PictureAccessible(static_cast<PictureView*>(object));
  if (className == QLatin1String("zxj::ui::FocusMark") || className == QLatin1String("zxj::ui::LinesOverlay"))
    return new DrawingAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

void installReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(pictureAccessible);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  installReaders();
  setAttribute(Qt::WA_Hover);
  setMouseTracking(true);
}

Look PictureView::look() const {
  if (!picture_.isButton()) return Look::Normal;
  if (down_ && inside_) return Look::Down;
  if (hovered_ && !down_) return Look::Hover;
  return Look::Normal;
}

void PictureView::setDown(bool down) {
  if (down == down_) return;
  // Let go over the picture, the pointer is still on it.
  if (!down) hovered_ = inside_ && isVisible();
  down_ = down;
  inside_ = true;
  update();
}

void PictureView::letGo() {
  down_ = false;
  inside_ = false;
  hovered_ = isVisible() && !QApplication::activeModalWidget() && rect().contains(mapFromGlobal(QCursor::pos()));
  update();
}

void PictureView::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  hovered_ = true;
  update();
}

void PictureView::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  hovered_ = false;
  update();
}

void PictureView::mouseMoveEvent(QMouseEvent* e) {
  // A held button looks pressed only while the pointer stays on it.
  const bool inside = rect().contains(e->position().toPoint());
  if (down_ && inside != inside_) {
    inside_ = inside;
    update();
  }
  if (!down_ && inside != hovered_) {
    hovered_ = inside;
    update();
  }
  QWidget::mouseMoveEvent(e);
}

void PictureView::setPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  cached_ = QPixmap();
  setCursor(picture_.empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

void PictureView::setChosen(bool chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  update();
}

void PictureView::setFramed(bool framed) {
  if (framed == framed_) return;
  framed_ = framed;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void PictureView::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  if (chosen_) {
    p.setPen(QPen(QColor(0xFF, 0xD7, 0x4A), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  if (picture_.empty()) return;
  const qreal dpr = devicePixelRatioF();
  Picture shown = shownPicture();
  if (cached_.isNull() || cachedPicture_ != shown || cached_.deviceIndependentSize().toSize() != size() ||
      cached_.devicePixelRatio() != dpr) {
    cached_ = art::picture(shown, size(), dpr);
    cachedPicture_ = std::move(shown);
  }
  const int inset = chosen_ ? 2 : 0;
  p.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), cached_);
}

void PictureView::hideEvent(QHideEvent*) { cached_ = QPixmap(); }

PictureButton::PictureButton(Picture picture, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  // The caption is drawn into the picture; a screen reader reads it here.
  setAccessibleName(picture_.kind == PictureKind::Button ? QString::fromStdString(picture_.name) : QString());
}

Look PictureButton::look() const {
  if (isDown()) return Look::Down;
  if (underMouse()) return Look::Hover;
  return Look::Normal;
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), art::picture(shownPicture(), size(), devicePixelRatioF()));
  if (hasFocus()) {
    // The button Enter or Space would press.
    p.setPen(QPen(QColor(0xFF, 0xE8, 0xA0), 1, Qt::DotLine));
    p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
  }
}

// --- labels ---

namespace {

// Rows of `text` no wider than `width`: broken at blanks where a row can
// end there, else between characters.
QStringList wrapRows(const QString& text, const QFontMetricsF& fm, qreal width) {
  QStringList rows;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString row;
    const QStringList words = paragraph.split(QLatin1Char(' '));
    for (int w = 0; w < words.size(); ++w) {
      const QString word = words[w];
      const QString joined = row.isEmpty() && w == 0 ? word : row + QLatin1Char(' ') + word;
      if (fm.horizontalAdvance(joined) <= width || (row.isEmpty() && w == 0 && word.isEmpty())) {
        row = joined;
        continue;
      }
      if (!row.isEmpty() && fm.horizontalAdvance(word) <= width) {
        rows << row;
        row = word;
        continue;
      }
      // A word wider than a row: cut between characters.
      QString rest = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
      row.clear();
      while (!rest.isEmpty()) {
        int n = 1;
        while (n < rest.size() && fm.horizontalAdvance(rest.left(n + 1)) <= width) ++n;
        if (n >= rest.size()) {
          row = rest;
          break;
        }
        rows << rest.left(n);
        rest = rest.mid(n);
      }
    }
    rows << row;
  }
  return rows;
}

bool isPureRed(const QColor& c) { return c.red() >= 200 && c.green() <= 60 && c.blue() <= 60; }

// Red text keeps this far from its field's ends, and gets up to FIELD_AIR
// more where the text leaves room.
constexpr qreal FIELD_EDGE = 1, FIELD_AIR = 3;

}  // namespace

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

bool TextLabel::onField() const { return isPureRed(palette().color(QPalette::WindowText)); }

void TextLabel::setFieldBounds(const QRectF& bounds) {
  if (bounds == fieldBounds_) return;
  fieldBounds_ = bounds;
  update();
}

QRectF TextLabel::fieldRect() const { return layout().field; }

const TextLabel::Layout& TextLabel::layout() const {
  Inputs in{text(), contentsRect(), fieldBounds_, font(), wordWrap(), onField(), alignment()};
  if (!laidOut_ || !(in == laidOutFor_)) {
    laidOut_ = fit(in);
    laidOutFor_ = std::move(in);
  }
  return *laidOut_;
}

TextLabel::Layout TextLabel::fit(const Inputs& in) const {
  Layout out;
  const QString& all = in.text;
  // Red text keeps a pixel clear of its field's ends at least.
  const QRectF bounds = in.red && !in.fieldBounds.isNull() ? in.area & in.fieldBounds : in.area;
  QRectF area = in.red ? bounds.adjusted(FIELD_EDGE, 0, -FIELD_EDGE, 0) : bounds;
  QSizeF space = area.size();
  const bool wrap = in.wrap;
  QFont f = in.font;
  // Thin red strokes read poorly: red is drawn bold.
  if (in.red) f.setBold(true);
  const qreal full = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
  // Steps towards 80 %: narrower first, then smaller as well.
  struct Step {
    int stretch;
    qreal scale;
  };
  static const Step STEPS[] = {{100, 1.0}, {94, 1.0}, {88, 1.0}, {94, 0.94}, {90, 0.9},
                               {88, 0.86}, {86, 0.83}, {85, 0.8}};
  QStringList rows;
  bool fits = false;
  // A single row that is only too high keeps the largest size it is wide enough at.
  const Step* wideEnough = nullptr;
  for (const Step& step : STEPS) {
    f.setStretch(step.stretch);
    f.setPointSizeF(full * step.scale);
    const QFontMetricsF fm(f);
    rows = wrap ? wrapRows(all, fm, space.width()) : all.split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString& r : rows) widest = std::max(widest, fm.horizontalAdvance(r));
    const bool wide = widest <= space.width() + 0.01;
    if (wide && !wideEnough && rows.size() == 1) wideEnough = &step;
    if (wide && rows.size() * fm.height() <= space.height() + 0.01) {
      fits = true;
      break;
    }
  }
  if (!fits && wideEnough) {
    f.setStretch(wideEnough->stretch);
    f.setPointSizeF(full * wideEnough->scale);
    rows = QStringList{all};
    fits = true;
  }
  const QFontMetricsF fm(f);
  if (!fits) {
    // Still too wide at the smallest size: the rows that have room, the last
    // of them ending in "…".
    const int room = std::max(1, int(std::floor((space.height() + 0.01) / fm.height())));
    if (rows.size() > room) {
      const QString last = rows.mid(room - 1).join(QString());
      rows = rows.mid(0, room - 1);
      rows << last;
    }
    for (QString& r : rows)
      if (fm.horizontalAdvance(r) > space.width()) r = fm.elidedText(r, Qt::ElideRight, space.width());
    out.elided = true;
  }
  // Where the text leaves room, its field gives it some air at both ends.
  qreal air = 0;
  if (in.red) {
    qreal widest = 0;
    for (const QString& r : rows) widest = std::max(widest, fm.horizontalAdvance(r));
    air = std::clamp((space.width() - widest) / 2, 0.0, FIELD_AIR);
    area.adjust(air, 0, -air, 0);
    space = area.size();
  }
  const Qt::Alignment a = in.align;
  const QPointF origin = area.topLeft();
  qreal y = origin.y();
  // Text on a field sits in the middle of its height.
  if (in.red || (a & Qt::AlignVCenter)) y += (space.height() - rows.size() * fm.height()) / 2;
  for (const QString& r : rows) {
    const qreal w = fm.horizontalAdvance(r);
    qreal x = origin.x();
    if (a & Qt::AlignHCenter) x += (space.width() - w) / 2;
    if (a & Qt::AlignRight) x += space.width() - w;
    out.rows.push_back({r, QRectF(x, y, w, fm.height())});
    y += fm.height();
  }
  out.font = f;
  if (in.red) {
    QRectF text;
    for (const Row& row : out.rows)
      if (!row.text.isEmpty()) text = text.isNull() ? row.rect : text.united(row.rect);
    // No text, no field.
    const qreal pad = air + FIELD_EDGE;
    if (!text.isNull()) out.field = QRectF(text.left() - pad, bounds.top(), text.width() + 2 * pad, bounds.height());
  }
  return out;
}

QFont TextLabel::drawnFont() const { return layout().font; }
std::vector<TextLabel::Row> TextLabel::rows() const { return layout().rows; }
bool TextLabel::elided() const { return layout().elided; }

QRectF TextLabel::textExtent() const {
  QRectF r;
  for (const Row& row : layout().rows)
    if (!row.text.isEmpty()) r = r.isNull() ? row.rect : r.united(row.rect);
  return r;
}

void TextLabel::paintEvent(QPaintEvent*) {
  const Layout& l = layout();
  QPainter p(this);
  if (autoFillBackground()) p.fillRect(rect(), palette().color(QPalette::Window));
  p.setFont(l.font);
  const QColor color = palette().color(QPalette::WindowText);
  const QFontMetricsF fm(l.font);
  if (!l.field.isNull()) art::drawRedField(p, l.field);
  p.setPen(color);
  for (const Row& row : l.rows) p.drawText(QPointF(row.rect.left(), row.rect.top() + fm.ascent()), row.text);
}

void GameList::focusInEvent(QFocusEvent* e) {
  const int row = currentRow();
  {
    const QSignalBlocker block(this);
    QListWidget::focusInEvent(e);
  }
  if (currentRow() != row) {
    const QSignalBlocker block(this);
    if (row < 0)
      selectionModel()->clearCurrentIndex();
    else
      setCurrentRow(row);
  }
}

LinesOverlay::LinesOverlay(QWidget* parent) : QWidget(parent) {
  installReaders();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void LinesOverlay::setLines(std::vector<Control> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  update();
}

void LinesOverlay::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter p(this);
  for (const auto& l : lines_) {
    const QColor color = l.color ? fromRgb(*l.color) : defaultTextColor();
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(l.x1 / 15.0, l.y1 / 15.0), QPointF(l.x2 / 15.0, l.y2 / 15.0));
  }
}

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
  installReaders();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

namespace {
constexpr int MARK_OUTSET = 3;  // pixels outside the control
}

void FocusMark::ring(const QRect& around) {
  const QRect r = around.adjusted(-MARK_OUTSET, -MARK_OUTSET, MARK_OUTSET, MARK_OUTSET);
  if (geometry() != r) setGeometry(r);
  raise();
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  // A dark jade bed under the dots keeps the ring seen on light and dark art.
  p.setPen(QPen(QColor(0x1E, 0x4D, 0x3A, 0xC0), 2.5));
  p.drawRoundedRect(r, 3, 3);
  p.setPen(QPen(QColor(0xA8, 0xF0, 0xD0), 1.5, Qt::DotLine));
  p.drawRoundedRect(r, 3, 3);
}

}  // namespace zxj::ui
