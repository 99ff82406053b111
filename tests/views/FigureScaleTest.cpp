// The animated figure on screens of different pixel ratios. This process
// runs with a scale factor of 2 on four offscreen screens whose own ratios
// make the window's ratio 2, 1.5, 1.25 and 1.
#include <QApplication>
#include <QFile>
#include <QMovie>
#include <QSet>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "FigureView.h"
#include "GifWriter.h"
#include "ScreenWindow.h"
#include "TestHost.h"
#include "Views.h"

using namespace zxj;
using namespace zxj::testing;
using zxj::ui::FigureView;
using zxj::ui::ScreenWindow;
using zxj::ui::Views;

namespace {

constexpr int W = 193, H = 163, FRAMES = 8;
const QString ONE = QStringLiteral("datax/rwani/a0.lyr"), TWO = QStringLiteral("datax/rwani/a0@2x.lyr");

// The two colours of frame `frame` in the file drawn at `scale`: every frame
// and each file can be told apart by its colours.
QRgb light(int scale, int frame) { return scale == 2 ? qRgb(250, 40 + 20 * frame, 60) : qRgb(60, 40 + 20 * frame, 250); }
QRgb dark(int scale, int frame) { return scale == 2 ? qRgb(90, 10 + 10 * frame, 0) : qRgb(0, 10 + 10 * frame, 90); }

// A checkerboard of single pixels: any blur or enlarging shows.
std::vector<QImage> frames(int scale) {
  std::vector<QImage> out;
  for (int f = 0; f < FRAMES; ++f) {
    QImage img(W * scale, H * scale, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, (x + y) % 2 ? dark(scale, f) : light(scale, f));
    out.push_back(img);
  }
  return out;
}

// The 2× file's colours are red, the 1× file's blue, blended or not.
bool fromDoubleFile(const QImage& img) {
  qint64 red = 0, blue = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      red += qRed(img.pixel(x, y));
      blue += qBlue(img.pixel(x, y));
    }
  return red > blue;
}

QScreen* screenNamed(const char* name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(name)) return s;
  return nullptr;
}

struct Fixture {
  TestHost host;
  Views views{host};
  Screen& s;
  explicit Fixture(bool one = true, bool two = true) : s(host.addScreen("s")) {
    QDir(host.dir.path()).mkpath("datax/rwani");
    if (one) zxj::art::writeGif(path(ONE), frames(1), 12);
    if (two) zxj::art::writeGif(path(TWO), frames(2), 12);
    s.add(control("anim", ControlKind::Animation, 1500, 750, W * 15, H * 15));
  }
  QString path(const QString& relative) const { return host.dir.path() + QLatin1Char('/') + relative; }
  ScreenWindow* win() { return views.window("s"); }
  FigureView* figure() { return qobject_cast<FigureView*>(win()->widgetFor("anim")); }
  // Shows the window on screen `name`, then the figure's file.
  void showOn(const char* name) {
    views.refresh();
    moveTo(name);
    s.at("anim").text = ONE.toStdString();
    views.refresh();
  }
  void moveTo(const char* name) {
    QScreen* screen = screenNamed(name);
    QVERIFY(screen);
    win()->move(screen->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(win()->windowHandle()->screen(), screen);
  }
  // What the figure shows, in device pixels.
  QImage shown() { return figure()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

}  // namespace

class FigureScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void eachRatioPlaysItsSet_data();
  void eachRatioPlaysItsSet();
  void ratioTwoShowsTheFinerFramesPixelForPixel();
  void otherRatiosAreScaledSmoothly_data();
  void otherRatiosAreScaledSmoothly();
  void missingOrBrokenDoubleFileFallsBack_data();
  void missingOrBrokenDoubleFileFallsBack();
  void movingToAnotherScreenSwapsSetsAndKeepsTheFrame();
  void doubleFileNames_data();
  void doubleFileNames();
};

void FigureScaleTest::eachRatioPlaysItsSet_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QString>("file");
  QTest::newRow("ratio 2") << "hi" << 2.0 << TWO;
  QTest::newRow("ratio 1.5") << "mid" << 1.5 << TWO;
  QTest::newRow("ratio 1.25") << "low" << 1.25 << ONE;
  QTest::newRow("ratio 1") << "one" << 1.0 << ONE;
}

