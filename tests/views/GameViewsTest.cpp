// The real game through its windows: start, creation, the main window and
// its questions, all clicked as a player would.
#include <QAccessible>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleHints>
#include <QMovie>
#include <QTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "Game.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "ScreenWindow.h"
#include "RealGame.h"
#include "TestHost.h"
#include "Views.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::PictureView;
using zxj::ui::ScreenWindow;
using zxj::ui::Views;

namespace {

const std::string PLAYER = "试剑";

// A GIF of one white pixel.
const QByteArray TINY_GIF = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

struct Play : RealGame {
  std::string missing;  // the first step of a new game that did not come up

  Play() : RealGame(7) {
    // Every character animation the game may ask for.
    QDir(dir.path()).mkpath("datax/rwani");
    for (char letter = 'a'; letter <= 'l'; ++letter) {
      for (char digit = '0'; digit <= '6'; ++digit) {
        QFile f(dir.path() + "/datax/rwani/" + letter + digit + ".lyr");
        if (f.open(QIODevice::WriteOnly)) f.write(TINY_GIF);
      }
    }
    start();
  }
  ScreenWindow* win(const std::string& screen) { return views.window(screen); }
  QWidget* widget(const std::string& screen, const std::string& name, int index = -1) {
    ScreenWindow* w = win(screen);
    return w ? w->widgetFor(name, index) : nullptr;
  }
  QString labelText(const std::string& name) {
    auto* l = qobject_cast<QLabel*>(widget("main", name));
    return l ? l->text() : QStringLiteral("<none>");
  }
  QPoint centre(const std::string& screen, const std::string& name, int index) {
    return widget(screen, name, index)->geometry().center();
  }
  void click(const std::string& screen, const std::string& name, int index = -1) {
    QTest::mouseClick(win(screen)->windowHandle(), Qt::LeftButton, {}, centre(screen, name, index));
  }
  bool shown(const std::string& screen) {
    ScreenWindow* w = win(screen);
    return w && w->isVisible();
  }
  // New game: character 3, pet 2, the second sect, a name, confirm, all
  // clicked and typed on the widgets. False (and a note why) when a step
  // did not come up.
  bool createCharacter() {
    auto fail = [](const char* why) {
      qWarning("new game: %s", why);
      return false;
    };
    bool named = false;
    walk.click = [this](const std::string& screen, const std::string& name, int index) {
      if (shown(screen)) click(screen, name, index);
      else if (missing.empty()) missing = "no " + screen + " screen";
    };
    walk.type = [this](const std::string& screen, const std::string& name, const std::string& text) {
      auto* box = qobject_cast<QLineEdit*>(widget(screen, name));
      if (!box) {
        if (missing.empty()) missing = "no name box";
        return;
      }
      box->setFocus();
      typeText(box, QString::fromStdString(text));
    };
    walk.newGame({.character = 3, .pet = 2, .sect = 2, .name = PLAYER}, [&] {
      named = game.screen("come") && game.screen("come")->find("Text1")->text == PLAYER;
    });
    if (!missing.empty()) return fail(missing.c_str());
    if (!named) return fail("the name did not reach the game");
    if (!shown("main")) return fail("no main window");
    return true;
  }
};

// Every widget of a window shows what its control holds, where it says.
void compareWithModel(ScreenWindow* w, const Screen& s) {
  for (const auto& c : s.controls) {
    QWidget* wd = w->widgetFor(c.name, c.index);
    const QString where = QString::fromStdString(s.name() + "." + c.key());
    QVERIFY2(wd, qPrintable(where));
    if (c.kind == ControlKind::Line) continue;
    QVERIFY2(wd->isVisibleTo(w) == c.visible, qPrintable(where));
    const QRect r(qRound(c.left / 15.0), qRound(c.top / 15.0), qRound(c.width / 15.0), qRound(c.height / 15.0));
    if (c.kind == ControlKind::Label && c.width == 0)
      QCOMPARE(wd->pos(), r.topLeft());
    else
      QVERIFY2(wd->geometry() == r, qPrintable(where));
    if (c.kind == ControlKind::Label) {
      auto* l = qobject_cast<QLabel*>(wd);
      QString text = QString::fromStdString(c.text);
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      QVERIFY2(l->text() == text, qPrintable(where));
      const QColor colour = c.color ? ui::fromRgb(*c.color) : ui::defaultTextColor();
      QVERIFY2(l->palette().color(QPalette::WindowText) == colour, qPrintable(where));
    }
    if (c.kind == ControlKind::Picture)
      QVERIFY2(qobject_cast<PictureView*>(wd)->picture() == c.picture, qPrintable(where));
  }
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour seen most often inside `r` of a label as drawn.
QColor commonestColour(QWidget* w, const QRectF& r) {
  const QImage shot = w->grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  std::map<QRgb, int> seen;
  const QRect inside = QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect().adjusted(2, 2, -2, -2);
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ++seen[shot.pixel(x, y)];
  auto most = std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return most == seen.end() ? QColor() : QColor(most->first);
}

// A forged sword of level 150: the panel shows its maker in red.
// Each screen the main window opens: the button that opens it, the screen,
// and the picture that closes it.
struct SubScreen {
  const char* opener;
  const char* screen;
  const char* closer;
};
const SubScreen SUB_SCREENS[] = {{"shop", "shops", "Image1"},     {"make", "hecheng", "Image1"}, {"dagongs", "dagong", "Image1"},
                                 {"playch", "chs", "Image2"},     {"help", "helps", "Image2"},   {"save1", "savegame", "Image2"},
                                 {"load1", "loadgame", "Image2"}};

const Item SWORD = *zxj::decodeItem("051000005000400500-000-000-000-000-000-000-000-000-000-000-000-000000");

}  // namespace

class GameViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void startScreenShowsItsButtons();
  void newGameLeadsToTheMainWindow();
  void holdingAnAddButtonRepeats();
  void exitAsksFirst();
  void closeBoxEndsTheGameWithoutAQuestion();
  void restartGoesBackToTheStartScreen();
  void mainWindowSnapsBackToItsGeometry();
  void helpOpensModalAndClosesOnARightPress();
  void quitOnTheStartScreen();
  void titleListOpensWithNothingPicked();
  void quickClicksAllCount();
  void middleButtonPressesOnly();
  void screensOpenAtTheirPlaceEveryTime();
  void onlyTheMainWindowChangesSize();
  void redTextReadsOnItsField();
  void everyControlIsNamedForScreenReaders();
  void readersHearPlacesAndCaptions();
};

