#pragma once
// Where the item description panel and its parts lie: a pure function of
// the pressed picture, the pointer, the window's client size and the item.
#include <array>
#include <string>

#include "state/Item.h"

namespace zxj {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

// The background, 3405 × 2370 twips, and the icon, 750 × 750.
constexpr int PANEL_WIDTH = 3405, PANEL_HEIGHT = 2370, PANEL_ICON = 750;
constexpr int PANEL_LINES = 11;  // sxshow(0..10)

// A press on an item picture, all in twips of the window's client area.
struct PanelPress {
  Rect picture;                  // the pressed picture
  int x = 0, y = 0;              // the pointer inside it
  bool bottomAtPointer = false;  // bag slots 9..24: the panel ends at the pointer
  int clientWidth = 0, clientHeight = 0;
};

struct PanelGeometry {
  Rect background, icon;
  std::array<Rect, PANEL_LINES> lines;  // sxshow(0..10)
  int linesShown = 0;                   // lines 0 .. linesShown-1 are visible
};

// The panel for `item` shown by press `p`: its left 150 twips right of the
// pointer, its top 3000 or its bottom at the pointer; moved left or up just
// enough to stay whole inside the client area.
PanelGeometry panelGeometry(const PanelPress& p, const Item& item);

// The same panel with its background's top left corner at (left, top).
PanelGeometry panelAt(int left, int top, const Item& item);

}  // namespace zxj
