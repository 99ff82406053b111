// The game's message boxes, the captions the window manager shows, and the
// timers that keep running while a box waits for its answer.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "Game.h"
#include "MessageBoxes.h"
#include "RealGame.h"
#include "ScreenWindow.h"
#include "TestHost.h"
#include "Views.h"
#include "saves/SaveFile.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::GameMessageBox;
using zxj::ui::Views;

namespace {

double lightness(const QColor& c) { return c.lightnessF(); }

// The answer a box gave: "yes", "no", or "" while it is open.
struct Heard {
  QString answer;
  explicit Heard(GameMessageBox* box) {
    QObject::connect(box, &QDialog::finished, box,
                     [this, box](int r) { answer = r == QDialog::Accepted && box->yes() ? "yes" : "no"; });
  }
};

// A new game on the main window, played through the real views; its boxes
// wait for the player.
struct Played : RealGame {
  Played() : RealGame(3, Boxes::Wait) {
    start();
    walk.newGame({.character = 3, .pet = 2, .sect = 2, .name = "试剑"});
  }
  void click(const std::string& screen, const std::string& control, int index = -1) {
    walk.click(screen, control, index);
  }
  GameMessageBox* box() const { return qobject_cast<GameMessageBox*>(QApplication::activeModalWidget()); }
  QString label(const std::string& name) {
    auto* l = qobject_cast<QLabel*>(views.window("main")->widgetFor(name));
    return l ? l->text() : QString();
  }
};

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::prepareApplication(); }
  void boxesWearTheGamesLook_data();
  void boxesWearTheGamesLook();
  void keysAnswerTheBox_data();
  void keysAnswerTheBox();
  void buttonsAnswerByMouse();
  void captionsAreTheGamesOwn();
  void timersTickUnderAnOpenBox();
  void aTickDuringAQuestionIsKept();
  void windowsRefuseInputWhileABoxWaits();
  void aButtonLetsGoOfTheBoxItOpened();
  void theSameQuestionAsksAgainAfterAnAnswer();
};

void MessageBoxTest::boxesWearTheGamesLook_data() {
  QTest::addColumn<bool>("yesNo");
  QTest::addColumn<QStringList>("buttons");
  QTest::newRow("question") << true << QStringList{"是", "否"};
  QTest::newRow("message") << false << QStringList{"确定"};
}

void MessageBoxTest::boxesWearTheGamesLook() {
  QFETCH(bool, yesNo);
  QFETCH(QStringList, buttons);
  const QString text = QStringLiteral("真的要退出游戏吗？");
  QPointer<GameMessageBox> box = ui::openMessageBox({text.toStdString(), yesNo});
  QVERIFY(box->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), box.data());
  QCOMPARE(box->windowTitle(), QStringLiteral("铸星记"));
  // Opened with open(): modal to the window it stands over, no loop of its own.
  QCOMPARE(box->windowModality(), Qt::WindowModal);
  QCOMPARE(box->textLabel()->text(), text);
  // The game's Chinese font, its light text on its dark field.
  QCOMPARE(box->textLabel()->font().families().value(0), QStringLiteral("AR PL UMing CN"));
  QVERIFY(lightness(box->textLabel()->palette().color(QPalette::WindowText)) > 0.7);
  const QImage shot = box->grab().toImage();
  QVERIFY(lightness(shot.pixelColor(shot.width() / 2, shot.height() - 8)) < 0.3);
  QVERIFY(lightness(shot.pixelColor(12, shot.height() / 2)) < 0.3);
  // The game's picture buttons, and nothing of a stock box.
  QStringList captions;
  for (auto* b : box->findChildren<ui::PictureButton*>()) {
    const Picture shown = b->shownPicture();
    QVERIFY(shown == Picture::button(shown.name));
    captions << QString::fromStdString(shown.name);
  }
  QCOMPARE(captions, buttons);
  QVERIFY(box->findChildren<QAbstractButton*>().size() == buttons.size());
  const QRect textRect = box->textLabel()->geometry();
  QVERIFY(textRect.left() >= 20 && box->width() - textRect.right() >= 20);
  // A box keeps its size: nothing to resize or maximise.
  QTRY_VERIFY2_WITH_TIMEOUT(sizeFault(box, true).isEmpty(), qPrintable(sizeFault(box, true)), 3000);
  box->reject();
  // Closed, it goes.
  QTRY_VERIFY(box.isNull());
}

