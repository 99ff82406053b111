// The start screen's pictures drawn at build time are the ones the art code
// draws now, and the start window takes them instead of drawing its own.
#include <QTemporaryDir>
#include <QtTest>

#include "ArtDraw.h"
#include "Game.h"
#include "ScreenWindow.h"
#include "StartPictures.h"
#include "Views.h"
#include "state/Random.h"

using namespace zxj;

class StartPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void sameAsDrawnNow() {
    QVERIFY(app::START_PICTURE_COUNT >= 2);
    for (int i = 0; i < app::START_PICTURE_COUNT; ++i) {
      const app::PreparedPicture& p = app::START_PICTURES[i];
      const QImage drawn = art::render(p.picture, QSize(p.width, p.height), p.ratio);
      const QImage prepared = app::unpack(p);
      QVERIFY2(prepared == drawn, p.picture.key().c_str());
      QCOMPARE(prepared.devicePixelRatio(), drawn.devicePixelRatio());
    }
  }

  void startWindowTakesThem() {
    app::prepareStartPictures();
    QTemporaryDir dir;

    ScriptedRandom random;
    Game game(random, std::filesystem::path(dir.path().toStdString()));
    ui::Views views(game);
    game.start();
    views.refresh();
    ui::ScreenWindow* w = views.window("start");
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->devicePixelRatioF(), 1.0);
    const QImage shown = w->grab().toImage();
    // The background and the three buttons, at the window's pixel ratio.
    QCOMPARE(app::startPicturesUsed(), 4);
    QVERIFY(!shown.isNull());
  }
};

QTEST_MAIN(StartPicturesTest)
#include "StartPicturesTest.moc"
