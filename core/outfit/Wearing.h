#pragma once
// Wearing and taking off: they move an item between the bag and the worn
// slots, then recompute the statistics and, for the weapon, the figure.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

// What wearing or taking off did.
struct ItemMove {
  std::string message;                   // to show; "" for none
  bool moved = false;                    // the bag or the worn items changed
  std::optional<std::string> animation;  // the new animation file, when the weapon changed
};
// Double-click on bag slot i of the main window.
ItemMove wearItem(GameState& s, int i);
// Double-click on worn slot j (1..6) of the main window.
ItemMove takeOffItem(GameState& s, int j);
}  // namespace zxj
