// The smallest Qt Widgets program: one window with one label. The start-up
// benchmark compares the game against it.
#include <QApplication>
#include <QLabel>

#include "FirstPaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zxj::bench::exitAfterFirstPaint(app);
  QLabel label(QStringLiteral("铸星记"));
  label.resize(320, 120);
  label.show();
  return app.exec();
}
