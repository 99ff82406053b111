#include "crafting/Synthesis.h"

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/Random.h"

namespace zxj {

namespace {
constexpr int SYNTH_STAMINA = 20;

// Success of joining two gems of level L: always up to 6, then one draw.
bool synthesisSucceeds(Random& r, int level) {
  if (level <= 6) return true;
  if (level <= 11) return r.draw(2) == 1;
  if (level <= 16) return r.draw(4) == 1;
  return r.draw(6) == 1;
}
}  // namespace

BenchMessage synthesiseGems(GameState& s, Random& r) {
  if (!s.benchSlot1 || !s.benchSlot2) return "材料不全！";
  const Item &a = *s.benchSlot1, &b = *s.benchSlot2;
  const bool alike = a.kind == b.kind && a.element == b.element && a.level == b.level;
  if (!alike || !isGemKind(a.kind)) return "这样不能合成的哦！";
  return synthesiseGem(s, r, a);
}

BenchMessage synthesiseGem(GameState& s, Random& r, Item gem) {
  if (!isGemKind(gem.kind)) return "这样不能合成的哦！";
  const int level = gem.level;
  // The top level cannot grow: refused before the gems or stamina are spent.
  if (level >= MAX_GEM_LEVEL) return "无法合成更高级的宝石了！";
  if (s.stamina < SYNTH_STAMINA) return "体力不支，无法合成！";
  // Both gems came out of the bag, so a slot is free; should a damaged
  // record leave none, nothing is spent.
  if (firstFreeSlot(s) == 0) return "行囊已满，无法合成！";
  if (!addTo(s.stamina, -SYNTH_STAMINA)) return std::nullopt;
  showStamina(s);
  s.benchSlot1.reset();
  s.benchSlot2.reset();

  // One gem comes back: a level higher, or as it was when the join fails.
  const bool joined = synthesisSucceeds(r, level);
  s.inventory.set(firstFreeSlot(s), Item{.kind = gem.kind, .element = gem.element, .level = joined ? level + 1 : level});
  return joined ? "合成成功！" : "合成失败，损失了一块宝石！";
}

}  // namespace zxj
