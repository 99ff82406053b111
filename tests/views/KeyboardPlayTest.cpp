// The real windows played by keyboard alone: keys reach the focused widget,
// Qt's focus and the mark follow the game's focus, a screen reader hears
// the marked control as the focused one, and a whole game ends in a saved
// slot.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "ControlWidgets.h"
#include "Game.h"
#include "RealGame.h"
#include "ScreenWindow.h"
#include "TestHost.h"
#include "Views.h"
#include "items/ItemCode.h"
#include "saves/SaveFile.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::ScreenWindow;

namespace {

struct KeyPlay : RealGame {
  KeyPlay() : RealGame(7, Boxes::Wait) { start(); }
  ScreenWindow* win(const std::string& screen) { return views.window(screen); }
  bool shown(const std::string& screen) {
    ScreenWindow* w = win(screen);
    return w && w->isVisible();
  }
  // A key struck on the window's focused widget, as the keyboard delivers it.
  void key(const std::string& screen, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) {
      ScreenWindow* w = win(screen);
      QVERIFY2(w && w->isVisible(), screen.c_str());
      QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k, m);
    }
  }
  QWidget* widget(const std::string& screen, const std::string& name, int index = -1) {
    return win(screen)->widgetFor(name, index);
  }
  ui::FocusMark* mark(const std::string& screen) { return win(screen)->findChild<ui::FocusMark*>(); }
};

// The focused widget of `screen` is `name(index)`, the mark rings it and a
// screen reader hears it as the focused object.
void focusedOn(KeyPlay& p, const std::string& screen, const std::string& name, int index = -1) {
  QWidget* w = p.widget(screen, name, index);
  const QString where = QString::fromStdString(screen + "." + name + "(" + std::to_string(index) + ")");
  QVERIFY2(w, qPrintable(where));
  QVERIFY2(p.win(screen)->focusWidget() == w, qPrintable(where));
  ui::FocusMark* mark = p.mark(screen);
  QVERIFY2(mark && mark->isVisible() && mark->geometry().contains(w->geometry()), qPrintable(where));
  // A reader hears the control, never the ring drawn around it.
  QVERIFY2(QAccessible::queryAccessibleInterface(mark)->state().invisible, qPrintable(where));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  QVERIFY2(a && a->state().focusable, qPrintable(where));
  if (p.win(screen)->isActiveWindow()) QVERIFY2(a->state().focused, qPrintable(where));
}

}  // namespace

class KeyboardPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void aWholeGameByKeyboardAlone();
  void aHeldSpaceIsOnePressAndItsReleaseStopsTheRepeat();
  void theMarkWaitsForTheFirstKey();
};

