// The game's message boxes, the captions the window manager shows, and the
// timers that keep running while a box waits for its answer.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "Game.h"
#include "MessageBoxes.h"
#include "ScreenWindow.h"
#include "RealGame.h"
#include "TestHost.h"
#include "Views.h"
#include "saves/SaveFile.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::GameMessageBox;
using zxj::ui::MessageBoxes;
using zxj::ui::Views;

namespace {

// Runs `act` on the message box as soon as it is open.
void whenBoxOpens(std::function<void(GameMessageBox*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    if (auto* box = qobject_cast<GameMessageBox*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(box);
    }
  });
  poll->start();
}

double lightness(const QColor& c) { return c.lightnessF(); }

// Dialogs that deliver a timer tick while a question waits, then say Yes.
class TickingDialogs : public Dialogs {
 public:
  std::function<void()> duringQuestion;
  std::vector<std::string> shown;
  void inform(const std::string& text) override { shown.push_back(text); }
  bool ask(const std::string& text) override {
    shown.push_back(text);
    if (duringQuestion) duringQuestion();
    return true;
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
};

void MessageBoxTest::boxesWearTheGamesLook_data() {
  QTest::addColumn<bool>("yesNo");
  QTest::addColumn<QStringList>("buttons");
  QTest::newRow("question") << true << QStringList{"btn:是", "btn:否"};
  QTest::newRow("message") << false << QStringList{"btn:确定"};
}

void MessageBoxTest::boxesWearTheGamesLook() {
  QFETCH(bool, yesNo);
  QFETCH(QStringList, buttons);
  const QString text = QStringLiteral("真的要退出游戏吗？");
  MessageBoxes boxes;
  bool checked = false;
  whenBoxOpens([&](GameMessageBox* box) {
    checked = true;
    QCOMPARE(box->windowTitle(), QStringLiteral("铸星记"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->textLabel()->text(), text);
    // The game's Chinese font, its light text on its dark field.
    QCOMPARE(box->textLabel()->font().families().value(0), QStringLiteral("AR PL UMing CN"));
    QVERIFY(lightness(box->textLabel()->palette().color(QPalette::WindowText)) > 0.7);
    const QImage shot = box->grab().toImage();
    QVERIFY(lightness(shot.pixelColor(shot.width() / 2, shot.height() - 8)) < 0.3);
    QVERIFY(lightness(shot.pixelColor(12, shot.height() / 2)) < 0.3);
    // The game's picture buttons, and nothing of a stock box.
    QStringList keys;
    for (auto* b : box->findChildren<ui::PictureButton*>()) keys << b->shownKey();
    QCOMPARE(keys, buttons);
    QVERIFY(box->findChildren<QAbstractButton*>().size() == buttons.size());
    const QRect textRect = box->textLabel()->geometry();
    QVERIFY(textRect.left() >= 20 && box->width() - textRect.right() >= 20);
    // A box keeps its size: nothing to resize or maximise.
    QTRY_VERIFY2_WITH_TIMEOUT(sizeFault(box, true).isEmpty(), qPrintable(sizeFault(box, true)), 3000);
    box->reject();
  });
  if (yesNo)
    QVERIFY(!boxes.ask(text.toStdString()));
  else
    boxes.inform(text.toStdString());
  QVERIFY(checked);
}

void MessageBoxTest::keysAnswerTheBox_data() {
  QTest::addColumn<bool>("yesNo");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<bool>("answer");
  QTest::newRow("Enter is 是") << true << QList<int>{Qt::Key_Return} << true;
  QTest::newRow("keypad Enter is 是") << true << QList<int>{Qt::Key_Enter} << true;
  QTest::newRow("Esc is 否") << true << QList<int>{Qt::Key_Escape} << false;
  QTest::newRow("Y") << true << QList<int>{Qt::Key_Y} << true;
  QTest::newRow("N") << true << QList<int>{Qt::Key_N} << false;
  QTest::newRow("Enter on 否") << true << QList<int>{Qt::Key_Right, Qt::Key_Return} << false;
  QTest::newRow("Space on 否") << true << QList<int>{Qt::Key_Tab, Qt::Key_Space} << false;
  QTest::newRow("OK by Enter") << false << QList<int>{Qt::Key_Return} << true;
  QTest::newRow("OK by Esc") << false << QList<int>{Qt::Key_Escape} << true;
}

void MessageBoxTest::keysAnswerTheBox() {
  QFETCH(bool, yesNo);
  QFETCH(QList<int>, keys);
  QFETCH(bool, answer);
  MessageBoxes boxes;
  bool closed = false;
  whenBoxOpens([&](GameMessageBox* box) {
    for (int k : keys) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QTest::keyClick(target, Qt::Key(k));
    }
    closed = !box->isVisible();
    if (!closed) box->reject();
  });
  if (yesNo)
    QCOMPARE(boxes.ask("您确定要重新开始游戏吗？"), answer);
  else
    boxes.inform("请选择您的人物！");
  QVERIFY(closed);
}

void MessageBoxTest::buttonsAnswerByMouse() {
  for (bool yes : {true, false}) {
    MessageBoxes boxes;
    whenBoxOpens([&](GameMessageBox* box) {
      ui::PictureButton* b = yes ? box->yesButton() : box->noButton();
      const QPoint c = b->rect().center();
      QTest::mouseMove(b, c);
      QTest::mousePress(b, Qt::LeftButton, {}, c);
      // Held down it shows its pressed picture.
      QCOMPARE(b->look(), ui::Look::Down);
      QVERIFY(b->shownKey().endsWith(QStringLiteral("~down")));
      QTest::mouseRelease(b, Qt::LeftButton, {}, c);
    });
    QCOMPARE(boxes.ask("你确认要读取记录吗？没保存的数据将会丢失！"), yes);
  }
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
  MessageBoxes boxes;
  auto ticks = [&] {
    return std::count_if(host.log.begin(), host.log.end(), [](const Input& in) { return in.what == "tick"; });
  };
  long during = 0;
  bool answer = true;
  // The game asks a question from inside a click.
  bool asked = false;
  host.onInput = [&](const Input& in) {
    if (in.what != "mouse" || asked) return;
    asked = true;
    const long before = ticks();
    whenBoxOpens([&](GameMessageBox* box) {
      QTest::qWait(300);
      during = ticks() - before;
      // Mouse input to the game's windows waits for the answer.
      views.mouse("s", "pic", -1, {});
      QTest::keyClick(box, Qt::Key_Escape);
    });
    answer = boxes.ask("真的要退出游戏吗？");
  };
  views.mouse("s", "pic", -1, {});
  QVERIFY(!answer);
  QVERIFY2(during >= 3, qPrintable(QString::number(during)));
  QCOMPARE(host.mice().size(), std::size_t(1));
}

void MessageBoxTest::aTickDuringAQuestionIsKept() {
  // Saving asks first; three seconds pass while the player reads the question.
  RealGame<TickingDialogs> real(3);
  TickingDialogs& dialogs = real.dialogs;
  Game& game = real.game;
  Views& views = real.views;
  real.start();
  auto click = [&](const std::string& screen, const std::string& control, int index = -1) {
    views.mouse(screen, control, index, {MouseKind::Click});
  };
  real.walk.newGame({.character = 3, .pet = 2, .sect = 2, .name = "试剑"});
  QVERIFY(views.window("main") && views.window("main")->isVisible());
  auto* tl = qobject_cast<QLabel*>(views.window("main")->widgetFor("yx_tl"));
  auto* hl = qobject_cast<QLabel*>(views.window("main")->widgetFor("yx_hl"));
  QCOMPARE(tl->text(), QStringLiteral("200/1465"));
  click("main", "save1");
  QVERIFY(views.window("savegame") && views.window("savegame")->isVisible());
  click("savegame", "savenums", 2);
  dialogs.duringQuestion = [&] { views.tick("rqtime"); };
  click("savegame", "save");
  QCOMPARE(dialogs.shown, std::vector<std::string>{"在这记录或覆盖这条记录，是吗？"});
  QVERIFY(!views.window("savegame")->isVisible());
  QCOMPARE(tl->text(), QStringLiteral("201/1465"));
  QCOMPARE(hl->text(), QStringLiteral("201/1465"));
  // The save written after the answer holds the tick's points.
  const auto line = readSaveLine(game.dataDir(), 2);
  QVERIFY(line);
  GameState loaded;
  QVERIFY(applySaveLine(*line, loaded));
  QCOMPARE(loaded.stamina, int16_t(201));
  QCOMPARE(loaded.vitality, int16_t(201));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
