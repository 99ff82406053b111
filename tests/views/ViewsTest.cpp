// The generic views against a stand-in game: every control kind drawn where
// the model puts it, every mouse event forwarded as the game expects it.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ControlWidgets.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "ScreenWindow.h"
#include "TestHost.h"
#include "Views.h"

// Rows of pictures in the data-driven tests.
Q_DECLARE_METATYPE(zxj::Picture)

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::LinesOverlay;
using zxj::ui::PictureView;
using zxj::ui::ScreenWindow;
using zxj::ui::Views;

namespace {

// A GIF of one white pixel.
const QByteArray TINY_GIF = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// One screen with one control of every kind; positions are whole pixels.
struct Fixture {
  TestHost host;
  Views views{host};
  Screen& s;
  // Every control below is placed in twips, and the window shows it at one pixel per 15 twips: the
  // label at (150, 300) sized 1500×300 appears at (10, 20) sized 100×20.
  Fixture() : s(host.addScreen("s")) {
    // The one label with its own colour and font, so it can be set against "plain", which keeps
    // the defaults.
    Control red = control("lbl", ControlKind::Label, 150, 300, 1500, 300, "你好");
    red.color = 0xFF0000;
    red.font = {FontFace::Kai, 12, true};
    s.add(red);
    s.add(control("plain", ControlKind::Label, 150, 750, 1500, 300, "默认"));
    // Width and height of zero leave the label to measure itself from its text.
    s.add(control("auto", ControlKind::Label, 150, 1200, 0, 0, "自己量出宽度的文字"));
    // The trailing 3 is the control's index, which the input log shows as "pic(3)".
    Control pic = control("pic", ControlKind::Picture, 3000, 300, 750, 750, "", 3);
    pic.picture = Picture::item(44);
    s.add(pic);
    // A picture control with no picture: an invisible spot that still takes clicks.
    s.add(control("spot", ControlKind::Picture, 3000, 1200, 375, 255));
    // A line ignores the box geometry and is drawn from (x1, y1) to (x2, y2), here 10..110 px
    // along y = 180 px.
    Control line = control("Line1", ControlKind::Line, 0, 0, 0, 0);
    line.x1 = 150;
    line.y1 = 2700;
    line.x2 = 1650;
    line.y2 = 2700;
    line.color = 0x00FF00;
    s.add(line);
    Control box = control("box", ControlKind::TextBox, 150, 3000, 1500, 330, "甲乙");
    box.maxLength = 4;
    s.add(box);
    // The CRLF line breaks are what the text area must turn into plain newlines.
    s.add(control("area", ControlKind::TextArea, 1800, 3000, 1500, 1200, "\r\n第一行\r\n第二行"));
    Control list = control("list", ControlKind::ListBox, 3600, 3000, 1500, 1200);
    list.rows = {"称谓一", "称谓二", "称谓三"};
    list.selectedRow = 1;
    s.add(list);
    Control opt = control("opt", ControlKind::Option, 150, 4200, 1500, 300, "方寸山", 2);
    opt.selected = true;
    s.add(opt);
    s.add(control("anim", ControlKind::Animation, 4200, 300, 1500, 1500, "datax/rwani/a0.lyr"));
    // The windows exist only after the first refresh, so each test starts with a window already
    // built for "s".
    views.refresh();
  }
  // Null if the views have no window for "s", for example once the game is over or the screen is
  // removed.
  ScreenWindow* win() { return views.window("s"); }
  template <typename W>
  W* widget(const std::string& name, int index = -1) {
    ScreenWindow* w = win();
    return w ? qobject_cast<W*>(w->widgetFor(name, index)) : nullptr;
  }
  // The QWindow that QTest sends synthetic mouse events through, so they are delivered as the
  // window system would deliver them.
  QWindow* handle() { return win()->windowHandle(); }
  // Geometry is relative to the widget's parent. It is used here as window coordinates for QTest.
  QPoint centreOf(const std::string& name, int index = -1) {
    return win()->widgetFor(name, index)->geometry().center();
  }
};

}  // namespace

// Each slot builds its own fixture, so no test sees another test's model changes.
class ViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs each slot with a `_data` partner once per row that partner adds, and QFETCH reads
  // that row's columns.
  void eachKindSitsWhereTheModelPutsIt_data();
  void eachKindSitsWhereTheModelPutsIt();
  void windowTakesTheModelsSizePositionAndCaption();
  void labelsShowTextColourAndFont();
  void labelWithoutWidthSizesItselfToItsText();
  void tooLongTextNarrowsThenEnds_data();
  void tooLongTextNarrowsThenEnds();
  void controlsShowTheirContents();
  void laterControlsLieOnTopAndLinesAboveAll();
  void chosenPictureLooksDifferent();
  void pictureButtonsLightUpAndPress_data();
  void pictureButtonsLightUpAndPress();
  void mouseEventsReachTheGame_data();
  void mouseEventsReachTheGame();
  void doubleClickArrivesAsTheGameExpects();
  void listOptionAndTextBoxInput();
  void widgetsComeBackToTheModel();
  void hiddenModelsHideWidgetsAndWindows();
  void modalScreensAreApplicationModal();
  void modelTimersDriveQTimers();
  void closeBoxGoesToTheGame();
  void redrawTouchesOnlyChangedWidgets();
  void discardedScreenLosesItsWindow();
  void endOfGameHidesEverything();
  void inputDuringAGameTurnIsDropped();
  void animationsPlayOrShowNothing();
  void resizedWindowSnapsBack();
};

