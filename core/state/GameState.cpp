/*
 * Small queries and display helpers over GameState that walk its fixed slot arrays.
 */
#include "state/GameState.h"

namespace zxj {

bool anythingWorn(const GameState& s) {
  for (const auto& e : s.equipment)
    if (!e.isEmpty()) return true;
  return false;
}

int firstFreeSlot(const GameState& s) {
  // A slot counts as free when its BagSlot tests false; 0 means the bag is full.
  for (int i = 1; i <= INVENTORY_SLOTS; ++i)
    if (const BagSlot* b = s.inventory.at(i); b && !*b) return i;
  return 0;
}

bool pendingAttributeChange(const GameState& s) {
  for (bool raised : s.attributeRaised)
    if (raised) return true;
  return false;
}

void showStamina(GameState& s) { s.shownStamina = s.stamina; }
void showMoney(GameState& s) { s.moneyShownBare = false; }

}  // namespace zxj
