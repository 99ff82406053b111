#include "outfit/Wearing.h"

#include "character/Animation.h"
#include "character/Stats.h"
#include "items/ItemCatalogue.h"

namespace zxj {

ItemMove wearItem(GameState& s, int i) {
  ItemMove out;
  // Points added but not committed would be lost in the recompute.
  if (pendingAttributeChange(s)) {
    out.message = "请更改属性后再穿装备！";
    return out;
  }
  BagSlot* item = s.inventory.at(i);
  if (!item || !*item) return out;

  const int slot = equipmentSlotOf((*item)->kind);
  if (WornSlot* worn = s.equipment.at(slot)) {
    // The old piece, if any, lands where the new one was.
    const BagSlot old = worn->takenOff();
    *worn = **item;
    *item = old;
    if (slot == WEAPON) out.animation = chooseAnimation(s, s.characterName + "1");
  }
  // Books, iron and gems move nothing but still refresh the window.
  recomputeStats(s, s.sect);
  out.moved = true;
  return out;
}

ItemMove takeOffItem(GameState& st, int j) {
  ItemMove out;
  WornSlot* worn = st.equipment.at(j);
  if (!worn || worn->isEmpty()) return out;
  const int free = firstFreeSlot(st);
  if (free == 0) {
    out.message = "身上已经满了，无法卸下装备！";
    return out;
  }
  st.inventory.set(free, worn->takenOff());
  *worn = WornSlot::empty();
  recomputeStats(st, st.sect);
  if (j == WEAPON) out.animation = chooseAnimation(st, st.characterName + "0");
  out.moved = true;
  return out;
}

}  // namespace zxj
