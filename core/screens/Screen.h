#pragma once
// The plain model of a window: its controls (text, visibility, picture,
// colour, position in twips) and the timers it owns. Views draw a Screen and
// forward mouse events to the Game; every decision is taken here in core.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "layout/Picture.h"
#include "screens/Context.h"
#include "screens/Requests.h"
#include "screens/ScreenTable.h"

namespace zxj {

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

// Which control of its screen a control is. Each screen numbers its own
// controls with an enum of its own whose values start at FIRST_OWN_CONTROL;
// the values below it are the controls several screens share.
using ControlId = uint16_t;
enum class SharedControl : ControlId {
  Background,   // the screen's own background
  FrameTop,     // Line1..Line4: the selection frame
  FrameLeft,
  FrameBottom,
  FrameRight,
  Bag,          // playergoods(1..24)
  PanelBack,    // backpic: the description panel's plate
  PanelIcon,    // sx_good: its item picture
  PanelLine,    // sxshow(0..10): its lines
  Worn,         // ongoods(1..6): the worn items of the main window
};
inline constexpr ControlId FIRST_OWN_CONTROL = 16;
// A control that no screen table names (a view test's own screen).
inline constexpr ControlId UNNAMED_CONTROL = 0xFFFF;

template <class E>
constexpr ControlId controlId(E e) {
  return static_cast<ControlId>(e);
}
constexpr bool operator==(ControlId id, SharedControl s) { return id == controlId(s); }

// One row of a screen's table of control names: the names are how the
// replay driver, the dumps and the views speak of a control.
struct ControlName {
  ControlId id;
  std::string_view name;
  template <class E>
  constexpr ControlName(E e, std::string_view n) : id(controlId(e)), name(n) {}
};

struct Control {
  std::string name;
  ControlId id = UNNAMED_CONTROL;  // from the screen's table when added
  int index = -1;  // -1: not part of a row
  ControlKind kind = ControlKind::Label;
  std::string text;
  bool visible = true;
  Picture picture;                    // none: no picture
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
  // The background sinks a well under this slot (a forge-glow ring for the
  // bench's); text boxes and lists get theirs by their kind.
  enum class Well : uint8_t { None, Slot, Forge } well = Well::None;
  std::string key() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
  bool operator==(const Control&) const = default;
};

// A control that may hold the keyboard focus: its identity and index.
struct FocusSpot {
  ControlId id = UNNAMED_CONTROL;
  int index = -1;
  bool operator==(const FocusSpot&) const = default;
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
  TimerId id{};
};

// A control of `kind` on a rectangle in twips; index -1 for a single control.
Control makeControl(const std::string& name, int index, ControlKind kind, int left, int top, int width, int height);
// A picture (or picture button) showing `picture`.
Control makePicture(const std::string& name, int index, Picture picture, int left, int top, int width, int height);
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
  // A screen of the game: its name, caption and timers from the table;
  // `names` names its own controls (the shared ones are known to all).
  explicit Screen(ScreenId id, std::span<const ControlName> names = {});
  virtual ~Screen() = default;

  const std::string& name() const { return name_; }
  // Which screen of the game this is; nullopt for a screen built by name
  // (a view test's own).
  std::optional<ScreenId> id() const { return id_; }

  std::string caption;
  bool visible = false;
  // Window rectangle in twips: left/top of the window, client width/height.
  int left = 0, top = 0, width = 0, height = 0;
  bool fixedGeometry = true;     // snaps back when resized in the normal state
  Picture background;            // the screen's background picture

  std::vector<Control> controls; // in drawing order, later ones on top
  std::vector<Timer> timers;
  // This screen's selection frame (Line1..Line4) is drawn.
  bool framed = false;
  // The control the keyboard acts on; set when the screen opens.
  std::optional<FocusSpot> focus;

  // Width and height back to the table's (a screen of the game only).
  void restoreSize();

  // Adds a control; a screen of the game knows it by its table (a name
  // missing from the table is a fault of the screen and throws).
  Control& add(Control c);
  // By name: for the driver, the dumps and the views.
  Control* find(std::string_view name, int index = -1);
  const Control* find(std::string_view name, int index = -1) const;
  // By identity: for the screen's own rules.
  Control* find(ControlId id, int index = -1);
  const Control* find(ControlId id, int index = -1) const;
  template <class E>
    requires std::is_enum_v<E>
  Control* find(E id, int index = -1) {
    return find(controlId(id), index);
  }
  template <class E>
    requires std::is_enum_v<E>
  const Control* find(E id, int index = -1) const {
    return find(controlId(id), index);
  }
  // Control lookup that must succeed (the screen built it); throws
  // std::logic_error otherwise.
  Control& at(ControlId id, int index = -1);
  Control& at(std::string_view name, int index = -1);
  template <class E>
    requires std::is_enum_v<E>
  Control& at(E id, int index = -1) {
    return at(controlId(id), index);
  }
  Timer* timer(TimerId id);
  Timer* timer(std::string_view name);
  // The identity a name has on this screen; nullopt when it has none.
  std::optional<ControlId> idOf(std::string_view name) const;
  // The name of an identity on this screen; "" when it has none.
  std::string_view nameOf(ControlId id) const;

  // Handlers; the Game calls them only while the screen may take input,
  // and carries out what they return.
  virtual Requests onMouse(Context&, ControlId /*control*/, int /*index*/, const MouseEvent&) { return {}; }
  virtual Requests onTick(Context&, TimerId) { return {}; }
  // The window's own close box.
  virtual Requests onCloseBox(Context&) { return {}; }
  // The screen is about to show, opened from `from`; `fresh` when it has
  // just been created.
  virtual void onOpen(Context&, ScreenId /*from*/, bool /*fresh*/) {}
  // Brings the controls that follow from GameState up to date before a
  // redraw.
  virtual void sync(Context&) {}

 private:
  std::string name_;
  std::optional<ScreenId> id_;
  std::span<const ControlName> names_;
};

// Adds the four hidden lines Line1..Line4 of a selection frame.
void addFrameLines(Screen& s, uint32_t colour);
// Frame of four lines drawn around a rectangle (Line1 top, Line2 left,
// Line3 bottom, Line4 right), all made visible.
void drawFrame(Screen& s, const Control& around);
void hideFrame(Screen& s);

}  // namespace zxj
