#pragma once
// Calls back once the first window of the application has painted, when
// that paint has reached the window: the moment the start-up benchmark
// measures to.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zxj::app {

class FirstPaint : public QObject {
 public:
  FirstPaint(std::function<void()> then, QObject* parent) : QObject(parent), then_(std::move(then)) {}

  static void watch(std::function<void()> then) {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(std::move(then), QCoreApplication::instance()));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      done_ = true;
      QTimer::singleShot(0, this, then_);
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool done_ = false;
};

}  // namespace zxj::app
