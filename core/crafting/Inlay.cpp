/*
 * Sets a gem into a weapon or piece of equipment on the bench. inlayGem first orders the bench so
 * the lower kind is in slot 1; since gems have higher kinds than equipment, slot 1 then holds the
 * item. inlayOrderedBench checks the kinds, the levels, whether the gem suits the item and which
 * gem position is free. applyGem calls inlaidItem, which rewrites a copy: the level goes up by
 * one, the gem digit is recorded, and the gem's amount is added to the field chosen by gemTarget.
 * The result replaces both bench items in the first free bag slot.
 */
#include "crafting/Inlay.h"

#include <utility>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

namespace zxj {

namespace {

// Where gem digit d (1..7) lands on an item of the group; nullopt when the
// group does not take that gem. The bonus goes to the base value that
// already means the gem's statistic, else to that statistic's gem group.
std::optional<ItemField> gemTarget(ItemGroup group, int d) {
  // Example: a gem of digit 3 on a belt goes to gem bonus group 1, 速度; on a weapon it has no
  // target, so gemSuits is false.
  switch (group) {
    case ItemGroup::Weapon:
      if (d == 5) return gemBonusField(2);  // 躲避
      if (d == 6) return VALUE_A;           // 命中
      if (d == 7) return VALUE_B;           // 伤害
      break;
    case ItemGroup::Clothes:
      if (d == 1) return VALUE_A;           // 防御
      if (d == 2) return VALUE_B;           // 气血
      if (d == 4) return gemBonusField(3);  // 灵力
      break;
    case ItemGroup::Belt:
      if (d == 2) return VALUE_A;           // 气血
      if (d == 3) return gemBonusField(1);  // 速度
      if (d == 5) return gemBonusField(2);  // 躲避
      break;
    case ItemGroup::Helmet:
      if (d == 1) return VALUE_A;           // 防御
      if (d == 6) return gemBonusField(4);  // 命中
      if (d == 7) return gemBonusField(5);  // 伤害
      break;
    case ItemGroup::Necklace:
      if (d == 4) return VALUE_A;           // 灵力
      break;
    case ItemGroup::Boots:
      if (d == 3) return gemBonusField(1);  // 速度
      if (d == 5) return gemBonusField(2);  // 躲避
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool gemSuits(int itemKind, int gemDigit) { return gemTarget(itemGroup(itemKind), gemDigit).has_value(); }

std::string gemRefusal(int itemKind) {
  switch (itemGroup(itemKind)) {
    case ItemGroup::Weapon: return "武器上只能打太阳石、红玛瑙或神秘石！";
    case ItemGroup::Clothes: return "衣服上只能打月亮石、光芒石或舍利子！";
    case ItemGroup::Belt: return "腰带上只能打黑宝石、光芒石或神秘石！";
    case ItemGroup::Helmet: return "头盔上只能打月亮石、太阳石或红玛瑙！";
    case ItemGroup::Necklace: return "项链上只能打舍利子！";
    case ItemGroup::Boots: return "靴子上只能打黑宝石或神秘石！";
    default: return "镶嵌是指在武器或装备上打上宝石！";
  }
}

std::optional<Item> inlaidItem(const Item& item, int position, int gemDigit) {
  // An item that encodeItem rejects, or a position other than 1 or 2, gives nullopt before
  // anything is read.
  if (!encodeItem(item) || (position != 1 && position != 2)) return std::nullopt;
  const auto target = gemTarget(itemGroup(item.kind), gemDigit);
  const auto gem = gemInfo(gemDigit);
  if (!target || !gem) return std::nullopt;

  Item out = item;
  // Both sums are made in long long so that writeField decides whether they fit. The first write
  // that fails discards the whole copy.
  const long long level = readField(out, LEVEL) + 1LL;
  const long long value = readField(out, *target) + static_cast<long long>(gem->amount);
  if (!writeField(out, LEVEL, level)) return std::nullopt;
  if (!writeField(out, position == 1 ? GEM_KIND1 : GEM_KIND2, gemDigit)) return std::nullopt;
  if (!writeField(out, *target, value)) return std::nullopt;
  return out;
}

BenchMessage inlayGem(GameState& s) {
  orderBenchForInlay(s);
  return inlayOrderedBench(s);
}

bool orderBenchForInlay(GameState& s) {
  // The slots swap whenever slot 1's kind is not below slot 2's, so equal kinds are exchanged too.
  if (!s.benchSlot1 || !s.benchSlot2 || s.benchSlot1->kind < s.benchSlot2->kind) return false;
  std::swap(s.benchSlot1, s.benchSlot2);
  return true;
}

BenchMessage inlayOrderedBench(GameState& s) {
  if (!s.benchSlot1 || !s.benchSlot2) return "材料不全！";
  const Item& item = *s.benchSlot1;
  const Item& gem = *s.benchSlot2;
  const int kind = item.kind;
  if (!isEquipmentKind(kind) || !isGemKind(gem.kind)) return "镶嵌是指在武器或装备上打上宝石！";
  // The gem's level must be strictly higher: a level-3 gem fits an item of forging level 2 but not
  // one of level 3.
  if (item.level >= gem.level) return "宝石等级应大于武器或装备的锻炼等级！";
  const int d = gem.kind - GEM_KIND_BASE;
  if (!gemSuits(kind, d)) return gemRefusal(kind);
  const int k1 = item.gemKind1, k2 = item.gemKind2;
  int position = 0;
  // A position is taken when it is empty or already holds this same gem digit, so a repeated gem
  // stacks on its own position. Example: gems 5 then 6 on a weapon fill positions 1 and 2, and a
  // later 7 is refused.
  if (k1 == 0 || k1 == d) position = 1;
  else if (k2 == 0 || k2 == d) position = 2;
  else return "武器装备上只能镶嵌两种石头！";
  // A copy is passed, so applyGem's item does not refer into benchSlot1, which applyGem resets.
  return applyGem(s, Item(item), position, d);
}

BenchMessage applyGem(GameState& s, const Item& item, int position, int gemDigit) {
  const auto inlaid = inlaidItem(item, position, gemDigit);
  // Only an item of a damaged record gets here: its numbers would not fit.
  if (!inlaid) return "这件武器装备无法再镶嵌了！";
  // This is checked before the bench is emptied, so a refusal leaves both materials in place.
  if (firstFreeSlot(s) == 0) return "行囊已满，无法镶嵌！";
  s.benchSlot1.reset();
  s.benchSlot2.reset();
  s.inventory.set(firstFreeSlot(s), *inlaid);
  // nullopt leaves the message line unchanged on success.
  return std::nullopt;
}

}  // namespace zxj