void ViewsTest::eachKindSitsWhereTheModelPutsIt_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("index");
  QTest::addColumn<QRect>("rect");
  // Expected rectangles are the fixture's twips divided by 15, for example (3000, 1200, 375, 255)
  // → (200, 80, 25, 17) for the empty picture.
  QTest::newRow("label") << "lbl" << -1 << QRect(10, 20, 100, 20);
  QTest::newRow("picture") << "pic" << 3 << QRect(200, 20, 50, 50);
  QTest::newRow("empty picture") << "spot" << -1 << QRect(200, 80, 25, 17);
  QTest::newRow("text box") << "box" << -1 << QRect(10, 200, 100, 22);
  QTest::newRow("text area") << "area" << -1 << QRect(120, 200, 100, 80);
  QTest::newRow("list box") << "list" << -1 << QRect(240, 200, 100, 80);
  QTest::newRow("option") << "opt" << 2 << QRect(10, 280, 100, 20);
  QTest::newRow("animation") << "anim" << -1 << QRect(280, 20, 100, 100);
}

// A fresh fixture per row, so the rows cannot affect one another.
void ViewsTest::eachKindSitsWhereTheModelPutsIt() {
  QFETCH(QString, name);
  QFETCH(int, index);
  QFETCH(QRect, rect);
  Fixture f;
  QWidget* w = f.win()->widgetFor(name.toStdString(), index);
  QVERIFY(w);
  QCOMPARE(w->geometry(), rect);
  QVERIFY(w->isVisible());
}

void ViewsTest::windowTakesTheModelsSizePositionAndCaption() {
  Fixture f;
  ScreenWindow* w = f.win();
  QVERIFY(w->isVisible());
  QCOMPARE(w->size(), QSize(400, 300));
  QCOMPARE(w->pos(), QPoint(100, 80));
  QCOMPARE(w->windowTitle(), QStringLiteral("s"));
  // A width of 7500 twips is 500 px. The height is untouched and stays at 300.
  f.s.caption = "铸星记Offline";
  f.s.width = 7500;
  f.views.refresh();
  QCOMPARE(w->windowTitle(), QStringLiteral("铸星记Offline"));
  QCOMPARE(w->size(), QSize(500, 300));
}

void ViewsTest::labelsShowTextColourAndFont() {
  Fixture f;
  auto* red = f.widget<QLabel>("lbl");
  auto* plain = f.widget<QLabel>("plain");
  QCOMPARE(red->text(), QStringLiteral("你好"));
  QCOMPARE(red->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(plain->palette().color(QPalette::WindowText), ui::defaultTextColor());
  // The Kai face maps to a family list that starts with AR PL UKai CN. A label with no font of its
  // own gets the Ming family.
  QVERIFY(red->font().families().startsWith(QStringLiteral("AR PL UKai CN")));
  QVERIFY(plain->font().families().startsWith(QStringLiteral("AR PL UMing CN")));
  QCOMPARE(red->font().pointSizeF(), 12.0);
  QVERIFY(red->font().bold());

  // The colour goes back to normal when the model drops it.
  f.s.at("lbl").color.reset();
  // The colour and the text change in one refresh, so both must be applied by the same redraw.
  f.s.at("lbl").text = "回来了";
  f.views.refresh();
  QCOMPARE(red->palette().color(QPalette::WindowText), ui::defaultTextColor());
  QCOMPARE(red->text(), QStringLiteral("回来了"));
}

void ViewsTest::labelWithoutWidthSizesItselfToItsText() {
  Fixture f;
  auto* l = f.widget<QLabel>("auto");
  QCOMPARE(l->pos(), QPoint(10, 80));
  // The self-measured width must at least cover the advance of the whole text.
  QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
  const int before = l->width();
  f.s.at("auto").text = "短";
  f.views.refresh();
  // A single character must give a narrower label than the long text did.
  QVERIFY(l->width() < before);
}

void ViewsTest::tooLongTextNarrowsThenEnds_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<double>("points");
  // Each row's code picks a branch in the test below.
  QTest::addColumn<QString>("shown");  // "" = whole, in full size; "fitted" = whole, smaller; else its rows
  QTest::newRow("fits") << "星河" << 1260 << 210 << 9.0 << "";
  QTest::newRow("eight-character name") << "天下第一铸剑大师" << 1260 << 210 << 9.0 << "fitted";
  QTest::newRow("女儿村 speed") << "883.5" << 420 << 210 << 9.0 << "fitted";
  QTest::newRow("wide Latin name") << "WWWWWWWW" << 1260 << 210 << 9.0 << "";
  QTest::newRow("wide Latin, narrow label") << "WWWWWWWW" << 600 << 210 << 9.0 << "fitted";
  // 420 twips is 28 px, too narrow even at the smallest allowed size and stretch, so the text must
  // end in an ellipsis.
  QTest::newRow("wide Latin, too narrow") << "WWWWWWWW" << 420 << 210 << 9.0 << "…";
  QTest::newRow("full-width Latin name") << "ＷＷＷＷＷＷＷＷ" << 1260 << 210 << 9.0 << "fitted";
  QTest::newRow("hand-edited name") << "天下第一铸剑大师天下第一铸剑大师天下第" << 1260 << 210 << 9.0 << "…";
  // 1080×480 twips is 72×32 px, room for two rows at 10.5 pt. The text must break at the space
  // between "150" and "五行".
  QTest::newRow("level line in two rows") << "等级 150 五行 火" << 1080 << 480 << 10.5 << "等级 150|五行 火";
  QTest::newRow("two rows, too long") << "等级 150 五行 火 五行 火 五行 火 五行 火" << 1080 << 480 << 10.5 << "…";
}

