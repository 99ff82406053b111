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
  if (s.benchSlot1.empty() || s.benchSlot2.empty()) return "材料不全！";
  const std::string head = mid(s.benchSlot1, 1, 5);
  if (head != mid(s.benchSlot2, 1, 5) || !isGemKind(itemKind(s.benchSlot1))) return "这样不能合成的哦！";
  return synthesiseGem(s, r, head);
}

BenchMessage synthesiseGem(GameState& s, Random& r, const std::string& gemHead) {
  const bool digits = gemHead.size() == 5 && gemHead.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || !isGemKind(readField(gemHead, KIND))) return "这样不能合成的哦！";
  const int level = readField(gemHead, LEVEL);
  // The top level cannot grow: refused before the gems or stamina are spent.
  if (level >= MAX_GEM_LEVEL) return "无法合成更高级的宝石了！";
  if (s.stamina < SYNTH_STAMINA) return "体力不支，无法合成！";
  // Both gems came out of the bag, so a slot is free; should a damaged
  // record leave none, nothing is spent.
  if (firstFreeSlot(s) == 0) return "行囊已满，无法合成！";
  if (!addTo(s.stamina, -SYNTH_STAMINA)) return std::nullopt;
  showStamina(s);
  s.benchSlot1.clear();
  s.benchSlot2.clear();

  std::string gem;
  std::string message;
  if (synthesisSucceeds(r, level)) {
    message = "合成成功！";
    gem = mid(gemHead, 1, 3) + zeroPad(level + 1, 2);
  } else {
    message = "合成失败，损失了一块宝石！";
    gem = mid(gemHead, 1, 5);
  }
  gem += repeatText("0", 64);
  s.inventory.set(firstFreeSlot(s), gem);
  return message;
}

}  // namespace zxj