void FigureScaleTest::eachRatioPlaysItsSet() {
  QFETCH(QString, screen);
  QFETCH(qreal, ratio);
  QFETCH(QString, file);
  Fixture f;
  f.showOn(qPrintable(screen));
  QCOMPARE(f.figure()->devicePixelRatioF(), ratio);
  QMovie* movie = f.figure()->movie();
  QVERIFY(movie);
  QCOMPARE(movie->fileName(), f.path(file));
  const int scale = file == TWO ? 2 : 1;
  QCOMPARE(movie->currentPixmap().devicePixelRatio(), qreal(scale));
  QCOMPARE(movie->currentPixmap().size(), QSize(W, H) * scale);
  // Only the file shown is read: at ratio 1 nothing of the 2× set is decoded.
  QCOMPARE(f.figure()->findChildren<QMovie*>().size(), 1);
  // The figure fills its place whatever the file.
  QCOMPARE(f.figure()->geometry(), QRect(100, 50, W, H));
  const QImage img = f.shown();
  QCOMPARE(img.size(), QSize(qRound(W * ratio), qRound(H * ratio)));
  QCOMPARE(fromDoubleFile(img), scale == 2);
}

void FigureScaleTest::ratioTwoShowsTheFinerFramesPixelForPixel() {
  Fixture f;
  f.showOn("hi");
  const QImage img = f.shown();
  QCOMPARE(img.size(), QSize(2 * W, 2 * H));
  QCOMPARE(f.figure()->movie()->currentPixmap().toImage().convertToFormat(QImage::Format_RGB32), img);
  QCOMPARE(img.pixel(0, 0), light(2, 0));
  QCOMPARE(img.pixel(1, 0), dark(2, 0));
}

void FigureScaleTest::otherRatiosAreScaledSmoothly_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<int>("scale");
  QTest::newRow("2× frames at 1.5") << "mid" << 2;
  QTest::newRow("1× frames at 1.25") << "low" << 1;
}

void FigureScaleTest::otherRatiosAreScaledSmoothly() {
  QFETCH(QString, screen);
  QFETCH(int, scale);
  Fixture f;
  f.showOn(qPrintable(screen));
  const QImage img = f.shown();
  // A checkerboard scaled smoothly blends to the colour between its two; a
  // blocky scale keeps the two colours only.
  const QRgb a = light(scale, 0), b = dark(scale, 0);
  const QRgb mid = qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
  QSet<QRgb> seen;
  int near = 0, total = 0;
  for (int y = 4; y < img.height() - 4; ++y)
    for (int x = 4; x < img.width() - 4; ++x) {
      const QRgb c = img.pixel(x, y);
      seen.insert(c);
      ++total;
      if (std::abs(qRed(c) - qRed(mid)) + std::abs(qGreen(c) - qGreen(mid)) + std::abs(qBlue(c) - qBlue(mid)) < 90)
        ++near;
    }
  QVERIFY2(seen.size() > 2, "blended colours");
  QVERIFY2(near > total / 2, qPrintable(QStringLiteral("%1 of %2 pixels near the blend").arg(near).arg(total)));
}

void FigureScaleTest::missingOrBrokenDoubleFileFallsBack_data() {
  QTest::addColumn<QByteArray>("twoContent");  // "" : no 2× file
  QTest::addColumn<bool>("one");
  QTest::addColumn<QString>("plays");  // "" : nothing
  QByteArray full;
  {
    QTemporaryDir d;
    zxj::art::writeGif(d.path() + "/x@2x.lyr", frames(2), 12);
    QFile g(d.path() + "/x@2x.lyr");
    QVERIFY(g.open(QIODevice::ReadOnly));
    full = g.readAll();
  }
  QTest::newRow("no 2× file") << QByteArray() << true << ONE;
  QTest::newRow("2× file not a picture") << QByteArray("not a picture at all") << true << ONE;
  QTest::newRow("2× file cut after its header") << full.left(40) << true << ONE;
  // Cut in the first frame's place and size, before any of its pixels: Qt
  // shows a frame cut among its pixels with what it has.
  const qsizetype firstFrame = full.indexOf("\x21\xF9\x04");  // the first frame's control block
  QVERIFY(firstFrame > 0);
  QTest::newRow("2× file cut in its first frame") << full.left(firstFrame + 12) << true << ONE;
  QTest::newRow("only the 2× file") << full << false << TWO;
  QTest::newRow("neither file") << QByteArray() << false << QString();
}

