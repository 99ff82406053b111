/*
 * Selects a non-empty bag slot and discards the selected slot, resetting the selection to 0.
 */
#include "items/Inventory.h"

namespace zxj {

bool selectSlot(GameState& s, int i) {
  const BagSlot* item = s.inventory.at(i);
  if (!item || !*item) return false;
  s.selectedSlot = static_cast<int16_t>(i);
  return true;
}

void discardSelected(GameState& s) {
  s.inventory.set(s.selectedSlot, BagSlot());
  s.selectedSlot = 0;
}

}  // namespace zxj
