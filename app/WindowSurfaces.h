#pragma once
// A hidden window gives back its drawing surface (on X, a shared memory
// image the size of the window); it gets a new one when shown again, and
// is then painted whole, as any newly shown window is.
#include <QBackingStore>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zxj::app {

class WindowSurfaces : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->backingStore() && !w->backingStore()->size().isEmpty())
        w->backingStore()->resize(QSize(1, 1));
    }
    return false;
  }
};

}  // namespace zxj::app
