#include "items/Inventory.h"

#include "Game.h"

namespace zxj {

void selectSlot(Game&, Screen&, int) {}
void wearItem(Game&, int) {}
void takeOffItem(Game&, int) {}
void discardItem(Game&, Screen&) {}

}  // namespace zxj