void KeyboardPlayTest::aWholeGameByKeyboardAlone() {
  KeyPlay p;
  QVERIFY(p.shown("start"));
  p.key("start", Qt::Key_Return);
  QVERIFY(p.shown("come"));
  // Creation opens in the name box, with the keyboard in it.
  auto* name = qobject_cast<QLineEdit*>(p.widget("come", "Text1"));
  QVERIFY(name && p.win("come")->focusWidget() == name);
  typeText(name, QStringLiteral("键客"));
  p.key("come", Qt::Key_Return);
  QTRY_VERIFY(p.shown("main"));
  QCOMPARE(p.game.state().playerName, std::string("键客"));

  p.key("main", Qt::Key_Tab, Qt::NoModifier, 3);
  focusedOn(p, "main", "shop");
  p.key("main", Qt::Key_Return);
  QVERIFY(p.shown("shops"));
  // 指南, 购买; 百炼精铁, 购买; Esc.
  p.key("shops", Qt::Key_Tab);
  p.key("shops", Qt::Key_Return);
  // The chosen ware wears the selection frame: read as selected, while the
  // focus stays a mark of its own.
  QVERIFY(QAccessible::queryAccessibleInterface(p.widget("shops", "shopgoods", 1))->state().selected);
  p.key("shops", Qt::Key_Right, Qt::NoModifier, 7);
  focusedOn(p, "shops", "buygoods");
  p.key("shops", Qt::Key_Return);
  p.key("shops", Qt::Key_Left);
  p.key("shops", Qt::Key_Up);
  p.key("shops", Qt::Key_Return);
  p.key("shops", Qt::Key_Right);
  p.key("shops", Qt::Key_Return);
  QCOMPARE(p.game.state().inventory.get(1, BagSlot()).value_or(Item{}).kind, 44);
  QCOMPARE(p.game.state().inventory.get(2, BagSlot()).value_or(Item{}).kind, 50);
  p.key("shops", Qt::Key_Escape);
  QVERIFY(!p.shown("shops"));

  // 打造: both laid on the bench by Enter, then 打造; Esc.
  focusedOn(p, "main", "shop");
  p.key("main", Qt::Key_Right);
  p.key("main", Qt::Key_Return);
  QVERIFY(p.shown("hecheng"));
  p.key("hecheng", Qt::Key_Tab, Qt::NoModifier, 4);
  focusedOn(p, "hecheng", "playergoods", 1);
  p.key("hecheng", Qt::Key_Return);
  p.key("hecheng", Qt::Key_Right);
  p.key("hecheng", Qt::Key_Return);
  QVERIFY(p.game.state().benchSlot1.has_value() && p.game.state().benchSlot2.has_value());
  p.key("hecheng", Qt::Key_Up);
  p.key("hecheng", Qt::Key_Right, Qt::NoModifier, 2);
  focusedOn(p, "hecheng", "makegoods");
  p.key("hecheng", Qt::Key_Return);
  const BagSlot forged = p.game.state().inventory.get(1, BagSlot());
  QVERIFY(forged.has_value());
  p.key("hecheng", Qt::Key_Escape);
  QVERIFY(!p.shown("hecheng"));

  // Worn by Enter on its bag slot.
  p.key("main", Qt::Key_Down);
  p.key("main", Qt::Key_Left);
  focusedOn(p, "main", "playergoods", 1);
  p.key("main", Qt::Key_Return);
  QVERIFY(p.game.state().equipment.get(3, WornSlot()) == *forged);

  // Ctrl+S, slot 1, 储存, and 是 by Enter on the box.
  p.key("main", Qt::Key_S, Qt::ControlModifier);
  QVERIFY(p.shown("savegame"));
  p.key("savegame", Qt::Key_Tab);
  p.key("savegame", Qt::Key_Return);
  p.key("savegame", Qt::Key_Down, Qt::NoModifier, 2);
  focusedOn(p, "savegame", "save");
  p.key("savegame", Qt::Key_Return);
  QTRY_VERIFY(QApplication::activeModalWidget() && p.game.pendingBox());
  QWidget* box = QApplication::activeModalWidget();
  QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
  QTRY_VERIFY(!p.game.pendingBox());
  QVERIFY(!p.shown("savegame"));

  const std::optional<std::string> line = readSaveLine(p.game.dataDir(), 1);
  QVERIFY(line);
  const QByteArray held = QByteArray::fromStdString(unmaskDigits(*line));
  QVERIFY(held.contains(QByteArray::fromStdString(*encodeItem(*forged))));
  QVERIFY(held.contains(QStringLiteral("键客").toUtf8()));
}

void KeyboardPlayTest::aHeldSpaceIsOnePressAndItsReleaseStopsTheRepeat() {
  KeyPlay p;
  p.key("start", Qt::Key_Return);
  typeText(p.widget("come", "Text1"), QStringLiteral("abc"));
  p.key("come", Qt::Key_Return);
  QTRY_VERIFY(p.shown("main"));
  p.game.screen("main")->focus = FocusSpot{p.game.screen("main")->at("point1", 1).id, 1};
  p.views.refresh();
  QWidget* plus = p.widget("main", "point1", 1);
  QCOMPARE(p.win("main")->focusWidget(), plus);
  QTimer* repeat = p.views.timer("point_1");
  QTest::keyPress(plus, Qt::Key_Space);
  QVERIFY(repeat->isActive());
  // The keyboard's own repeats: a release and a press each, all dropped.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(plus, &up);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(plus, &down);
    QVERIFY(repeat->isActive());
  }
  QTest::keyRelease(plus, Qt::Key_Space);
  QVERIFY(!repeat->isActive());
}

// A player who never touches the keyboard never sees the mark, and the
// windows look as they always did.
void KeyboardPlayTest::theMarkWaitsForTheFirstKey() {
  KeyPlay p;
  QVERIFY(p.mark("start") && !p.mark("start")->isVisible());
  QCOMPARE(p.win("start")->focusWidget(), p.widget("start", "Image2"));
  p.key("start", Qt::Key_Tab);
  focusedOn(p, "start", "Image3");
  // Esc on the start screen does nothing.
  p.key("start", Qt::Key_Escape);
  QVERIFY(p.shown("start"));
}

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
