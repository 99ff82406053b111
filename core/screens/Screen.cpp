/*
 * Builds and queries the screen model. The constructor takes its geometry, caption, background and
 * timers from the screen tables. add gives each control its identity by looking up its name, first
 * in the screen's own table and then in the shared names. find and at search the controls linearly
 * by name or by identity, and at throws when nothing matches. The frame helpers first create the
 * hidden lines Line1..Line4, then place them around a control or hide them again.
 */
#include "screens/Screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zxj {

namespace {

// The names every screen shares; a screen's own table is read first.
constexpr ControlName SHARED_NAMES[] = {
    {SharedControl::Background, "background"}, {SharedControl::FrameTop, "Line1"},
    {SharedControl::FrameLeft, "Line2"},       {SharedControl::FrameBottom, "Line3"},
    {SharedControl::FrameRight, "Line4"},      {SharedControl::Bag, "playergoods"},
    {SharedControl::PanelBack, "backpic"},     {SharedControl::PanelIcon, "sx_good"},
    {SharedControl::PanelLine, "sxshow"},     {SharedControl::Worn, "ongoods"},
};

// The first match wins, so a name listed twice resolves to its earlier row.
std::optional<ControlId> lookUp(std::span<const ControlName> table, std::string_view name) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const ControlName& n) { return n.name == name; });
  if (it == table.end()) return std::nullopt;
  return it->id;
}

}  // namespace

// names_ is a span, so the table it views must outlive the screen. The loop copies the timers
// listed for this id: Main gets rqtime running and point_1 and point_2 stopped.
Screen::Screen(ScreenId id, std::span<const ControlName> names) : name_(screenInfo(id).name), id_(id), names_(names) {
  const ScreenInfo& info = screenInfo(id);
  caption = info.caption;
  left = info.left;
  top = info.top;
  width = info.width;
  height = info.height;
  background = Picture::background(name_);
  for (const TimerInfo& t : TIMERS)
    if (t.screen == id) timers.push_back({t.name, t.intervalMs, t.running, t.id});
}

void Screen::restoreSize() {
  // The lookup is by name, so a screen whose name is not in the table keeps its size unchanged.
  if (const ScreenInfo* info = screenInfo(name_)) {
    width = info->width;
    height = info->height;
  }
}

std::optional<ControlId> Screen::idOf(std::string_view n) const {
  // The own table is read first, so an own name shadows a shared one.
  if (auto id = lookUp(names_, n)) return id;
  return lookUp(SHARED_NAMES, n);
}

std::string_view Screen::nameOf(ControlId id) const {
  // This is the reverse lookup, own table before the shared one. An identity in neither table
  // gives an empty view.
  for (std::span<const ControlName> table : {names_, std::span<const ControlName>(SHARED_NAMES)})
    for (const ControlName& n : table)
      if (n.id == id) return n.name;
  return {};
}

Control& Screen::add(Control c) {
  // Only a screen of the game has a table; a bare screen (a view's test)
  // knows the shared names and leaves the rest unnamed.
  const auto id = idOf(c.name);
  // Only a screen with a table throws here. A screen without one, including a game screen built
  // with the default empty table, gets UNNAMED_CONTROL.
  if (!id && !names_.empty()) throw std::logic_error("control " + c.name + " is not in the table of screen " + name_);
  c.id = id.value_or(UNNAMED_CONTROL);
  // The returned reference points into the vector, and a later add may move the elements it points
  // to.
  controls.push_back(std::move(c));
  return controls.back();
}

Control* Screen::find(std::string_view n, int index) {
  // The non-const overload reuses the const search. The cast is sound because *this is non-const
  // here.
  return const_cast<Control*>(std::as_const(*this).find(n, index));
}

const Control* Screen::find(std::string_view n, int index) const {
  // The index must match exactly. With the default -1, find("playergoods") skips playergoods(1).
  for (const auto& c : controls)
    if (c.name == n && c.index == index) return &c;
  return nullptr;
}

Control* Screen::find(ControlId id, int index) {
  return const_cast<Control*>(std::as_const(*this).find(id, index));
}

const Control* Screen::find(ControlId id, int index) const {
  // Every unnamed control shares UNNAMED_CONTROL, so a search by that identity returns the first
  // of them.
  for (const auto& c : controls)
    if (c.id == id && c.index == index) return &c;
  return nullptr;
}

Control& Screen::at(ControlId id, int index) {
  if (Control* c = find(id, index)) return *c;
  // The screen asked for a control it never built: a fault of that screen.
  throw std::logic_error("screen " + name_ + " has no control numbered " + std::to_string(id) +
                         (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
}

Control& Screen::at(std::string_view n, int index) {
  if (Control* c = find(n, index)) return *c;
  throw std::logic_error("screen " + name_ + " has no control " + std::string(n) +
                         (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
}

// Returns nullptr for a timer this screen lacks; for example, Lucky has no PointAdd.
Timer* Screen::timer(TimerId id) {
  for (auto& t : timers)
    if (t.id == id) return &t;
  return nullptr;
}

Timer* Screen::timer(std::string_view n) {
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

Control makePicture(const std::string& name, int index, Picture picture, int left, int top, int width, int height) {
  Control c = makeControl(name, index, ControlKind::Picture, left, top, width, height);
  c.picture = std::move(picture);
  return c;
}

Control makeLabel(const std::string& name, const std::string& text, int left, int top, int width, int height,
                  const LabelStyle& style) {
  // A label is always a single control, with index -1.
  Control c = makeControl(name, -1, ControlKind::Label, left, top, width, height);
  c.text = text;
  c.color = style.colour;
  c.font = style.font;
  c.align = style.align;
  return c;
}

namespace {
constexpr SharedControl FRAME_LINES[] = {SharedControl::FrameTop, SharedControl::FrameLeft,
                                         SharedControl::FrameBottom, SharedControl::FrameRight};
}  // namespace

void addFrameLines(Screen& s, uint32_t colour) {
  // The lines start hidden at zero coordinates, and drawFrame places them later. Adding them by
  // name lets add give them their shared identities.
  for (const char* n : {"Line1", "Line2", "Line3", "Line4"}) {
    Control line = makeControl(n, -1, ControlKind::Line, 0, 0, 0, 0);
    line.visible = false;
    line.color = colour;
    s.add(line);
  }
}

void drawFrame(Screen& s, const Control& r) {
  // framed is set only when the frame lines exist. For a rectangle with left 100, top 200, width
  // 50 and height 30: R=150 and B=230, so the top line runs (100,200)-(150,200) and the right line
  // runs (150,200)-(150,230).
  s.framed = s.find(SharedControl::FrameTop) != nullptr;
  const int L = r.left, T = r.top, R = r.left + r.width, B = r.top + r.height;
  struct Seg { SharedControl id; int x1, y1, x2, y2; };
  const Seg segs[] = {{SharedControl::FrameTop, L, T, R, T},
                      {SharedControl::FrameLeft, L, T, L, B},
                      {SharedControl::FrameBottom, L, B, R, B},
                      {SharedControl::FrameRight, R, T, R, B}};
  for (const auto& g : segs) {
    if (Control* line = s.find(g.id)) {
      line->x1 = g.x1;
      line->y1 = g.y1;
      line->x2 = g.x2;
      line->y2 = g.y2;
      line->visible = true;
    }
  }
}

void hideFrame(Screen& s) {
  // framed is cleared even on a screen without frame lines.
  s.framed = false;
  for (SharedControl id : FRAME_LINES)
    if (Control* line = s.find(id)) line->visible = false;
}

}  // namespace zxj
