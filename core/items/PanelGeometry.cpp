#include "items/PanelGeometry.h"

#include <algorithm>

#include "items/ItemCatalogue.h"

namespace zxj {

namespace {

// Bag slots 1..8 and worn items show the panel at this height.
constexpr int FIXED_TOP = 3000;
constexpr int POINTER_GAP = 150;
// Offsets inside the panel.
constexpr int ICON_LEFT = 240, ICON_TOP = 120;
constexpr int NAME_LEFT = 150, NAME_TOP = 960, NAME_HEIGHT = 300;
constexpr int ROW = 240;                      // one line of 10.5 point text
constexpr int LEVEL_TOP = 1560;               // line 1: two rows beside line 8 and 9
constexpr int COLUMN_LEFT = 1320;             // lines 2..9
constexpr int LINE2_TOP = 120;
constexpr int MARGIN = 60;                    // kept clear of the left and right borders

// Moves [start, start + size) inside [0, limit) by as little as it takes.
int keepInside(int start, int size, int limit) { return std::max(0, std::min(start, limit - size)); }

}  // namespace

PanelGeometry panelAt(int left, int top, const Item& item) {
  PanelGeometry g;
  g.background = {left, top, PANEL_WIDTH, PANEL_HEIGHT};
  g.icon = {left + ICON_LEFT, top + ICON_TOP, PANEL_ICON, PANEL_ICON};
  // The name stops where the column of lines 2..9 begins.
  g.lines[0] = {left + NAME_LEFT, top + NAME_TOP, COLUMN_LEFT - NAME_LEFT, NAME_HEIGHT};
  // "等级 150 五行 火" in two rows, left of lines 8 and 9.
  g.lines[1] = {left + ICON_LEFT, top + LEVEL_TOP, COLUMN_LEFT - ICON_LEFT, 2 * ROW};
  for (int i = 2; i <= 9; ++i)
    g.lines[i] = {left + COLUMN_LEFT, top + LINE2_TOP + ROW * (i - 2), PANEL_WIDTH - COLUMN_LEFT - MARGIN, ROW};
  // The maker: one row under line 9, across the whole panel so that an
  // eight-character name fits.
  g.lines[10] = {left + MARGIN, g.lines[9].bottom(), PANEL_WIDTH - 2 * MARGIN, ROW};
  // Line 10, the maker, belongs to equipment only.
  g.linesShown = isEquipmentKind(item.kind) ? PANEL_LINES : PANEL_LINES - 1;
  return g;
}

PanelGeometry panelGeometry(const PanelPress& p, const Item& item) {
  const int left = p.picture.left + p.x + POINTER_GAP;
  const int top = p.bottomAtPointer ? p.picture.top + p.y - PANEL_HEIGHT : FIXED_TOP;
  return panelAt(keepInside(left, PANEL_WIDTH, p.clientWidth), keepInside(top, PANEL_HEIGHT, p.clientHeight), item);
}

}  // namespace zxj
