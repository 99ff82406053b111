// The picture cache: what a window holds stays, what no window holds is
// kept up to a budget, least recently used first to go, and a closed
// screen's pictures become free to go.
#include <QtTest>

#include "ControlWidgets.h"
#include "art/Art.h"

using namespace zxj;

namespace {

// Bytes of one item picture of side n at pixel ratio 1.
qint64 side(int n) { return qint64(n) * n * 4; }

QPixmap item(int n) { return art::picture(Picture::item(1), QSize(n, n), 1); }

}  // namespace

class PictureCacheTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { art::setCacheBudget(0); }  // starts each case empty
  void cleanup() { art::setCacheBudget(4 << 20); }

  void leastRecentlyUsedGoFirst() {
    // Room for two; the picture just drawn is its caller's while the rest are weighed.
    art::setCacheBudget(side(100) + side(101));
    const qint64 a = item(100).cacheKey(), b = item(101).cacheKey();
    item(102);
    QCOMPARE(item(100).cacheKey(), a);  // used again: now the most recent
    item(103);                          // over budget: 101 goes, not 100
    QCOMPARE(item(100).cacheKey(), a);
    QVERIFY(item(101).cacheKey() != b);
    QVERIFY(art::cacheBytes() <= side(100) + side(101) + side(102) + side(103));
  }

  void heldPicturesStay() {
    art::setCacheBudget(side(60));
    const QPixmap held = item(120);
    for (int n = 61; n < 70; ++n) item(n);
    QCOMPARE(item(120).cacheKey(), held.cacheKey());
    // Only the held one and what fits the budget remain.
    QVERIFY(art::cacheBytes() <= side(120) + side(69) + side(60));
    QVERIFY(art::cacheBytes() >= side(120));
  }

  void drawnAgainTheSame() {
    const QImage first = item(80).toImage();
    item(81);  // budget 0: 80 has gone
    QCOMPARE(item(80).toImage(), first);
  }

  void closedScreenLetsGo() {
    art::setCacheBudget(0);
    QWidget window;
    window.resize(200, 200);
    auto* picture = new ui::PictureView(&window);
    picture->setGeometry(0, 0, 90, 90);
    picture->setPicture(Picture::item(2));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    art::setCacheBudget(0);
    QVERIFY(art::cacheBytes() >= side(90));  // on screen: kept whatever the budget
    window.hide();
    art::setCacheBudget(0);
    QCOMPARE(art::cacheBytes(), 0);
  }
};

QTEST_MAIN(PictureCacheTest)
#include "PictureCacheTest.moc"
