#pragma once
// For the start-up benchmark only: the process ends as soon as the first
// window has been painted, so timing the whole process measures the time
// from exec to the first picture on screen.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace zxj::bench {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      done_ = true;
      // After this paint has reached the window: leave at once, without
      // tearing down, as the moment to measure has passed.
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool done_ = false;
};

inline void exitAfterFirstPaint(QApplication& app) { app.installEventFilter(new FirstPaint(&app)); }

}  // namespace zxj::bench
