#include "Views.h"

#include <QTimer>
#include <algorithm>

#include "MessageBoxes.h"
#include "ScreenWindow.h"

namespace zxj::ui {

Views::Views(Host& host, QObject* parent) : QObject(parent), host_(host) {}

Views::Views(Game& game, QObject* parent)
    : QObject(parent), owned_(std::make_unique<GameHost>(game)), host_(*owned_) {}

Views::~Views() {
  for (auto& [name, t] : timers_) delete t;
  for (auto& [name, w] : windows_) delete w;
}

ScreenWindow* Views::window(const std::string& screen) const {
  auto it = windows_.find(screen);
  return it == windows_.end() ? nullptr : it->second;
}

QTimer* Views::timer(const std::string& name) const {
  auto it = timers_.find(name);
  return it == timers_.end() ? nullptr : it->second;
}

template <typename F>
void Views::send(F&& f) {
  if (host_.exited()) return;
  f();
  refresh();
}

void Views::mouse(const std::string& screen, const std::string& control, int index, const MouseEvent& e) {
  send([&] { host_.mouse(screen, control, index, e); });
}

void Views::type(const std::string& screen, const std::string& control, int index, const std::string& text) {
  send([&] { host_.type(screen, control, index, text); });
}

void Views::select(const std::string& screen, const std::string& control, int index, int row) {
  send([&] { host_.select(screen, control, index, row); });
}

// A timer never stops for a message box: it ticks while the box waits.
void Views::tick(const std::string& timer) {
  send([&] { host_.tick(timer); });
}

void Views::closeBox(const std::string& screen) {
  send([&] { host_.closeBox(screen); });
}

void Views::key(const std::string& screen, Key k, bool press) {
  send([&] { host_.key(screen, k, press); });
}

void Views::refresh() {
  const std::vector<std::string> names = host_.screens();
  const bool over = host_.exited();

  for (auto it = windows_.begin(); it != windows_.end();) {
    if (std::find(names.begin(), names.end(), it->first) == names.end() || !host_.screen(it->first)) {
      // Discarded screen; the window may be inside one of its own events.
      it->second->hide();
      it->second->deleteLater();
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& name : names) {
    if (!host_.screen(name)) continue;
    if (!windows_.count(name)) windows_[name] = new ScreenWindow(*this, name);
  }
  // Hide first, then show the plain windows, then the modal ones above them.
  for (const auto& name : names) {
    const Screen* s = host_.screen(name);
    if (s && (over || !s->visible)) windows_[name]->sync(*s, false, false);
  }
  QWidget* owner = nullptr;  // the first plain window on screen
  QWidget* front = nullptr;  // the window that takes input
  for (bool modalPass : {false, true}) {
    for (const auto& name : names) {
      const Screen* s = host_.screen(name);
      if (!s || over || !s->visible) continue;
      const bool modal = host_.isModal(name);
      if (modal != modalPass) continue;
      ScreenWindow* w = windows_[name];
      w->sync(*s, modal, true, owner);
      if (!modal && !owner) owner = w;
      if (modal || !front) front = w;
    }
  }
  syncTimers(names, over);
  showPendingBox(front);
  if (over && !endedSent_) {
    endedSent_ = true;
    emit ended();
  }
}

void Views::showPendingBox(QWidget* over) {
  const MessageBox* pending = host_.exited() ? nullptr : host_.pendingBox();
  if (!pending) {
    // Answered some other way: the box goes without answering again.
    if (GameMessageBox* box = box_) {
      box_ = nullptr;
      box->disconnect(this);
      box->close();
    }
    return;
  }
  if (box_) return;
  GameMessageBox* box = openMessageBox(*pending, over);
  box_ = box;
  // The close mark answers as Esc does: 确定, or 否. A box answers once.
  connect(box, &QDialog::finished, this, [this, box](int result) {
    box->disconnect(this);
    box->deleteLater();
    if (box_ != box) return;
    box_ = nullptr;
    const bool yes = result == QDialog::Accepted && box->yes();
    for (auto& [name, w] : windows_) w->letGo();
    send([&] { host_.answer(yes); });
  });
  // The windows behind take no input until the box is answered: a button
  // held as it opened lets go.
  for (auto& [name, w] : windows_) w->letGo();
}

void Views::syncTimers(const std::vector<std::string>& names, bool over) {
  struct Want {
    int interval = 0;
    bool running = false;
  };
  std::map<std::string, Want> wanted;
  for (const auto& name : names) {
    const Screen* s = host_.screen(name);
    if (!s) continue;
    for (const auto& t : s->timers) {
      Want& w = wanted[t.name];
      w.interval = t.intervalMs;
      // An interval of 0 keeps a timer from firing.
      w.running = w.running || (t.running && t.intervalMs > 0 && !over);
    }
  }
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (!wanted.count(it->first)) {
      it->second->stop();
      it->second->deleteLater();
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [name, w] : wanted) {
    QTimer*& t = timers_[name];
    if (!t) {
      t = new QTimer(this);
      t->setTimerType(Qt::PreciseTimer);
      const std::string n = name;
      connect(t, &QTimer::timeout, this, [this, n] { tick(n); });
    }
    // Re-arming a running timer would delay its next tick: touch only changes.
    if (w.interval > 0 && t->interval() != w.interval) t->setInterval(w.interval);
    if (w.running && !t->isActive()) t->start();
    if (!w.running && t->isActive()) t->stop();
  }
}

}  // namespace zxj::ui
