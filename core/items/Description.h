#pragma once
// What the item description panel says about an item, line by line.
#include <array>
#include <optional>
#include <string>

#include "items/PanelGeometry.h"
#include "state/Item.h"

namespace zxj {

// Lines 0..10 of the panel; nullopt where a line keeps the text it had (a
// code outside its table).
using PanelTexts = std::array<std::optional<std::string>, PANEL_LINES>;

// The texts for `item`, `maker` being the player's name. `shopSpelling`:
// the shop writes effect 03 as 无极别限制.
PanelTexts describeItem(const Item& item, bool shopSpelling, const std::string& maker);

}  // namespace zxj