void MessageBoxTest::keysAnswerTheBox_data() {
  QTest::addColumn<bool>("yesNo");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("answer");
  QTest::newRow("Enter is 是") << true << QList<int>{Qt::Key_Return} << "yes";
  QTest::newRow("keypad Enter is 是") << true << QList<int>{Qt::Key_Enter} << "yes";
  QTest::newRow("Esc is 否") << true << QList<int>{Qt::Key_Escape} << "no";
  QTest::newRow("Y") << true << QList<int>{Qt::Key_Y} << "yes";
  QTest::newRow("N") << true << QList<int>{Qt::Key_N} << "no";
  QTest::newRow("Enter on 否") << true << QList<int>{Qt::Key_Right, Qt::Key_Return} << "no";
  QTest::newRow("Space on 否") << true << QList<int>{Qt::Key_Tab, Qt::Key_Space} << "no";
  QTest::newRow("OK by Enter") << false << QList<int>{Qt::Key_Return} << "yes";
  QTest::newRow("OK by Esc") << false << QList<int>{Qt::Key_Escape} << "yes";
}

void MessageBoxTest::keysAnswerTheBox() {
  QFETCH(bool, yesNo);
  QFETCH(QList<int>, keys);
  QFETCH(QString, answer);
  GameMessageBox* box = ui::openMessageBox({yesNo ? "您确定要重新开始游戏吗？" : "请选择您的人物！", yesNo});
  Heard heard(box);
  box->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(box));
  for (int k : keys) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    QTest::keyClick(target, Qt::Key(k));
  }
  QCOMPARE(heard.answer, answer);
  QVERIFY(!box->isVisible());
}

void MessageBoxTest::buttonsAnswerByMouse() {
  for (bool yes : {true, false}) {
    GameMessageBox* box = ui::openMessageBox({"你确认要读取记录吗？没保存的数据将会丢失！", true});
    Heard heard(box);
    ui::PictureButton* b = yes ? box->yesButton() : box->noButton();
    const QPoint c = b->rect().center();
    QTest::mouseMove(b, c);
    QTest::mousePress(b, Qt::LeftButton, {}, c);
    // Held down it shows its pressed picture.
    QCOMPARE(b->look(), ui::Look::Down);
    QVERIFY(b->shownPicture().look == ButtonLook::Down);
    QTest::mouseRelease(b, Qt::LeftButton, {}, c);
    QCOMPARE(heard.answer, yes ? QString("yes") : QString("no"));
  }
  // The close mark answers 否.
  GameMessageBox* box = ui::openMessageBox({"真的要退出游戏吗？", true});
  Heard heard(box);
  box->close();
  QCOMPARE(heard.answer, QString("no"));
}

void MessageBoxTest::captionsAreTheGamesOwn() {
  // Nothing may be added to a caption: no display name is set.
  QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

  TestHost host;
  const std::string caption = "铸星记Offline - (东海一区[听潮阁] - 天下第一铸剑大师[120])";
  host.addScreen("main").caption = caption;
  host.addScreen("shops").caption = "商店";
  Views views(host);
  views.refresh();
  for (const char* name : {"main", "shops"}) {
    ui::ScreenWindow* w = views.window(name);
    const QString want = QString::fromStdString(host.get(name)->caption);
    QCOMPARE(w->windowTitle(), want);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) continue;
    // The title the window manager reads.
    QCOMPARE(xprop(w->winId(), "_NET_WM_NAME"), QStringLiteral("_NET_WM_NAME = \"") + want + QStringLiteral("\""));
  }
}

void MessageBoxTest::timersTickUnderAnOpenBox() {
  TestHost host;
  Screen& s = host.addScreen("s");
  s.add(control("pic", ControlKind::Picture, 300, 300, 750, 750));
  s.timers.push_back({"fast", 20, true});
  Views views(host);
  views.refresh();
  auto ticks = [&] {
    return std::count_if(host.log.begin(), host.log.end(), [](const Input& in) { return in.what == "tick"; });
  };
  // The game holds a question: the views open its box and go on.
  host.pending = MessageBox{"真的要退出游戏吗？", true};
  views.refresh();
  auto* box = qobject_cast<GameMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(box);
  const long before = ticks();
  QTest::qWait(300);
  QVERIFY2(ticks() - before >= 3, qPrintable(QString::number(ticks() - before)));
  // A click on the window behind the box, as the window system delivers
  // it, never reaches the game.
  QTest::mouseClick(views.window("s")->windowHandle(), Qt::LeftButton, {},
                    views.window("s")->widgetFor("pic")->geometry().center());
  QVERIFY(host.mice().empty());
  // Esc answers 否, and the answer goes to the game as an input.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Escape);
  QCOMPARE(host.log.back().what, std::string("answer"));
  QCOMPARE(host.log.back().text, std::string("no"));
  QVERIFY(!QApplication::activeModalWidget());
}