void ViewsTest::tooLongTextNarrowsThenEnds() {
  QFETCH(QString, text);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(double, points);
  QFETCH(QString, shown);
  Fixture f;
  // At (4500, 2400) twips, which is (300, 160) px, clear of the fixture's other controls.
  Control c = control("long", ControlKind::Label, 4500, 2400, width, height, text.toStdString());
  c.font = {FontFace::Song, points, false};
  f.s.add(c);
  f.views.refresh();
  auto* l = f.widget<ui::TextLabel>("long");
  QVERIFY(l);
  QCOMPARE(l->text(), text);  // the label keeps the whole text
  // Width and height round to whole pixels, for example 1260 / 15 = 84 and 210 / 15 = 14.
  QCOMPARE(l->geometry(), QRect(300, 160, qRound(width / 15.0), qRound(height / 15.0)));  // and its place
  const QRectF extent = l->textExtent();
  // Half a pixel of slack on every side allows for antialiased glyph edges on the border.
  QVERIFY2(QRectF(l->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(extent), qPrintable(text));
  const QFont drawn = l->drawnFont();
  // Never below 80 % of the size, nor narrower than 85 % of the width.
  QVERIFY2(drawn.pointSizeF() >= points * 0.8 - 0.01, qPrintable(QString::number(drawn.pointSizeF())));
  QVERIFY2(drawn.stretch() >= 85, qPrintable(QString::number(drawn.stretch())));
  QStringList rows;
  for (const auto& r : l->rows()) rows << r.text;
  // Whole text at full size, with nothing shrunk or cut.
  if (shown.isEmpty()) {
    QCOMPARE(rows.join("|"), text);
    QCOMPARE(drawn.pointSizeF(), points);
    QVERIFY(!l->elided());
  } else if (shown == "fitted") {
    QCOMPARE(rows.join(""), text);
    QVERIFY(drawn.pointSizeF() < points || drawn.stretch() < 100);
    QVERIFY(!l->elided());
  } else if (shown == "…") {
    QVERIFY(l->elided());
    QVERIFY(rows.last().endsWith(QChar(0x2026)));
  } else {
    QCOMPARE(rows.join("|"), shown);
    QVERIFY(!l->elided());
  }
}

void ViewsTest::controlsShowTheirContents() {
  Fixture f;
  QVERIFY(f.widget<PictureView>("pic", 3)->picture() == Picture::item(44));
  QVERIFY(f.widget<PictureView>("spot")->picture().empty());
  QCOMPARE(f.widget<PictureView>("pic", 3)->cursor().shape(), Qt::PointingHandCursor);

  auto* box = f.widget<QLineEdit>("box");
  QCOMPARE(box->text(), QStringLiteral("甲乙"));
  QCOMPARE(box->maxLength(), 4);

  auto* area = f.widget<QTextEdit>("area");
  // Each CRLF becomes a single newline, and the leading empty line is kept.
  QCOMPARE(area->toPlainText(), QStringLiteral("\n第一行\n第二行"));
  QVERIFY(area->isReadOnly());
  QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  auto* list = f.widget<QListWidget>("list");
  QCOMPARE(list->count(), 3);
  QCOMPARE(list->item(2)->text(), QStringLiteral("称谓三"));
  QCOMPARE(list->currentRow(), 1);

  auto* opt = f.widget<QRadioButton>("opt", 2);
  QCOMPARE(opt->text(), QStringLiteral("方寸山"));
  QVERIFY(opt->isChecked());

  auto* lines = f.win()->linesOverlay();
  QCOMPARE(lines->lines().size(), std::size_t(1));
  QCOMPARE(lines->lines()[0].x2, 1650);
  // The line is drawn in its own colour along y = 180 px.
  const QImage shot = f.win()->grab().toImage();
  // Multiplying by the device pixel ratio keeps the probe at logical (50, 180) on high-density
  // screens.
  const qreal dpr = shot.devicePixelRatio();
  QCOMPARE(QColor(shot.pixel(QPoint(50, 180) * dpr)), QColor(0, 255, 0));

  // Hiding the line's control must drop it from the overlay rather than leave it drawn.
  f.s.at("Line1").visible = false;
  f.views.refresh();
  QVERIFY(lines->lines().empty());
}

void ViewsTest::laterControlsLieOnTopAndLinesAboveAll() {
  TestHost host;
  Screen& s = host.addScreen("s");
  Control under = control("under", ControlKind::Picture, 150, 150, 1500, 1500);
  under.picture = Picture::panel();
  s.add(under);
  s.add(control("over", ControlKind::Label, 750, 750, 1500, 1500, "上面"));
  Views views(host);
  views.refresh();
  ScreenWindow* w = views.window("s");
  // "over" covers 50..150 px and "under" covers 10..110 px. (60, 60) lies in both, so the later
  // control must be the one hit. (20, 20) lies only in "under".
  QCOMPARE(w->childAt(60, 60), w->widgetFor("over"));
  QCOMPARE(w->childAt(20, 20), w->widgetFor("under"));
  // The lines are the last child: painted above every control.
  QWidget* last = nullptr;
  // Top-level windows that happen to be children are skipped. Only the last plain child widget
  // counts.
  for (QObject* o : w->children())
    if (auto* wd = qobject_cast<QWidget*>(o); wd && !wd->isWindow()) last = wd;
  QCOMPARE(last, static_cast<QWidget*>(w->linesOverlay()));
}

void ViewsTest::chosenPictureLooksDifferent() {
  Fixture f;
  // The unselected look is captured first, so there is something to compare the chosen look
  // against.
  const QImage plain = f.widget<PictureView>("pic", 3)->grab().toImage();
  f.s.at("pic", 3).selected = true;
  f.views.refresh();
  QVERIFY(f.widget<PictureView>("pic", 3)->chosen());
  QVERIFY(f.widget<PictureView>("pic", 3)->grab().toImage() != plain);
}

// Each gesture on the real window, and what the game must hear.
void ViewsTest::pictureButtonsLightUpAndPress_data() {
  // A Picture column works only because of the Q_DECLARE_METATYPE at the top.
  QTest::addColumn<Picture>("picture");
  QTest::addColumn<bool>("button");
  QTest::newRow("button") << Picture::button("购买") << true;
  QTest::newRow("two-row button") << Picture::button("重新开始") << true;
  QTest::newRow("add") << Picture::button("+") << true;
  QTest::newRow("grand button") << Picture::button("開始游戲", ButtonStyle::Grand) << true;
  QTest::newRow("close mark") << Picture::close() << true;
  QTest::newRow("ware") << Picture::item(44) << false;
  QTest::newRow("shop ware") << Picture::shopItem(3) << false;
  QTest::newRow("empty slot") << Picture::emptySlot() << false;
  QTest::newRow("portrait") << Picture::portrait(3) << false;
  QTest::newRow("pet") << Picture::pet(2) << false;
  QTest::newRow("decoration") << Picture::decoration("main1") << false;
  QTest::newRow("save slot") << Picture::record(true) << false;
  QTest::newRow("hidden spot") << Picture{} << false;
}

void ViewsTest::pictureButtonsLightUpAndPress() {
  QFETCH(Picture, picture);
  QFETCH(bool, button);
  Fixture f;
  // 750×600 twips gives a 50×40 px control at (300, 160).
  Control c = control("b", ControlKind::Picture, 4500, 2400, 750, 600);
  c.picture = picture;
  f.s.add(c);
  f.views.refresh();
  auto* pic = f.widget<PictureView>("b");
  QVERIFY(pic);
  auto shot = [&] { return pic->grab().toImage(); };
  // Handles pending events before the synthetic pointer moves begin.
  QCoreApplication::processEvents();
  // Putting the pointer over another control first makes "b" start un-hovered, wherever the
  // previous row left the pointer.
  QTest::mouseMove(f.handle(), f.centreOf("pic", 3));
  QCOMPARE(pic->look(), ui::Look::Normal);
  const QImage normal = shot();

  QTest::mouseMove(f.handle(), f.centreOf("b"));
  // Hover can arrive through later enter events, so QTRY waits for it instead of checking once.
  QTRY_COMPARE(pic->look(), button ? ui::Look::Hover : ui::Look::Normal);
  const QImage hover = shot();
  // Far enough from the last row's press not to make a double-click of it.
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  QTest::mousePress(f.handle(), Qt::LeftButton, {}, f.centreOf("b"));
  // Right after the press, a button shows its pressed look, while any other picture keeps its
  // normal look.
  QCOMPARE(pic->look(), button ? ui::Look::Down : ui::Look::Normal);
  const QImage down = shot();
  QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.centreOf("b"));
  // After the release the pointer is still over the button, so it goes back to hover, not to
  // normal.
  QCOMPARE(pic->look(), button ? ui::Look::Hover : ui::Look::Normal);
  // The game still hears the press, the release and the click.
  QCOMPARE(f.host.mice(), (std::vector<std::string>{"press L b", "release L b", "click L b"}));

  if (button) {
    QVERIFY(hover != normal);
    QVERIFY(down != normal);
    QVERIFY(down != hover);
    // A button ends on its hover variant, so the picture it shows differs from the one the model
    // holds.
    QVERIFY(pic->shownPicture() == picture.inLook(ButtonLook::Hover));
    QVERIFY(pic->shownPicture() != picture);
  } else {
    // Any picture that is not a button must look the same in all three states.
    QCOMPARE(hover, normal);
    QCOMPARE(down, normal);
    QVERIFY(pic->shownPicture() == picture);
  }
  // Moving away checks that the hover look is dropped again.
  QTest::mouseMove(f.handle(), f.centreOf("pic", 3));
  QTRY_COMPARE(pic->look(), ui::Look::Normal);
}

