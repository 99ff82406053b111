#include "crafting/Bench.h"

#include "items/ItemCatalogue.h"

namespace zxj {

const std::string GEM_NAMES_TEXT = "   月亮石光芒石黑宝石舍利子神秘石红玛瑙太阳石";

std::string gemNameOfDigit(int d) {
  if (d < 0) return {};
  return mid(GEM_NAMES_TEXT, static_cast<std::size_t>(3 * d + 1), 3);
}

void clearBench(GameState& s) {
  s.benchSlot1.reset();
  s.benchSlot2.reset();
  s.selectedSlot = 0;
}

Placed placeOnBench(GameState& s, int index) {
  Placed out;
  if (s.benchSlot1 && s.benchSlot2) return out;
  BagSlot& target = s.benchSlot1 ? s.benchSlot2 : s.benchSlot1;
  const BagSlot item = s.inventory.get(index, BagSlot());
  if (!item) return out;

  target = item;
  if (isEquipmentKind(item->kind) && (item->gemKind1 != 0 || item->gemKind2 != 0))
    out.message = "该武器装备已经打了:" + gemNameOfDigit(item->gemKind1) + "  " + gemNameOfDigit(item->gemKind2);
  s.inventory.set(index, BagSlot());
  // The selection must not follow the item: a discard would empty the slot
  // it left, whatever lands there next.
  if (s.selectedSlot == index) s.selectedSlot = 0;
  out.placed = true;
  return out;
}

namespace {
// Puts a bench item back into the first free bag slot; an item that finds
// no room stays on the bench rather than vanish.
void returnSlot(GameState& s, BagSlot& slot) {
  if (!slot) return;
  int free = firstFreeSlot(s);
  if (free == 0) return;
  s.inventory.set(free, slot);
  slot.reset();
}
}  // namespace

void returnFromBench(GameState& s, int n) {
  if (n == 1) returnSlot(s, s.benchSlot1);
  if (n == 2) returnSlot(s, s.benchSlot2);
}

void returnBenchItems(GameState& s) {
  returnSlot(s, s.benchSlot1);
  returnSlot(s, s.benchSlot2);
}

}  // namespace zxj