void MessageBoxTest::aTickDuringAQuestionIsKept() {
  // Saving asks first; three seconds pass while the player reads the question.
  Played p;
  QCOMPARE(p.label("yx_tl"), QStringLiteral("200/1465"));
  p.click("main", "save1");
  p.click("savegame", "savenums", 2);
  p.click("savegame", "save");
  QVERIFY(p.box());
  QCOMPARE(p.box()->textLabel()->text(), QStringLiteral("在这记录或覆盖这条记录，是吗？"));
  p.views.tick("rqtime");
  QCOMPARE(p.label("yx_tl"), QStringLiteral("201/1465"));
  QCOMPARE(p.label("yx_hl"), QStringLiteral("201/1465"));
  QVERIFY(p.views.window("savegame")->isVisible());
  QTest::keyClick(p.box(), Qt::Key_Return);
  QVERIFY(!p.box());
  QVERIFY(!p.views.window("savegame")->isVisible());
  // The save written after the answer holds the tick's points.
  const auto line = readSaveLine(p.game.dataDir(), 2);
  QVERIFY(line);
  GameState loaded;
  QVERIFY(applySaveLine(*line, loaded));
  QCOMPARE(loaded.stamina, int16_t(201));
  QCOMPARE(loaded.vitality, int16_t(201));
}

void MessageBoxTest::windowsRefuseInputWhileABoxWaits() {
  Played p;
  p.click("main", "exit");
  QVERIFY(p.box());
  // Nothing of the game moves while the question waits: no screen opens,
  // no name is typed, the window's own close box does nothing.
  const GameState before = p.game.state();
  p.click("main", "shop");
  p.views.closeBox("main");
  QVERIFY(!p.game.screen("shops") || !p.game.screen("shops")->visible);
  QVERIFY(p.game.state() == before);
  QVERIFY(!p.game.exited());
  // The close mark is 否: the game goes on.
  p.box()->close();
  QVERIFY(!p.box());
  QVERIFY(!p.game.exited());
  QVERIFY(!p.game.pendingBox());
  p.click("main", "shop");
  QVERIFY(p.game.screen("shops")->visible);
}

void MessageBoxTest::aButtonLetsGoOfTheBoxItOpened() {
  // + on a character wearing something opens a message from its press; the
  // release goes to the box, never to the button.
  Played p;
  p.game.state().equipment.set(3, Item{.kind = 11, .valueA = 1111, .valueB = 1111});
  p.views.refresh();
  auto* plus = qobject_cast<ui::PictureView*>(p.views.window("main")->widgetFor("point1", 1));
  QVERIFY(plus);
  QWindow* main = p.views.window("main")->windowHandle();
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const QPoint c = plus->geometry().center();
  QTest::mouseMove(main, c);
  QTRY_COMPARE(plus->look(), ui::Look::Hover);
  QTest::mousePress(main, Qt::LeftButton, {}, c);
  QVERIFY(p.box());
  QCOMPARE(p.box()->textLabel()->text(), QStringLiteral("请脱下装备再加点，不然会出错的！"));
  QVERIFY(plus->look() != ui::Look::Down);
  QTest::mouseRelease(main, Qt::LeftButton, {}, c);
  QTest::keyClick(p.box(), Qt::Key_Return);
  QVERIFY(!p.box());
  // The pointer leaves the button: it is drawn at rest.
  QTest::mouseMove(main, QPoint(2, 2));
  QTRY_COMPARE(plus->look(), ui::Look::Normal);
}

void MessageBoxTest::theSameQuestionAsksAgainAfterAnAnswer() {
  // 退出 answered 否 by Esc, then by the close mark: each time the game goes
  // on and the next click asks again; 是 by Enter ends it.
  Played p;
  QWindow* main = p.views.window("main")->windowHandle();
  QVERIFY(QTest::qWaitForWindowExposed(main));
  const QPoint exit = p.views.window("main")->widgetFor("exit")->geometry().center();
  for (int round = 0; round < 3; ++round) {
    QTest::mouseClick(main, Qt::LeftButton, {}, exit);
    QTRY_VERIFY2(p.box(), qPrintable(QString("round %1").arg(round)));
    QCOMPARE(p.box()->textLabel()->text(), QStringLiteral("真的要退出游戏吗？"));
    if (round == 0) QTest::keyClick(p.box(), Qt::Key_Escape);
    if (round == 1) p.box()->close();
    if (round == 2) QTest::keyClick(p.box(), Qt::Key_Return);
    QTRY_VERIFY(!p.box());
    QCOMPARE(p.game.exited(), round == 2);
  }
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