void ViewsTest::mouseEventsReachTheGame_data() {
  QTest::addColumn<QString>("gesture");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QStringList>("heard");
  QTest::newRow("left click on a picture")
      << "click L" << "pic" << QStringList{"press L pic(3)", "release L pic(3)", "click L pic(3)"};
  QTest::newRow("right click on a picture")
      << "click R" << "pic" << QStringList{"press R pic(3)", "release R pic(3)", "click R pic(3)"};
  QTest::newRow("press held") << "press L" << "pic" << QStringList{"press L pic(3)"};
  QTest::newRow("right press on the background") << "press R" << "bg" << QStringList{"press R background"};
  QTest::newRow("left click on the background")
      << "click L" << "bg" << QStringList{"press L background", "release L background", "click L background"};
  QTest::newRow("right press on a label") << "press R" << "lbl" << QStringList{"press R lbl"};
  QTest::newRow("click on an invisible click area")
      << "click L" << "spot" << QStringList{"press L spot", "release L spot", "click L spot"};
  QTest::newRow("click on the animation")
      << "click L" << "anim" << QStringList{"press L anim", "release L anim", "click L anim"};
  QTest::newRow("release away from the press is no click")
      << "drag L" << "pic" << QStringList{"press L pic(3)", "release L pic(3)"};
  QTest::newRow("hidden control: the background hears it")
      << "click L" << "hidden" << QStringList{"press L background", "release L background", "click L background"};
  QTest::newRow("option button") << "click L" << "opt" << QStringList{"click L opt(2)"};
}

