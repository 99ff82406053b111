#include "crafting/Bench.h"

#include "Game.h"
#include "items/Description.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "screens/BenchScreen.h"

namespace zxj {

const std::string GEM_NAMES_TEXT = "   月亮石光芒石黑宝石舍利子神秘石红玛瑙太阳石";

std::string gemNameOfDigit(int d) {
  if (d < 0) return {};
  return mid(GEM_NAMES_TEXT, static_cast<std::size_t>(3 * d + 1), 3);
}

Screen& benchScreen(Game& g) { return g.ensure(ScreenId::Bench); }

void setBenchMessage(Game& g, const std::string& text) {
  if (Control* c = benchScreen(g).find("hc_ms")) c->text = text;
}

void showBenchSlots(Game& g) {
  Screen& b = benchScreen(g);
  const std::string* items[] = {&g.state().benchSlot1, &g.state().benchSlot2};
  for (int n = 1; n <= 2; ++n) {
    Control* c = b.find("hcgood" + std::to_string(n));
    if (!c) continue;
    const std::string& item = *items[n - 1];
    c->visible = !item.empty();
    if (c->visible) c->picture = itemIconKey(itemKind(item));
  }
}

void hideSelectionFrame(Game& g) { hideFrame(benchScreen(g)); }

void openBench(Game& g) {
  GameState& s = g.state();
  Screen& b = benchScreen(g);
  s.benchSlot1.clear();
  s.benchSlot2.clear();
  showBenchSlots(g);
  setBenchMessage(g, "");
  hideSelectionFrame(g);
  releaseItem(b);
  s.selectedSlot = 0;
  b.width = BenchScreen::WIDTH;
  b.height = BenchScreen::HEIGHT;
  g.refreshItemIcons();
  g.show(ScreenId::Bench, true);
}

void placeOnBench(Game& g, int index) {
  GameState& s = g.state();
  setBenchMessage(g, "");
  if (!s.benchSlot1.empty() && !s.benchSlot2.empty()) return;
  std::string& target = s.benchSlot1.empty() ? s.benchSlot1 : s.benchSlot2;
  const std::string item = s.inventory.get(index, "");
  if (item.empty()) return;

  target = item;
  if (isEquipmentKind(itemKind(item))) {
    int k1 = readField(item, GEM_KIND1), k2 = readField(item, GEM_KIND2);
    if (k1 != 0 || k2 != 0)
      setBenchMessage(g, "该武器装备已经打了:" + gemNameOfDigit(k1) + "  " + gemNameOfDigit(k2));
  }
  s.inventory.set(index, "");
  showBenchSlots(g);
  // The selection must not follow the item: a discard would empty the slot
  // it left, whatever lands there next.
  if (s.selectedSlot == index) s.selectedSlot = 0;
  g.refreshItemIcons();
  hideSelectionFrame(g);
}

namespace {
// Puts a bench item back into the first free bag slot; an item that finds
// no room stays on the bench rather than vanish.
void returnSlot(Game& g, std::string& slot) {
  if (slot.empty()) return;
  int free = firstFreeSlot(g.state());
  if (free == 0) return;
  g.state().inventory.set(free, slot);
  slot.clear();
}
}  // namespace

void returnFromBench(Game& g, int n) {
  if (n != 1 && n != 2) return;
  setBenchMessage(g, "");
  returnSlot(g, n == 1 ? g.state().benchSlot1 : g.state().benchSlot2);
  showBenchSlots(g);
  g.refreshItemIcons();
}

void closeBench(Game& g) {
  Screen& b = benchScreen(g);
  releaseItem(b);
  g.hide(ScreenId::Bench);
  returnSlot(g, g.state().benchSlot1);
  returnSlot(g, g.state().benchSlot2);
  showBenchSlots(g);
  g.refreshItemIcons();
}

}  // namespace zxj