void FigureScaleTest::missingOrBrokenDoubleFileFallsBack() {
  QFETCH(QByteArray, twoContent);
  QFETCH(bool, one);
  QFETCH(QString, plays);
  Fixture f(one, false);
  if (!twoContent.isEmpty()) {
    QFile g(f.path(TWO));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(twoContent);
  }
  f.showOn("hi");
  if (plays.isEmpty()) {
    QVERIFY(!f.figure()->movie());
    QVERIFY(f.figure()->playing().isEmpty());
    return;
  }
  QVERIFY(f.figure()->movie());
  QCOMPARE(f.figure()->playing(), f.path(plays));
  QVERIFY(!f.figure()->movie()->currentPixmap().isNull());
  // The 1× frames fill the figure's place at ratio 2 too.
  const QImage img = f.shown();
  QCOMPARE(img.size(), QSize(2 * W, 2 * H));
  QCOMPARE(fromDoubleFile(img), plays == TWO);
}

void FigureScaleTest::movingToAnotherScreenSwapsSetsAndKeepsTheFrame() {
  Fixture f;
  f.showOn("hi");
  FigureView* fig = f.figure();
  const QRect place = fig->geometry();
  const QPoint at = f.win()->pos() - screenNamed("hi")->geometry().topLeft();
  for (int frame = 1; frame <= 5; ++frame) QVERIFY(fig->movie()->jumpToFrame(frame));
  fig->movie()->setPaused(true);

  f.moveTo("one");
  QCOMPARE(fig->playing(), f.path(ONE));
  QCOMPARE(fig->movie()->currentFrameNumber(), 5);
  QCOMPARE(fig->movie()->currentPixmap().devicePixelRatio(), 1.0);
  QCOMPARE(fig->geometry(), place);
  QCOMPARE(f.win()->pos() - screenNamed("one")->geometry().topLeft(), at);
  QCOMPARE(f.shown().pixel(0, 0), light(1, 5));

  // Ratio 1.5 asks for the same set as ratio 2: the file plays on.
  f.moveTo("hi");
  QMovie* two = fig->movie();
  QCOMPARE(fig->playing(), f.path(TWO));
  QCOMPARE(two->currentFrameNumber(), 5);
  f.moveTo("mid");
  QCOMPARE(fig->movie(), two);
  QCOMPARE(fig->geometry(), place);

  // A playing animation goes on playing after a swap.
  two->setPaused(false);
  f.moveTo("low");
  QCOMPARE(fig->playing(), f.path(ONE));
  QCOMPARE(fig->movie()->state(), QMovie::Running);
  QTRY_VERIFY(fig->movie()->currentFrameNumber() != 5);
}

void FigureScaleTest::doubleFileNames_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("two");
  QTest::newRow("game file") << "/g/datax/rwani/k5.lyr" << "/g/datax/rwani/k5@2x.lyr";
  QTest::newRow("dot in a folder") << "/g.d/rwani/a0.lyr" << "/g.d/rwani/a0@2x.lyr";
  QTest::newRow("two dots") << "/g/a0.old.lyr" << "/g/a0@2x.old.lyr";
  QTest::newRow("no suffix") << "/g/a0" << "/g/a0@2x";
}

void FigureScaleTest::doubleFileNames() {
  QFETCH(QString, file);
  QFETCH(QString, two);
  QCOMPARE(FigureView::doubleFile(file), two);
}

int main(int argc, char** argv) {
  // Four screens side by side; with the scale factor of 2 their own ratios
  // 1, 0.75, 0.625 and 0.5 make window ratios 2, 1.5, 1.25 and 1.
  QTemporaryDir dir;
  const QString config = dir.path() + QStringLiteral("/screens.json");
  {
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    QByteArray screens;
    const std::pair<const char*, const char*> list[] = {{"hi", "1"}, {"mid", "0.75"}, {"low", "0.625"}, {"one", "0.5"}};
    int x = 0;
    for (const auto& [name, dpr] : list) {
      if (!screens.isEmpty()) screens += ',';
      screens += QStringLiteral(R"({"name":"%1","x":%2,"y":0,"width":1600,"height":1200,"logicalDpi":96,)"
                                R"("logicalBaseDpi":96,"dpr":%3})")
                     .arg(QLatin1String(name))
                     .arg(x)
                     .arg(QLatin1String(dpr))
                     .toUtf8();
      x += 1600;
    }
    f.write("{\"screens\":[" + screens + "]}");
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  FigureScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FigureScaleTest.moc"