void ViewsTest::mouseEventsReachTheGame() {
  QFETCH(QString, gesture);
  QFETCH(QString, target);
  QFETCH(QStringList, heard);
  Fixture f;
  QPoint at;
  // (390, 290) lies inside the 400×300 window but outside every control and the line, so it hits
  // the background.
  if (target == "bg") {
    at = QPoint(390, 290);
  } else if (target == "hidden") {
    at = f.centreOf("pic", 3);
    f.s.at("pic", 3).visible = false;
    f.views.refresh();
  } else {
    // Only "pic" and "opt" have indices, 3 and 2. The other targets use -1.
    at = f.centreOf(target.toStdString(), target == "pic" ? 3 : target == "opt" ? 2 : -1);
  }
  const Qt::MouseButton b = gesture.endsWith('R') ? Qt::RightButton : Qt::LeftButton;
  QWindow* h = f.handle();
  if (gesture.startsWith("click")) {
    QTest::mouseClick(h, b, {}, at);
  } else if (gesture.startsWith("press")) {
    QTest::mousePress(h, b, {}, at);
  } else {
    QTest::mousePress(h, b, {}, at);
    QTest::mouseMove(h, QPoint(390, 290));
    QTest::mouseRelease(h, b, {}, QPoint(390, 290));
  }
  QStringList got;
  for (const auto& s : f.host.mice()) got << QString::fromStdString(s);
  QCOMPARE(got, heard);
  // Every input must name screen "s", including those from background clicks.
  for (const auto& in : f.host.log) QCOMPARE(in.screen, std::string("s"));
}