void GameViewsTest::startScreenShowsItsButtons() {
  Play p;
  QVERIFY(p.shown("start"));
  QCOMPARE(p.win("start")->windowTitle(), QStringLiteral("铸星记"));
  QCOMPARE(p.win("start")->size(), QSize(512, 402));
  compareWithModel(p.win("start"), *p.game.screen("start"));
  // Screens not yet made have no windows.
  QVERIFY(!p.win("main"));
  QVERIFY(!p.win("come"));
}

void GameViewsTest::newGameLeadsToTheMainWindow() {
  Play p;
  p.click("start", "Image2");
  QVERIFY(p.shown("come"));
  QVERIFY(!p.shown("start"));
  QCOMPARE(p.win("come")->windowModality(), Qt::ApplicationModal);
  compareWithModel(p.win("come"), *p.game.screen("come"));

  p.click("come", "rw", 5);
  QVERIFY(qobject_cast<PictureView*>(p.widget("come", "rw", 5))->chosen());
  QVERIFY(!qobject_cast<PictureView*>(p.widget("come", "rw", 1))->chosen());
  compareWithModel(p.win("come"), *p.game.screen("come"));

  // Confirming without a name is refused with a message; creation stays.
  p.click("come", "enter");
  QCOMPARE(p.answers.shown.size(), std::size_t(1));
  QVERIFY(p.shown("come"));

  p.win("come")->close();  // cancel by the close box
  QVERIFY(p.shown("start"));
  QVERIFY(!p.shown("come"));

  QVERIFY(p.createCharacter());
  QTRY_VERIFY(!p.win("come"));
  QVERIFY(!p.shown("start"));
  ScreenWindow* main = p.win("main");
  QVERIFY(main->windowTitle().contains(QString::fromStdString(PLAYER)));
  QCOMPARE(main->windowModality(), Qt::NonModal);
  QCOMPARE(p.labelText("yx_name"), QString::fromStdString(PLAYER));
  QCOMPARE(p.labelText("yx_ql"), QStringLiteral("890"));
  QCOMPARE(p.labelText("yx_tl"), QStringLiteral("200/1465"));
  QCOMPARE(p.labelText("playermoney"), QStringLiteral("20000000两"));
  compareWithModel(main, *p.game.screen("main"));
  // The figure plays the file the game chose, found in the data folder.
  auto* figure = qobject_cast<QLabel*>(p.widget("main", "playerpic_d"));
  QVERIFY(!p.game.animationPath().empty());
  QVERIFY(figure && figure->movie() && figure->movie()->isValid());
  QCOMPARE(QFileInfo(figure->movie()->fileName()).fileName(),
           QFileInfo(QString::fromStdString(p.game.animationPath())).fileName());
  QVERIFY(p.views.timer("rqtime")->isActive());
  QCOMPARE(p.views.timer("rqtime")->interval(), 3000);
}

