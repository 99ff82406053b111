#pragma once
// Selecting and discarding bag items; shared by the main window, the shop
// and the crafting bench.
#include "state/GameState.h"

namespace zxj {

// A click on bag slot i: true (and selectedSlot = i) when it holds an item.
bool selectSlot(GameState& s, int i);

// The discard button: empties the selected bag slot.
void discardSelected(GameState& s);

}  // namespace zxj
