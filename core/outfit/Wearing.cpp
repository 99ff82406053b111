#include "outfit/Wearing.h"

#include "character/Animation.h"
#include "character/Stats.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

namespace zxj {

ItemMove wearItem(GameState& s, int i) {
  ItemMove out;
  // Points added but not committed would be lost in the recompute.
  if (pendingAttributeChange(s)) {
    out.message = "请更改属性后再穿装备！";
    return out;
  }
  std::string* item = s.inventory.at(i);
  if (!item || item->empty()) return out;

  const int slot = equipmentSlotOf(itemKind(*item));
  if (std::string* worn = s.equipment.at(slot)) {
    if (*worn == EMPTY_EQUIPMENT) {
      *worn = *item;
      item->clear();
    } else {
      std::swap(*worn, *item);  // the old piece lands where the new one was
    }
    if (slot == WEAPON) out.animation = chooseAnimation(s, s.characterName + "1");
  }
  // Books, iron and gems move nothing but still refresh the window.
  recomputeStats(s, s.sect);
  out.moved = true;
  return out;
}

ItemMove takeOffItem(GameState& st, int j) {
  ItemMove out;
  std::string* worn = st.equipment.at(j);
  if (!worn || *worn == EMPTY_EQUIPMENT) return out;
  const int free = firstFreeSlot(st);
  if (free == 0) {
    out.message = "身上已经满了，无法卸下装备！";
    return out;
  }
  st.inventory.set(free, *worn);
  *worn = EMPTY_EQUIPMENT;
  recomputeStats(st, st.sect);
  if (j == WEAPON) out.animation = chooseAnimation(st, st.characterName + "0");
  out.moved = true;
  return out;
}

}  // namespace zxj
