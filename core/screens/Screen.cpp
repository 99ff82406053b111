#include "screens/Screen.h"

#include <cassert>

namespace zxj {

Screen::Screen(ScreenId id) : name_(screenInfo(id).name) {
  const ScreenInfo& info = screenInfo(id);
  caption = info.caption;
  left = info.left;
  top = info.top;
  width = info.width;
  height = info.height;
  background = "bg:" + name_;
  for (const TimerInfo& t : TIMERS)
    if (t.screen == id) timers.push_back({t.name, t.intervalMs, t.running});
}

void Screen::restoreSize() {
  if (const ScreenInfo* info = screenInfo(name_)) {
    width = info->width;
    height = info->height;
  }
}

Control& Screen::add(Control c) {
  controls.push_back(std::move(c));
  return controls.back();
}

Control* Screen::find(const std::string& n, int index) {
  for (auto& c : controls)
    if (c.name == n && c.index == index) return &c;
  return nullptr;
}

const Control* Screen::find(const std::string& n, int index) const {
  for (const auto& c : controls)
    if (c.name == n && c.index == index) return &c;
  return nullptr;
}

Control& Screen::at(const std::string& n, int index) {
  if (Control* c = find(n, index)) return *c;
  // A missing control is a programming error of the screen that asks.
  assert(false && "no such control");
  static Control dummy;
  dummy = Control{};
  return dummy;
}

Timer* Screen::timer(const std::string& n) {
  for (auto& t : timers)
    if (t.name == n) return &t;
  return nullptr;
}

Control makeControl(const std::string& name, int index, ControlKind kind, int left, int top, int width, int height) {
  Control c;
  c.name = name;
  c.index = index;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

Control makePicture(const std::string& name, int index, const std::string& key, int left, int top, int width,
                    int height) {
  Control c = makeControl(name, index, ControlKind::Picture, left, top, width, height);
  c.picture = key;
  return c;
}

Control makeLabel(const std::string& name, const std::string& text, int left, int top, int width, int height,
                  const LabelStyle& style) {
  Control c = makeControl(name, -1, ControlKind::Label, left, top, width, height);
  c.text = text;
  c.color = style.colour;
  c.font = style.font;
  c.align = style.align;
  return c;
}

void addFrameLines(Screen& s, uint32_t colour) {
  for (const char* n : {"Line1", "Line2", "Line3", "Line4"}) {
    Control line = makeControl(n, -1, ControlKind::Line, 0, 0, 0, 0);
    line.visible = false;
    line.color = colour;
    s.add(line);
  }
}

void drawFrame(Screen& s, const Control& r) {
  s.framed = s.find("Line1") != nullptr;
  const int L = r.left, T = r.top, R = r.left + r.width, B = r.top + r.height;
  struct Seg { const char* name; int x1, y1, x2, y2; };
  const Seg segs[] = {{"Line1", L, T, R, T}, {"Line2", L, T, L, B}, {"Line3", L, B, R, B}, {"Line4", R, T, R, B}};
  for (const auto& g : segs) {
    if (Control* line = s.find(g.name)) {
      line->x1 = g.x1;
      line->y1 = g.y1;
      line->x2 = g.x2;
      line->y2 = g.y2;
      line->visible = true;
    }
  }
}

void hideFrame(Screen& s) {
  s.framed = false;
  for (const char* n : {"Line1", "Line2", "Line3", "Line4"})
    if (Control* line = s.find(n)) line->visible = false;
}

}  // namespace zxj
