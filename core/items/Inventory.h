#pragma once
// Selecting, wearing, taking off and discarding bag items; shared by the
// main window, the shop and the crafting bench.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

// A click on bag slot i: true (and selectedSlot = i) when it holds an item.
bool selectSlot(GameState& s, int i);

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
// The discard button: empties the selected bag slot.
void discardSelected(GameState& s);

}  // namespace zxj
