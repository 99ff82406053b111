#pragma once
// A stand-in game for view tests: screens built by the test, every input
// written down instead of acted on.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "Game.h"
#include "Host.h"

namespace zxj::testing {

struct Input {
  std::string what;  // mouse, type, select, tick, close
  std::string screen, control;
  int index = -1;
  MouseEvent e;
  std::string text;
  int row = -1;
  bool operator==(const Input&) const = default;
};

inline const char* kindName(MouseKind k) {
  switch (k) {
    case MouseKind::Click: return "click";
    case MouseKind::DblClick: return "dblclick";
    case MouseKind::Press: return "press";
    case MouseKind::Release: return "release";
  }
  return "?";
}

// "press L pic 60,75": what the game was told, short enough to compare.
inline std::string describe(const Input& in) {
  if (in.what != "mouse") return in.what + " " + in.screen + " " + in.control;
  std::string s = std::string(kindName(in.e.kind)) + (in.e.button == MouseButton::Left ? " L " : " R ") + in.control;
  if (in.index >= 0) s += "(" + std::to_string(in.index) + ")";
  return s;
}

class TestHost : public ui::Host {
 public:
  std::vector<std::unique_ptr<Screen>> list;
  std::set<std::string> modal;
  bool over = false;
  QTemporaryDir dir;
  std::vector<Input> log;
  std::function<void(const Input&)> onInput;  // runs inside the game's turn

  Screen& addScreen(const std::string& name, int width = 6000, int height = 4500) {
    list.push_back(std::make_unique<Screen>(name));
    Screen& s = *list.back();
    s.caption = name;
    s.visible = true;
    s.left = 1500;
    s.top = 1200;
    s.width = width;
    s.height = height;
    return s;
  }
  Screen* get(const std::string& name) {
    for (auto& s : list)
      if (s->name() == name) return s.get();
    return nullptr;
  }
  void remove(const std::string& name) {
    std::erase_if(list, [&](auto& s) { return s->name() == name; });
  }
  std::vector<std::string> mice() const {
    std::vector<std::string> out;
    for (const auto& in : log)
      if (in.what == "mouse") out.push_back(describe(in));
    return out;
  }

  std::vector<std::string> screens() const override {
    std::vector<std::string> names;
    for (const auto& s : list) names.push_back(s->name());
    return names;
  }
  const Screen* screen(const std::string& name) const override {
    for (const auto& s : list)
      if (s->name() == name) return s.get();
    return nullptr;
  }
  bool isModal(const std::string& name) const override { return modal.count(name) > 0; }
  bool exited() const override { return over; }
  std::filesystem::path dataDir() const override { return dir.path().toStdString(); }

  std::string mouse(const std::string& screen, const std::string& control, int index, const MouseEvent& e) override {
    return record({"mouse", screen, control, index, e, "", -1});
  }
  std::string type(const std::string& screen, const std::string& control, int index, const std::string& text) override {
    if (Screen* s = get(screen))
      if (Control* c = s->find(control, index)) c->text = text;
    return record({"type", screen, control, index, {}, text, -1});
  }
  std::string select(const std::string& screen, const std::string& control, int index, int row) override {
    if (Screen* s = get(screen))
      if (Control* c = s->find(control, index)) c->selectedRow = row;
    return record({"select", screen, control, index, {}, "", row});
  }
  std::string tick(const std::string& timer) override { return record({"tick", "", timer, -1, {}, "", -1}); }
  std::string closeBox(const std::string& screen) override { return record({"close", screen, "", -1, {}, "", -1}); }
  // A box set here waits until the views answer it; the answer is written
  // down as "answer" with the text "yes" or "no".
  std::optional<MessageBox> pending;
  const MessageBox* pendingBox() const override { return pending ? &*pending : nullptr; }
  std::string answer(bool yes) override {
    pending.reset();
    return record({"answer", "", "", -1, {}, yes ? "yes" : "no", -1});
  }

 private:
  std::string record(Input in) {
    log.push_back(in);
    if (onInput) onInput(in);
    return {};
  }
};

// Types text of any script into a widget, one key per character.
inline void typeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline Control control(const std::string& name, ControlKind kind, int left, int top, int width, int height,
                       const std::string& text = "", int index = -1) {
  Control c = makeControl(name, index, kind, left, top, width, height);
  c.text = text;
  return c;
}

// What an X property of window `id` holds, as xprop prints it (UTF-8).
inline QString xprop(WId id, const QString& property) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  p.setProcessEnvironment(env);
  p.start("xprop", {"-id", QString::number(id), "-notype", property});
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The least and the most size the window manager is told of (WM_NORMAL_HINTS),
// in device pixels; invalid sizes where the hints name none.
struct SizeHints {
  QSize least, most;
};
inline SizeHints wmSizeHints(WId id) {
  const QString hints = xprop(id, "WM_NORMAL_HINTS");
  auto size = [&](const char* what) {
    const QRegularExpression re(QString("program specified %1 size: (\\d+) by (\\d+)").arg(what));
    const QRegularExpressionMatch m = re.match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
  };
  return {size("minimum"), size("maximum")};
}

// Whether window `w` tells the window manager that it keeps its size (the
// least size equal to the most, no maximise button) or that it may change:
// "" when it says what `fixed` asks, else what is wrong. Under X the hints
// are read back as the window manager reads them and, when one runs, what
// it lets the player do.
inline QString sizeFault(QWidget* w, bool fixed) {
  if (w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == fixed) return "maximise button";
  if ((w->minimumSize() == w->maximumSize()) != fixed) return "least and most size";
  if (fixed && w->minimumSize() != w->size()) return "a fixed size other than its own";
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  const SizeHints hints = wmSizeHints(w->winId());
  const QSize device = w->size() * w->devicePixelRatio();
  if (fixed && (hints.least != device || hints.most != device)) return "WM_NORMAL_HINTS";
  if (!fixed && hints.least.isValid() && hints.least == hints.most) return "WM_NORMAL_HINTS";
  const QString actions = xprop(w->winId(), "_NET_WM_ALLOWED_ACTIONS");
  if (!actions.contains("_NET_WM_ACTION_")) return {};  // no window manager
  if (actions.contains("_NET_WM_ACTION_RESIZE") == fixed) return "resizing offered: " + actions;
  if (actions.contains("_NET_WM_ACTION_MAXIMIZE_HORZ") == fixed) return "maximising offered: " + actions;
  return {};
}

}  // namespace zxj::testing
