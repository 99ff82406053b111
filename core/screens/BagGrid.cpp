#include "screens/BagGrid.h"

#include "items/Inventory.h"
#include "items/ItemCatalogue.h"

namespace zxj {

void addBagGrid(Screen& s, const BagLayout& layout) {
  constexpr int SLOT = 750;
  for (int k = 1; k <= INVENTORY_SLOTS; ++k) {
    Control c = makePicture("playergoods", k, Picture::emptySlot(), layout.columnLefts[(k - 1) % 8],
                            layout.rowTops[(k - 1) / 8], SLOT, SLOT);
    c.ownDoubleClick = true;  // wears an item, or lays it on the bench
    c.well = Control::Well::Slot;
    s.add(c);
  }
}

void showBag(Screen& s, const GameState& st) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    if (Control* c = s.find(SharedControl::Bag, i)) {
      const BagSlot* item = st.inventory.at(i);
      c->picture = item && *item ? Picture::item((*item)->kind) : Picture::emptySlot();
    }
  }
}

bool bagEvent(Context& g, Screen& view, PanelVariant v, int i, const MouseEvent& e) {
  const bool left = e.button == MouseButton::Left;
  switch (e.kind) {
    case MouseKind::Click:
      if (left && selectSlot(g.state(), i))
        if (const Control* pic = view.find(SharedControl::Bag, i)) drawFrame(view, *pic);
      return false;
    case MouseKind::DblClick: return left;
    case MouseKind::Press: pressItem(g, view, v, i, e); return false;
    case MouseKind::Release: releaseItem(view); return false;
  }
  return false;
}

void BagScreen::sync(Context& g) { showBag(*this, g.state()); }

void discardFramed(Context& g, Screen& view) {
  GameState& s = g.state();
  // Only the item the player sees framed goes: wearing an item or laying it
  // on the bench hides the frame, and the slot may hold something else then.
  if (s.selectedSlot == 0 || !view.framed) return;
  discardSelected(s);
  hideFrame(view);
}

}  // namespace zxj
