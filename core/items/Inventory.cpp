#include "items/Inventory.h"

namespace zxj {

bool selectSlot(GameState& s, int i) {
  const std::string* item = s.inventory.at(i);
  if (!item || item->empty()) return false;
  s.selectedSlot = static_cast<int16_t>(i);
  return true;
}

void discardSelected(GameState& s) {
  s.inventory.set(s.selectedSlot, std::string());
  s.selectedSlot = 0;
}

}  // namespace zxj