void GameViewsTest::holdingAnAddButtonRepeats() {
  Play p;
  QVERIFY(p.createCharacter());
  const QString base = p.labelText("yx_tz");
  QWindow* h = p.win("main")->windowHandle();
  const QPoint button = p.centre("main", "point1", 1);
  QTest::mousePress(h, Qt::LeftButton, {}, button);
  QTimer* repeat = p.views.timer("point_1");
  QVERIFY(repeat && repeat->isActive());
  // Held: the free points run down tick by tick.
  QTRY_VERIFY_WITH_TIMEOUT(p.labelText("yx_ql").toInt() <= 887, 20000);
  QTest::mouseRelease(h, Qt::LeftButton, {}, button);
  QVERIFY(!repeat->isActive());
  const int spent = 890 - p.labelText("yx_ql").toInt();
  QCOMPARE(p.labelText("yx_tz").toInt(), base.toInt() + spent);
  auto* tz = qobject_cast<QLabel*>(p.widget("main", "yx_tz"));
  QCOMPARE(tz->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  const QString after = p.labelText("yx_ql");
  // One click on the remove button gives one point back.
  p.click("main", "point2", 1);
  QCOMPARE(p.labelText("yx_ql").toInt(), after.toInt() + 1);
}

void GameViewsTest::exitAsksFirst() {
  Play p;
  QVERIFY(p.createCharacter());
  QSignalSpy ended(&p.views, &Views::ended);
  p.answers.queue = {Answer::No};
  p.click("main", "exit");
  QCOMPARE(p.answers.shown.back(), std::string("真的要退出游戏吗？"));
  QVERIFY(p.shown("main"));
  QVERIFY(!p.game.exited());
  QCOMPARE(ended.count(), 0);

  p.answers.queue = {Answer::Yes};
  p.click("main", "Image2");
  QCOMPARE(p.answers.shown.back(), std::string("真的要退出游戏吗？"));
  QVERIFY(p.game.exited());
  QCOMPARE(ended.count(), 1);
  QVERIFY(!p.shown("main"));
  QVERIFY(!p.views.timer("rqtime")->isActive());
}

void GameViewsTest::closeBoxEndsTheGameWithoutAQuestion() {
  Play p;
  QVERIFY(p.createCharacter());
  const std::size_t asked = p.answers.shown.size();
  QSignalSpy ended(&p.views, &Views::ended);
  p.win("main")->close();
  QCOMPARE(ended.count(), 1);
  QCOMPARE(p.answers.shown.size(), asked);
  QVERIFY(p.game.exited());
}

void GameViewsTest::restartGoesBackToTheStartScreen() {
  Play p;
  QVERIFY(p.createCharacter());
  p.answers.queue = {Answer::No};
  p.click("main", "restart");
  QCOMPARE(p.answers.shown.back(), std::string("您确定要重新开始游戏吗？"));
  QVERIFY(p.shown("main"));
  QVERIFY(!p.shown("start"));

  p.answers.queue = {Answer::Yes};
  p.click("main", "restart");
  QVERIFY(!p.shown("main"));
  QVERIFY(p.shown("start"));
  QCOMPARE(p.win("start")->windowModality(), Qt::NonModal);
  // The main window lives on, hidden, and comes back with the next game.
  QVERIFY(p.win("main"));
  QVERIFY(p.createCharacter());
  QVERIFY(p.shown("main"));
}

void GameViewsTest::mainWindowSnapsBackToItsGeometry() {
  Play p;
  QVERIFY(p.createCharacter());
  ScreenWindow* main = p.win("main");
  const Screen& model = *p.game.screen("main");
  const QSize size(qRound(model.width / 15.0), qRound(model.height / 15.0));
  const QPoint pos(qRound(model.left / 15.0), qRound(model.top / 15.0));
  QCOMPARE(main->size(), size);
  QCOMPARE(main->pos(), pos);
  main->move(300, 300);
  main->resize(size.width() + 80, size.height() - 40);
  QTRY_COMPARE(main->size(), size);
  QCOMPARE(main->pos(), pos);
}

void GameViewsTest::helpOpensModalAndClosesOnARightPress() {
  Play p;
  QVERIFY(p.createCharacter());
  p.click("main", "help");
  QVERIFY(p.shown("helps"));
  QCOMPARE(p.win("helps")->windowModality(), Qt::ApplicationModal);
  compareWithModel(p.win("helps"), *p.game.screen("helps"));
  auto* text = qobject_cast<QTextEdit*>(p.widget("helps", "Text1"));
  QVERIFY(text && text->toPlainText().contains(QStringLiteral("软件名：铸星记")));

  // A left click on the background leaves it open; a right press closes it.
  ScreenWindow* help = p.win("helps");
  const QPoint empty(help->width() - 3, help->height() - 3);
  QVERIFY(help->childAt(empty) == nullptr);
  QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, empty);
  QVERIFY(p.shown("helps"));
  QTest::mousePress(help->windowHandle(), Qt::RightButton, {}, empty);
  QVERIFY(!p.shown("helps"));
  QVERIFY(p.shown("main"));
}

