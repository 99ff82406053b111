#include "items/Inventory.h"

#include "Game.h"
#include "character/Animation.h"
#include "character/Stats.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

namespace zxj {

namespace {
bool frameShown(const Screen& view) {
  const Control* line = view.find("Line1");
  return line && line->visible;
}
}  // namespace

void selectSlot(Game& g, Screen& view, int i) {
  const std::string* item = g.state().inventory.at(i);
  if (!item || item->empty()) return;
  if (const Control* pic = view.find("playergoods", i)) drawFrame(view, *pic);
  g.state().selectedSlot = static_cast<int16_t>(i);
}

void wearItem(Game& g, int i) {
  GameState& s = g.state();
  // Points added but not committed would be lost in the recompute.
  if (pendingAttributeChange(s)) {
    g.inform("请更改属性后再穿装备！");
    return;
  }
  std::string* item = s.inventory.at(i);
  if (!item || item->empty()) return;

  const int slot = equipmentSlotOf(itemKind(*item));
  if (std::string* worn = s.equipment.at(slot)) {
    if (*worn == EMPTY_EQUIPMENT) {
      *worn = *item;
      item->clear();
    } else {
      std::swap(*worn, *item);  // the old piece lands where the new one was
    }
    if (slot == WEAPON) chooseAnimation(g, s.characterName + "1");
  }
  // Books, iron and gems move nothing but still refresh the window.
  recomputeStats(s, s.sect);
  if (Screen* main = g.screen(ScreenId::Main)) hideFrame(*main);
  g.refreshItemIcons();
}

void takeOffItem(Game& g, int s) {
  GameState& st = g.state();
  std::string* worn = st.equipment.at(s);
  if (!worn || *worn == EMPTY_EQUIPMENT) return;
  const int j = firstFreeSlot(st);
  if (j == 0) {
    g.inform("身上已经满了，无法卸下装备！");
    return;
  }
  st.inventory.set(j, *worn);
  *worn = EMPTY_EQUIPMENT;
  g.refreshItemIcons();
  recomputeStats(st, st.sect);
  if (s == WEAPON) chooseAnimation(g, st.characterName + "0");
}

void discardItem(Game& g, Screen& view) {
  GameState& s = g.state();
  // Only the item the player sees framed goes: wearing an item or laying it
  // on the bench hides the frame, and the slot may hold something else then.
  if (s.selectedSlot == 0 || !frameShown(view)) return;
  s.inventory.set(s.selectedSlot, std::string());
  s.selectedSlot = 0;
  hideFrame(view);
  g.refreshItemIcons();
}

void bagPictureEvent(Game& g, Screen& view, PanelVariant v, int i, const MouseEvent& e,
                     void (*onDoubleClick)(Game&, int)) {
  const bool left = e.button == MouseButton::Left;
  switch (e.kind) {
    case MouseKind::Click:
      if (left) selectSlot(g, view, i);
      break;
    case MouseKind::DblClick:
      if (left && onDoubleClick) onDoubleClick(g, i);
      break;
    case MouseKind::Press: pressItem(g, view, v, i, e); break;
    case MouseKind::Release: releaseItem(view); break;
  }
}

}  // namespace zxj