void ViewsTest::doubleClickArrivesAsTheGameExpects() {
  Fixture f;
  QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, f.centreOf("pic", 3));
  QStringList got;
  for (const auto& s : f.host.mice()) got << QString::fromStdString(s);
  // The second press is the double-click itself, and its release no click.
  QCOMPARE(got, (QStringList{"press L pic(3)", "release L pic(3)", "click L pic(3)", "dblclick L pic(3)",
                             "release L pic(3)"}));

  // Positions are twips inside the control: pixels × 15.
  f.host.log.clear();
  const QPoint corner = f.win()->widgetFor("pic", 3)->geometry().topLeft();
  QTest::mousePress(f.handle(), Qt::LeftButton, {}, corner + QPoint(4, 5));
  QCOMPARE(f.host.log.size(), std::size_t(1));
  // A point 4 px right and 5 px down inside the control gives 4 × 15 = 60 and 5 × 15 = 75 twips.
  QCOMPARE(f.host.log[0].e.x, 60);
  QCOMPARE(f.host.log[0].e.y, 75);
  // Releases the button, so the following right press starts with no button held.
  QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, corner + QPoint(4, 5));

  f.host.log.clear();
  // (300, 10) px is above every control, so it hits the background. Its position is the window's
  // own: 300 × 15 = 4500 and 10 × 15 = 150.
  QTest::mousePress(f.handle(), Qt::RightButton, {}, QPoint(300, 10));
  QCOMPARE(f.host.log.at(0).control, BACKGROUND);
  QCOMPARE(f.host.log.at(0).e.x, 4500);
  QCOMPARE(f.host.log.at(0).e.y, 150);
}

void ViewsTest::listOptionAndTextBoxInput() {
  Fixture f;
  // Typing: every edit goes to the game, which keeps the text.
  auto* box = f.widget<QLineEdit>("box");
  // The box is cleared before the log is, so the clearing edit is not counted.
  box->clear();
  f.host.log.clear();
  typeText(box, QStringLiteral("张三"));
  // Two entries are expected for the two typed characters. The last one carries the whole text,
  // which the model then holds.
  QCOMPARE(f.host.log.size(), std::size_t(2));
  QCOMPARE(f.host.log.back().what, std::string("type"));
  QCOMPARE(f.host.log.back().text, std::string("张三"));
  QCOMPARE(f.s.at("box").text, std::string("张三"));

  // A list row picked, then double-clicked.
  f.host.log.clear();
  auto* list = f.widget<QListWidget>("list");
  // The item rectangle is in viewport coordinates, so the viewport's offset inside the list is
  // added to the list's mapping into the window.
  const QPoint row0 = list->mapTo(f.win(), list->visualItemRect(list->item(0)).center()) +
                      list->viewport()->mapTo(list, QPoint(0, 0));
  QTest::mouseClick(f.handle(), Qt::LeftButton, {}, row0);
  QVERIFY(!f.host.log.empty());
  QCOMPARE(f.host.log[0].what, std::string("select"));
  QCOMPARE(f.host.log[0].row, 0);
  QCOMPARE(f.s.at("list").selectedRow, 0);
  f.host.log.clear();
  QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, row0);
  // Among mouse inputs, the double-click on a row reaches the game only as a "dblclick" on the
  // list.
  QCOMPARE(f.host.mice(), std::vector<std::string>{"dblclick L list"});
}

void ViewsTest::widgetsComeBackToTheModel() {
  Fixture f;
  // The game did not take the option: it stays as the model has it.
  f.s.at("opt", 2).selected = false;
  f.views.refresh();
  auto* opt = f.widget<QRadioButton>("opt", 2);
  QVERIFY(!opt->isChecked());
  // The game hears the click but leaves the model unselected, so the radio button must not stay
  // checked.
  QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.centreOf("opt", 2));
  QCOMPARE(f.host.mice(), std::vector<std::string>{"click L opt(2)"});
  QVERIFY(!opt->isChecked());

  // The game changes what was typed: the box shows the game's text.
  f.host.onInput = [&](const Input& in) {
    if (in.what == "type") f.s.at("box").text = "改";
  };
  auto* box = f.widget<QLineEdit>("box");
  typeText(box, QStringLiteral("x"));
  QCOMPARE(box->text(), QStringLiteral("改"));

  // The game refuses a row: the list keeps the model's row.
  f.host.onInput = [&](const Input& in) {
    if (in.what == "select") f.s.at("list").selectedRow = 1;
  };
  auto* list = f.widget<QListWidget>("list");
  // A row set from code goes to the game too, and the refusal puts the list back on row 1.
  list->setCurrentRow(2);
  QCOMPARE(list->currentRow(), 1);
}

void ViewsTest::hiddenModelsHideWidgetsAndWindows() {
  Fixture f;
  // Each kind is hidden and shown again on its own, so a widget that stays hidden is caught by
  // name.
  for (const char* n : {"lbl", "box", "area", "list", "anim"}) {
    f.s.at(n).visible = false;
    f.views.refresh();
    QVERIFY2(!f.win()->widgetFor(n)->isVisible(), n);
    f.s.at(n).visible = true;
    f.views.refresh();
    QVERIFY2(f.win()->widgetFor(n)->isVisible(), n);
  }
  f.s.visible = false;
  f.views.refresh();
  QVERIFY(!f.win()->isVisible());
  f.s.visible = true;
  f.views.refresh();
  QVERIFY(f.win()->isVisible());
}