void GameViewsTest::quitOnTheStartScreen() {
  Play p;
  QSignalSpy ended(&p.views, &Views::ended);
  p.click("start", "Image4");
  QCOMPARE(ended.count(), 1);
  QVERIFY(!p.shown("start"));
}

void GameViewsTest::titleListOpensWithNothingPicked() {
  Play p;
  QVERIFY(p.createCharacter());
  for (int round = 0; round < 2; ++round) {
    p.click("main", "playch");
    QVERIFY(p.shown("chs"));
    auto* list = qobject_cast<QListWidget*>(p.widget("chs", "chss1"));
    QVERIFY(list && list->count() > 0);
    // Taking the focus picks nothing, in the window nor in the game.
    list->setFocus(Qt::TabFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list, &in);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(p.game.screen("chs")->find("chss1")->selectedRow, -1);
    p.click("chs", "Image2");
    QVERIFY(!p.shown("chs"));
  }
}

void GameViewsTest::quickClicksAllCount() {
  Play p;
  QVERIFY(p.createCharacter());
  QWindow* h = p.win("main")->windowHandle();
  // Three quick pairs on + are six clicks: six points.
  for (int i = 0; i < 3; ++i) QTest::mouseDClick(h, Qt::LeftButton, {}, p.centre("main", "point1", 2));
  QCOMPARE(p.labelText("yx_ql"), QStringLiteral("884"));
  // And a quick pair on 购买 buys two.
  p.click("main", "shop");
  QVERIFY(p.shown("shops"));
  QWindow* shop = p.win("shops")->windowHandle();
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  p.click("shops", "shopgoods", 7);
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  QTest::mouseDClick(shop, Qt::LeftButton, {}, p.centre("shops", "buygoods", -1));
  int bought = 0;
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) bought += !!p.game.state().inventory.get(i, BagSlot()).has_value();
  QCOMPARE(bought, 2);
}

