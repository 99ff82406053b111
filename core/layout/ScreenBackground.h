#pragma once
// What a screen's background picture shows of the screen: the kind of
// backdrop, the banner, the wells sunk under its slots and lists, and the
// ornament of its own. The game builds one per screen from the screen's
// layout; the painter draws from it and knows no screen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zxj {

enum class Backdrop : uint8_t {
  Start,  // the start screen's landscape
  Main,   // the main window's panels
  Modal,  // the lacquered frame every other screen shares
};

enum class Ornament : uint8_t {
  None,
  LuckyWheel,   // the hexagon of sockets around the start button
  FigureFloor,  // the lit floor the chosen figure stands on
};

// A sunken well under a control, in twips.
struct Well {
  enum class Kind : uint8_t {
    Slot,   // an item, slot or portrait picture
    Box,    // a text box, text area or list
    Forge,  // a bench slot: a slot with a forge-glow ring
  };
  int left = 0, top = 0, width = 0, height = 0;
  Kind kind = Kind::Slot;
  bool operator==(const Well&) const = default;
};

// Where the chosen figure stands, in twips: centred in the frame from
// `frameLeft`, `frameWidth` wide, its feet on the line `floor`.
struct FigureStand {
  int frameLeft = 0, frameWidth = 0, floor = 0;
  bool operator==(const FigureStand&) const = default;
};

// A rectangle in twips.
struct Area {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Area&) const = default;
};

// A place on the main window's panels with the caption the player reads it
// by ("" for none).
struct Captioned {
  Area area;
  std::string caption;
  bool operator==(const Captioned&) const = default;
};

// What the main window's panels frame, each under the control it belongs
// to, so that a control that moves takes its well along.
struct MainPanels {
  Area portrait, figure;  // gold-framed wells
  Area money;             // the money box; 金钱 stands left of it
  std::vector<Captioned> worn;  // the worn slots in slot order, each with its faint caption
  std::vector<Area> bag;        // the bag slots, row by row
  // Wells under labels, each with its caption left of it: the label's left,
  // top and height, a width of the well's own.
  std::vector<Captioned> nameBlock;   // level, title, sect, name and the fixed texts
  std::vector<Captioned> vitals;      // bars, in the order 气血 魔法 愤怒 活力 体力
  std::vector<Captioned> statistics;  // statistics, attributes, free points
  std::vector<Area> pointSockets;     // behind the + and − buttons
  Area credit;                        // the plate under the credit line
  bool operator==(const MainPanels&) const = default;
};

struct ScreenBackground {
  std::string screen;  // the screen's name; it also seeds the lacquer's grain
  Backdrop backdrop = Backdrop::Modal;
  std::string banner;           // "" for none
  bool bannerOnPlaque = false;  // on a plaque beside the text, not in a bar
  int width = 0, height = 0;    // client size in twips; 0 when unknown
  // The top of the highest control (close marks and lines aside), in twips:
  // the title bar fits above it.
  std::optional<int> highestTop;
  std::vector<Well> wells;  // in drawing order
  Ornament ornament = Ornament::None;
  FigureStand stand;  // the lit floor's place, with Ornament::FigureFloor
  MainPanels panels;  // with Backdrop::Main
  bool operator==(const ScreenBackground&) const = default;
};

// The background of the screen called `screen`; nullopt for a name that is
// no screen of the game.
std::optional<ScreenBackground> screenBackground(std::string_view screen);

}  // namespace zxj