void ViewsTest::modalScreensAreApplicationModal() {
  Fixture f;
  // The game marks a screen modal through host.modal, not through the screen itself.
  Screen& other = f.host.addScreen("dlg", 3000, 2000);
  f.host.modal.insert("dlg");
  f.views.refresh();
  QCOMPARE(f.views.window("dlg")->windowModality(), Qt::ApplicationModal);
  QCOMPARE(f.win()->windowModality(), Qt::NonModal);
  QVERIFY(f.views.window("dlg")->isVisible());
  // It stays above the plain window it was opened over.
  QCOMPARE(f.views.window("dlg")->windowHandle()->transientParent(), f.win()->windowHandle());
  f.host.modal.clear();
  f.views.refresh();
  // Clearing the modal set turns modality off again but leaves the window shown.
  QCOMPARE(f.views.window("dlg")->windowModality(), Qt::NonModal);
  QVERIFY(f.views.window("dlg")->isVisible());
  other.visible = false;
  f.views.refresh();
  QVERIFY(!f.views.window("dlg")->isVisible());
}

void ViewsTest::modelTimersDriveQTimers() {
  Fixture f;
  // "zero" is marked running but has interval 0, and it must still not be active.
  f.s.timers.push_back({"fast", 10, true});
  f.s.timers.push_back({"idle", 100, false});
  f.s.timers.push_back({"zero", 0, true});
  f.views.refresh();
  QTimer* fast = f.views.timer("fast");
  QVERIFY(fast && fast->isActive());
  QCOMPARE(fast->interval(), 10);
  QVERIFY(!f.views.timer("idle")->isActive());
  QVERIFY(!f.views.timer("zero")->isActive());
  auto ticks = [&] {
    return std::count_if(f.host.log.begin(), f.host.log.end(),
                         [](const Input& in) { return in.what == "tick" && in.control == "fast"; });
  };
  // The generous 10 s timeout leaves room for slow machines to deliver three ticks at 10 ms.
  QTRY_VERIFY_WITH_TIMEOUT(ticks() >= 3, 10000);

  // A redraw leaves a running timer alone rather than starting it over.
  const int id = fast->timerId();
  f.views.refresh();
  QCOMPARE(fast->timerId(), id);

  // Stopping one timer and starting another in a single refresh must apply both.
  f.s.timer("fast")->running = false;
  f.s.timer("idle")->running = true;
  f.views.refresh();
  QVERIFY(!fast->isActive());
  QVERIFY(f.views.timer("idle")->isActive());
  QCOMPARE(f.views.timer("idle")->interval(), 100);
}

void ViewsTest::closeBoxGoesToTheGame() {
  Fixture f;
  // The close request must be turned into a "close" input for screen "s". The game decides what
  // happens to the window.
  f.win()->close();
  QCOMPARE(f.host.log.size(), std::size_t(1));
  QCOMPARE(describe(f.host.log[0]), std::string("close s "));
  // The game did not hide it, so it stays.
  QVERIFY(f.win()->isVisible());
}

void ViewsTest::redrawTouchesOnlyChangedWidgets() {
  Fixture f;
  ScreenWindow* w = f.win();
  std::vector<QWidget*> before;
  // Pointers are recorded in model order, so the widgets can be checked to be the same objects
  // after redraws.
  for (const auto& c : f.s.controls) before.push_back(w->widgetFor(c.name, c.index));
  const quint64 updates = w->updates();
  f.views.refresh();
  // A refresh with nothing changed must not update any widget.
  QCOMPARE(w->updates(), updates);

  f.s.at("plain").text = "变了";
  f.views.refresh();
  // One changed label text must cost exactly one update.
  QCOMPARE(w->updates(), updates + 1);
  QCOMPARE(f.widget<QLabel>("plain")->text(), QStringLiteral("变了"));
  for (std::size_t i = 0; i < f.s.controls.size(); ++i)
    QCOMPARE(w->widgetFor(f.s.controls[i].name, f.s.controls[i].index), before[i]);
}

void ViewsTest::discardedScreenLosesItsWindow() {
  Fixture f;
  // The extra screen gets its own timer, so the test can check that the timer goes with it.
  f.host.addScreen("gone").timers.push_back({"its", 50, true});
  f.views.refresh();
  QPointer<ScreenWindow> w = f.views.window("gone");
  QVERIFY(w && w->isVisible());
  QVERIFY(f.views.timer("its"));
  f.host.remove("gone");
  f.views.refresh();
  QVERIFY(!f.views.window("gone"));
  QVERIFY(!f.views.timer("its"));
  // The window may be destroyed later than the refresh. The QPointer turns null once it is gone,
  // which QTRY waits for.
  QTRY_VERIFY(w.isNull());
}

