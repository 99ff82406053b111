// The smallest Qt Widgets program: one window with one label. The start-up
// benchmark compares the game against it. With ZXJ_FOOTPRINT set it prints
// its private dirty memory at the end (the tour's table sets it beside the
// game's).
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

#include "FirstPaint.h"
#include "Footprint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zxj::app::FirstPaint::watch([] {
    if (qEnvironmentVariableIsSet("ZXJ_FOOTPRINT"))
      std::fprintf(stderr, "footprint: private dirty %ld KiB, peak %ld KiB\n", zxj::bench::privateDirtyKiB(),
                   zxj::bench::privateDirtyKiB());
    std::fflush(nullptr);
    std::_Exit(0);
  });
  QLabel label(QStringLiteral("铸星记"));
  label.resize(320, 120);
  label.show();
  return app.exec();
}