void GameViewsTest::middleButtonPressesOnly() {
  Play p;
  QVERIFY(p.createCharacter());
  p.game.state().inventory.set(3, makeBoughtItem(44));
  p.game.refresh();
  p.views.refresh();
  QWindow* h = p.win("main")->windowHandle();
  // A press of the middle button shows the panel until its release.
  QTest::mousePress(h, Qt::MiddleButton, {}, p.centre("main", "playergoods", 3));
  QVERIFY(p.widget("main", "backpic")->isVisible());
  QCOMPARE(qobject_cast<QLabel*>(p.widget("main", "sxshow", 0))->text(), QStringLiteral("武器指南"));
  QTest::mouseRelease(h, Qt::MiddleButton, {}, p.centre("main", "playergoods", 3));
  QVERIFY(!p.widget("main", "backpic")->isVisible());
  // A middle click on a button does nothing.
  QTest::mouseClick(h, Qt::MiddleButton, {}, p.centre("main", "shop", -1));
  QVERIFY(!p.shown("shops"));
}

// Under a window manager the frame's corner is where the model puts the
// window, the first time and every time after.
void GameViewsTest::screensOpenAtTheirPlaceEveryTime() {
  Play p;
  QVERIFY(p.createCharacter());
  struct Case {
    const char* opener;
    const char* screen;
    const char* closer;
  };
  const Case cases[] = {{"shop", "shops", "Image1"}, {"make", "hecheng", "Image1"},
                        {"dagongs", "dagong", "Image1"}, {"playch", "chs", "Image2"}};
  for (const Case& c : cases) {
    for (int round = 0; round < 3; ++round) {
      p.click("main", c.opener);
      QVERIFY(p.shown(c.screen));
      ScreenWindow* w = p.win(c.screen);
      const QPoint want = w->modelPosition();
      QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().topLeft(), want, 3000);
      QTest::qWait(500);
      QCOMPARE(w->frameGeometry().topLeft(), want);
      p.click(c.screen, c.closer);
      QVERIFY(!p.shown(c.screen));
    }
  }
}

// Every window but the main one keeps its size: no resize handle, nothing
// to maximise to. The main window may be maximised.
void GameViewsTest::onlyTheMainWindowChangesSize() {
  Play p;
  auto expect = [&](const char* screen, bool fixed) {
    ScreenWindow* w = p.win(screen);
    QVERIFY2(w && w->isVisible(), screen);
    QCOMPARE(w->size(), w->modelSize());
    QTRY_VERIFY2_WITH_TIMEOUT(sizeFault(w, fixed).isEmpty(), qPrintable(screen + (": " + sizeFault(w, fixed))), 3000);
  };
  expect("start", true);
  p.click("start", "Image2");
  expect("come", true);
  p.win("come")->close();
  QVERIFY(p.createCharacter());
  expect("main", false);
  for (const SubScreen& c : SUB_SCREENS) {
    p.answers.queue = {Answer::Yes};  // 读取 asks first
    p.click("main", c.opener);
    p.answers.queue.clear();
    expect(c.screen, true);
    if (QTest::currentTestFailed()) return;
    p.click(c.screen, c.closer);
    QVERIFY(!p.shown(c.screen));
  }
  // The model's size stays the size the window manager is told.
  p.click("main", "shop");
  ScreenWindow* shop = p.win("shops");
  shop->resize(shop->width() + 60, shop->height() + 40);
  QCOMPARE(shop->size(), shop->modelSize());
}