void ViewsTest::endOfGameHidesEverything() {
  Fixture f;
  f.s.timers.push_back({"t", 50, true});
  f.views.refresh();
  QSignalSpy ended(&f.views, &Views::ended);
  f.host.over = true;
  // The second refresh checks that the ended signal is emitted only once.
  f.views.refresh();
  f.views.refresh();
  QCOMPARE(ended.count(), 1);
  QVERIFY(!f.win()->isVisible());
  QVERIFY(!f.views.timer("t")->isActive());
  // Nothing reaches a game that is over.
  f.host.log.clear();
  // Calls the views' mouse entry directly, bypassing the widgets, to show that the check lies in
  // the views.
  f.views.mouse("s", "pic", 3, {});
  QVERIFY(f.host.log.empty());
}

void ViewsTest::inputDuringAGameTurnIsDropped() {
  Fixture f;
  // A handler that opens a box returns at once: the box waits over the
  // windows, which take no mouse or keyboard input until it is answered;
  // a timer's tick still reaches the game.
  f.host.onInput = [&](const Input& in) {
    // While a box is pending, the host is expected to show it as a modal dialog once the input
    // handler has returned.
    if (in.what == "mouse") f.host.pending = MessageBox{"您确认要读取这条记录吗？", true};
  };
  // Clicks as the window system delivers them, through the window.
  QWindow* window = f.win()->windowHandle();
  const QPoint pic = f.win()->widgetFor("pic", 3)->geometry().center();
  QTest::mouseClick(window, Qt::LeftButton, {}, pic);
  // The press opened the box; its release and click went to the box.
  QCOMPARE(f.host.mice(), std::vector<std::string>{"press L pic(3)"});
  // The box must be the application's active modal widget, and of the game's message-box type.
  auto* box = qobject_cast<ui::GameMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(box);
  f.host.onInput = nullptr;
  // This click is taken by the modal box and must not reach the game.
  QTest::mouseClick(window, Qt::LeftButton, {}, pic);
  // Called directly, so the tick reaches the game even though no timer named "fast" exists in this
  // fixture.
  f.views.tick("fast");
  QCOMPARE(f.host.mice().size(), std::size_t(1));
  QCOMPARE(f.host.log.back().what, std::string("tick"));
  // The answer is an input like any other; then the windows take input again.
  box->yesButton()->click();
  QCOMPARE(f.host.log.back().what, std::string("answer"));
  QCOMPARE(f.host.log.back().text, std::string("yes"));
  QVERIFY(!QApplication::activeModalWidget());
  QTest::mouseClick(window, Qt::LeftButton, {}, pic);
  // One earlier press plus this full click's press, release and click makes 4.
  QCOMPARE(f.host.mice().size(), std::size_t(4));
}

void ViewsTest::animationsPlayOrShowNothing() {
  Fixture f;
  // The animation control is shown by a QLabel, which holds a QMovie only when the file loads.
  auto* anim = f.widget<QLabel>("anim");
  // The file is missing: nothing is shown.
  QVERIFY(!anim->movie());

  // Animation paths are resolved under the host's directory, so the files are written there.
  QDir(f.host.dir.path()).mkpath("datax/rwani");
  const QString base = f.host.dir.path() + "/datax/rwani/";
  {
    QFile gif(base + "b1.lyr");
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(TINY_GIF);
    QFile junk(base + "c2.lyr");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
  }
  f.s.at("anim").text = "datax/rwani/b1.lyr";
  f.views.refresh();
  QVERIFY(anim->movie());
  QVERIFY(anim->movie()->isValid());
  // The first frame is decoded asynchronously, so the test waits until the current pixmap is not
  // null.
  QTRY_VERIFY(!anim->movie()->currentPixmap().isNull());

  // Unreadable data, a directory, an empty path and a missing file must each leave no movie.
  for (const char* bad : {"datax/rwani/c2.lyr", "datax/rwani", "", "datax/rwani/zz.lyr"}) {
    f.s.at("anim").text = bad;
    f.views.refresh();
    QVERIFY2(!anim->movie(), bad);
  }
}

void ViewsTest::resizedWindowSnapsBack() {
  Fixture f;
  ScreenWindow* w = f.win();
  // A screen with fixed geometry must get its model size back.
  w->resize(200, 120);
  QTRY_COMPARE(w->size(), QSize(400, 300));
  QCOMPARE(w->pos(), QPoint(100, 80));

  // A screen that may be resized keeps the player's size.
  f.s.fixedGeometry = false;
  f.views.refresh();
  w->resize(420, 320);
  // Two rounds of events give any snap-back the chance to run before the size is checked.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QCOMPARE(w->size(), QSize(420, 320));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
