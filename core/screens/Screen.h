#pragma once
// The plain model of a window: its controls (text, visibility, picture,
// colour, position in twips) and the timers it owns. Views draw a Screen and
// forward mouse events to the Game; every decision is taken here in core.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/ScreenTable.h"

namespace zxj {

class Game;

enum class ControlKind {
  Label,      // text
  Picture,    // picture or picture button: click, double-click, press, release
  Line,       // straight line from (x1, y1) to (x2, y2)
  TextBox,    // one-line text box with a length limit
  TextArea,   // multi-line read-only text with a scroll bar
  ListBox,    // list of rows, one selected
  Option,     // option (radio) button with a caption
  Animation,  // the animated figure: plays the file named by `text`
};

enum class FontFace { Song, Kai };  // 宋体, 楷体

struct Font {
  FontFace face = FontFace::Song;
  double points = 9;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };

struct Control {
  std::string name;
  int index = -1;  // -1: not part of a row
  ControlKind kind = ControlKind::Label;
  std::string text;
  bool visible = true;
  std::string picture;                // picture key, "" = none
  std::optional<uint32_t> color;      // 0xRRGGBB; nullopt = normal text colour
  std::optional<uint32_t> background; // label background; nullopt = transparent
  int left = 0, top = 0, width = 0, height = 0;  // twips
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;            // lines, twips
  Font font;
  Align align = Align::Left;
  int maxLength = 0;                   // text box; 0 = no limit
  std::vector<std::string> rows;       // list box
  int selectedRow = -1;                // list box
  bool selected = false;               // option button / chosen picture
  // A double-click has a meaning of its own here (wear, place on the bench,
  // choose a title); on every other control it is the second of two clicks.
  bool ownDoubleClick = false;
  std::string key() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
  bool operator==(const Control&) const = default;
};

enum class MouseKind { Click, DblClick, Press, Release };
enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
  MouseKind kind = MouseKind::Click;
  MouseButton button = MouseButton::Left;
  int x = 0, y = 0;  // twips inside the control
};

// Buttons act on a click of the left mouse button only; presses answer
// any button.
inline bool isLeftClick(const MouseEvent& e) { return e.kind == MouseKind::Click && e.button == MouseButton::Left; }
// Screens that close on the right button close as it goes down.
inline bool isRightPress(const MouseEvent& e) { return e.kind == MouseKind::Press && e.button == MouseButton::Right; }

struct Timer {
  std::string name;
  int intervalMs = 0;
  bool running = false;
};

// A control of `kind` on a rectangle in twips; index -1 for a single control.
Control makeControl(const std::string& name, int index, ControlKind kind, int left, int top, int width, int height);
// A picture (or picture button) showing picture key `key`.
Control makePicture(const std::string& name, int index, const std::string& key, int left, int top, int width,
                    int height);
// How a label draws its text; no colour is the normal text colour.
struct LabelStyle {
  std::optional<uint32_t> colour;
  Font font{};
  Align align = Align::Left;
};
// A label showing `text`.
Control makeLabel(const std::string& name, const std::string& text, int left, int top, int width, int height,
                  const LabelStyle& style = {});

// The control that stands for a screen's own background in events.
inline const std::string BACKGROUND = "background";

class Screen {
 public:
  explicit Screen(std::string name) : name_(std::move(name)) {}
  // A screen of the game: its name, caption and timers from the table.
  explicit Screen(ScreenId id);
  virtual ~Screen() = default;

  const std::string& name() const { return name_; }

  std::string caption;
  bool visible = false;
  // Window rectangle in twips: left/top of the window, client width/height.
  int left = 0, top = 0, width = 0, height = 0;
  bool fixedGeometry = true;     // snaps back when resized in the normal state
  std::string background;        // picture key of the background

  std::vector<Control> controls; // in drawing order, later ones on top
  std::vector<Timer> timers;
  // This screen's selection frame (Line1..Line4) is drawn.
  bool framed = false;

  // Width and height back to the table's (a screen of the game only).
  void restoreSize();

  Control& add(Control c);
  Control* find(const std::string& name, int index = -1);
  const Control* find(const std::string& name, int index = -1) const;
  // Control lookup that must succeed (the screen built it).
  Control& at(const std::string& name, int index = -1);
  Timer* timer(const std::string& name);

  // Handlers; the Game calls them only while the screen may take input.
  virtual void onMouse(Game&, const std::string& /*control*/, int /*index*/, const MouseEvent&) {}
  virtual void onTick(Game&, const std::string& /*timer*/) {}
  // The window's own close box.
  virtual void onCloseBox(Game&) {}
  // Brings the controls that follow from GameState up to date before a
  // redraw.
  virtual void sync(Game&) {}

 private:
  std::string name_;
};

// Adds the four hidden lines Line1..Line4 of a selection frame.
void addFrameLines(Screen& s, uint32_t colour);
// Frame of four lines drawn around a rectangle (Line1 top, Line2 left,
// Line3 bottom, Line4 right), all made visible.
void drawFrame(Screen& s, const Control& around);
void hideFrame(Screen& s);

}  // namespace zxj