// Red text (a raised attribute, the maker line) is drawn bold on a dark
// field on which the game's pure red reaches 4.5 : 1; the maker's field
// lies inside the panel's frame, clear of its corner ornaments.
void GameViewsTest::redTextReadsOnItsField() {
  Play p;
  QVERIFY(p.createCharacter());
  // Every free point into 体质: a four-digit raised value.
  p.views.mouse("main", "point1", 1, {MouseKind::Press});
  p.game.tick("point_1", 900);
  p.views.mouse("main", "point1", 1, {MouseKind::Release});
  p.game.state().inventory.set(3, SWORD);
  p.game.refresh();
  p.views.refresh();
  QCOMPARE(p.labelText("yx_tz"), QStringLiteral("1055"));
  QTest::mousePress(p.win("main")->windowHandle(), Qt::LeftButton, {}, p.centre("main", "playergoods", 3));
  QVERIFY(p.widget("main", "sxshow", 10)->isVisible());

  for (auto [name, index] : {std::pair{"yx_tz", -1}, std::pair{"sxshow", 10}}) {
    auto* l = qobject_cast<ui::TextLabel*>(p.widget("main", name, index));
    QVERIFY2(l && l->onField(), name);
    QCOMPARE(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY2(l->drawnFont().bold(), name);
    QVERIFY2(!l->elided() && l->drawnFont().pointSizeF() >= l->font().pointSizeF() * 0.8 - 0.01, name);
    const QRectF field = l->fieldRect();
    QVERIFY2(!field.isNull() && field.contains(l->textExtent()), name);
    const QColor ground = commonestColour(l, field);
    QVERIFY2(contrast(QColor(255, 0, 0), ground) >= 4.5, qPrintable(QString(name) + " on " + ground.name()));
  }
  // The maker's field keeps clear of the panel's frame lines and ornaments.
  QWidget* panel = p.widget("main", "backpic");
  auto* maker = qobject_cast<ui::TextLabel*>(p.widget("main", "sxshow", 10));
  const QRectF field = maker->fieldRect().translated(maker->pos());
  const QRectF inside = QRectF(panel->geometry()).adjusted(12, 5, -12, -5);
  QVERIFY2(inside.contains(field), qPrintable(QString("%1,%2 %3x%4").arg(field.x()).arg(field.y()).arg(field.width()).arg(field.height())));
  QTest::mouseRelease(p.win("main")->windowHandle(), Qt::LeftButton, {}, p.centre("main", "playergoods", 3));

  // Texts in other colours have no field.
  auto* plain = qobject_cast<ui::TextLabel*>(p.widget("main", "yx_mg"));
  QVERIFY(plain && !plain->onField() && plain->fieldRect().isNull() && !plain->drawnFont().bold());
}

// What a screen reader is told of a widget: its role and name.
struct Heard {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  bool invisible = false;
};
Heard heard(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return {};
  return {a->role(), a->text(QAccessible::Name), a->state().invisible != 0};
}

// Every showing control of window `w` the player can use, as a screen
// reader meets it: "" when each has a name and a role of its own (a bare
// client area or filler tells the player nothing), else the first fault.
// Decoration (frames, plates) and the help's hidden bonus spot are no
// controls; the spot must stay unnamed.
QString readerFault(ScreenWindow* w) {
  const Heard window = heard(w);
  if (window.name != w->windowTitle() || window.name.isEmpty()) return "window named " + window.name;
  for (QWidget* child : w->findChildren<QWidget*>()) {
    if (!child->isVisibleTo(w) || child == w->linesOverlay()) continue;
    if (child->parentWidget() != w) continue;  // parts of a list or a text box
    const Heard h = heard(child);
    const QString what = child->metaObject()->className() + QStringLiteral(" ") + h.name;
    if (auto* picture = qobject_cast<PictureView*>(child)) {
      const Picture& shown = picture->picture();
      if (shown.empty()) {
        if (!h.name.isEmpty() || !h.invisible) return "a hidden click area is heard: " + what;
        continue;
      }
      if (shown.kind == PictureKind::Decoration || shown.kind == PictureKind::Panel) continue;
    } else if (auto* label = qobject_cast<QLabel*>(child)) {
      if (label->text().isEmpty()) continue;
      if (h.name != label->text()) return "label read as " + h.name;
    } else if (!qobject_cast<QLineEdit*>(child) && !qobject_cast<QListWidget*>(child) &&
               !qobject_cast<QRadioButton*>(child) && !qobject_cast<QTextEdit*>(child)) {
      continue;  // the figure
    }
    if (h.role == QAccessible::NoRole || h.role == QAccessible::Client)
      return "no role: " + what;
    // Text boxes and lists are named by what they hold and the label beside them.
    const bool holder = qobject_cast<QLineEdit*>(child) || qobject_cast<QListWidget*>(child) ||
                        qobject_cast<QTextEdit*>(child);
    if (!holder && h.name.isEmpty()) return QStringLiteral("no name: ") + what;
  }
  return {};
}

// A screen reader hears every screen the player goes through, in the states
// a game passes through: an empty and a full bag, worn items, a laden bench.
void GameViewsTest::everyControlIsNamedForScreenReaders() {
  Play p;
  auto check = [&](const std::string& screen) {
    QVERIFY2(p.shown(screen), screen.c_str());
    const QString fault = readerFault(p.win(screen));
    QVERIFY2(fault.isEmpty(), qPrintable(QString::fromStdString(screen) + ": " + fault));
  };
  check("start");
  p.click("start", "Image2");
  check("come");
  p.click("come", "rw", 5);
  check("come");
  p.win("come")->close();
  QVERIFY(p.createCharacter());
  check("main");
  p.game.state().inventory.set(1, makeBoughtItem(50));
  p.game.state().inventory.set(2, makeBoughtItem(44));
  p.game.state().equipment.set(3, SWORD);
  p.game.refresh();
  p.views.refresh();
  check("main");
  for (const SubScreen& c : SUB_SCREENS) {
    p.answers.queue = {Answer::Yes};  // 读取 asks first
    p.click("main", c.opener);
    p.answers.queue.clear();
    check(c.screen);
    if (QTest::currentTestFailed()) return;
    if (std::string(c.screen) == "hecheng") {
      p.game.state().benchSlot1 = makeBoughtItem(44);
      p.game.state().benchSlot2 = makeBoughtItem(50);
      p.game.refresh();
      p.views.refresh();
      check(c.screen);
    }
    p.click(c.screen, c.closer);
    QVERIFY(!p.shown(c.screen));
  }
}

// Names a player hears: buttons by their caption, items by place and item,
// and a bag slot's name follows what it holds.
void GameViewsTest::readersHearPlacesAndCaptions() {
  Play p;
  QVERIFY(p.createCharacter());
  p.game.state().inventory.set(1, makeBoughtItem(50));
  p.game.state().equipment.set(3, SWORD);
  p.game.refresh();
  p.views.refresh();
  p.click("main", "make");
  p.game.state().benchSlot2 = makeBoughtItem(44);
  p.game.refresh();
  p.views.refresh();
  struct Case {
    const char* screen;
    const char* control;
    int index;
    QAccessible::Role role;
    QString name;
  };
  const Case cases[] = {
      {"main", "shop", -1, QAccessible::Button, "商店"},
      {"main", "playergoods", 1, QAccessible::Graphic, "背包 1：百炼精铁"},
      {"main", "playergoods", 5, QAccessible::Graphic, "背包 5：空"},
      {"main", "ongoods", 3, QAccessible::Graphic, "武器：" + QString::fromStdString(itemName(SWORD.kind))},
      {"main", "playerpic_j", -1, QAccessible::Graphic, "逍遥生"},
      {"hecheng", "Image1", -1, QAccessible::Button, "关闭"},
      {"hecheng", "hcgood2", -1, QAccessible::Graphic, "材料二：武器指南"},
  };
  for (const Case& c : cases) {
    const Heard h = heard(p.widget(c.screen, c.control, c.index));
    const QString where = QString("%1.%2(%3)").arg(c.screen, c.control).arg(c.index);
    QVERIFY2(h.role == c.role, qPrintable(where));
    QVERIFY2(h.name == c.name, qPrintable(where + " heard as " + h.name));
  }
  p.click("hecheng", "Image1");
  // Emptied and filled again, the bag slot is heard anew.
  p.game.state().inventory.set(1, BagSlot());
  p.game.refresh();
  p.views.refresh();
  QCOMPARE(heard(p.widget("main", "playergoods", 1)).name, QStringLiteral("背包 1：空"));
  p.game.state().inventory.set(1, makeBoughtItem(51));
  p.game.refresh();
  p.views.refresh();
  QCOMPARE(heard(p.widget("main", "playergoods", 1)).name, QStringLiteral("背包 1：月亮石"));
}

QTEST_MAIN(GameViewsTest)
#include "GameViewsTest.moc"
