/*
 * Maps a 1-based item kind to its display name, its group and the equipment slot it is worn in,
 * and maps a gem digit 1..7 to that gem's name, stat and amount. Each lookup range-checks its
 * input and then indexes a fixed table at kind - 1 or digit - 1. Out-of-range input yields an
 * empty name, ItemGroup::None, slot 0 or nullopt. equipmentSlotOf builds on itemGroup, so the kind
 * ranges are decided in one place.
 */
#include "items/ItemCatalogue.h"

#include <array>

namespace zxj {


namespace {
// Indexed by kind - 1, so kind 51 (月亮石) is entry 50 and kind 57 is the last of the 57 entries.
const std::array<const char*, ITEM_KINDS> NAMES = {
    "飞龙在天", "五虎断魂", "刑天之逆", "画龙点晴", "逍遥江湖", "秋水人家", "鬼王蚀日", "混元金锤",
    "九瓣莲花", "五丁开山", "元神禁锢", "护法灭魔", "斩妖泣血", "偃月青龙", "晓风残月", "灵犀神剑",
    "魏武青虹", "四法青云", "降魔玉杵", "墨玉骷髅", "青藤玉树", "金玉双环", "别情离恨", "九天金线",
    "此最相思", "秋水落霞", "晃金仙绳", "连理双树", "金龙双剪", "祖龙对剑", "九阴勾魂", "雪蚕之刺",
    "贵霜之牙", "仙人指路", "游龙惊鸿", "血之刺藤", "神谕披风", "飞天羽衣", "幻彩玉带", "白玉龙冠",
    "凤翅金翎", "七彩玲珑", "踏雪无痕", "武器指南", "衣服指南", "腰带指南", "头盔指南", "靴子指南",
    "项链指南", "百炼精铁", "月亮石",   "光芒石",   "黑宝石",   "舍利子",   "神秘石",   "红玛瑙",
    "太阳石"};

// Indexed by gem digit - 1; digit d is the stone NAMES holds for kind GEM_KIND_BASE + d, so digit
// 1 matches kind 51.
const std::array<GemInfo, 7> GEMS = {{{"月亮石", "防御", 12},
                                      {"光芒石", "气血", 40},
                                      {"黑宝石", "速度", 8},
                                      {"舍利子", "灵力", 6},
                                      {"神秘石", "躲避", 20},
                                      {"红玛瑙", "命中", 25},
                                      {"太阳石", "伤害", 8}}};
}  // namespace

std::string itemName(int kind) {
  // The check comes before the subtraction, so the index stays within 0..56; kind 0 or 58 gives
  // the empty string.
  if (kind < 1 || kind > ITEM_KINDS) return {};
  return NAMES[static_cast<std::size_t>(kind - 1)];
}

ItemGroup itemGroup(int kind) {
  // The ranges follow catalogue order: kind 40 is a Helmet and kind 44 a Book, and anything below
  // 1 or above 57 falls through to None.
  if (kind >= 1 && kind <= 36) return ItemGroup::Weapon;
  if (kind == 37 || kind == 38) return ItemGroup::Clothes;
  if (kind == 39) return ItemGroup::Belt;
  if (kind == 40 || kind == 41) return ItemGroup::Helmet;
  if (kind == 42) return ItemGroup::Necklace;
  if (kind == 43) return ItemGroup::Boots;
  if (kind >= 44 && kind <= 49) return ItemGroup::Book;
  if (kind == 50) return ItemGroup::Iron;
  if (kind >= 51 && kind <= 57) return ItemGroup::Gem;
  return ItemGroup::None;
}

int equipmentSlotOf(int kind) {
  // Only the six wearable groups have a slot; Book, Iron, Gem and None all give 0.
  switch (itemGroup(kind)) {
    case ItemGroup::Weapon: return WEAPON;
    case ItemGroup::Clothes: return CLOTHES;
    case ItemGroup::Belt: return BELT;
    case ItemGroup::Helmet: return HELMET;
    case ItemGroup::Necklace: return NECKLACE;
    case ItemGroup::Boots: return BOOTS;
    default: return 0;
  }
}

std::optional<GemInfo> gemInfo(int gemDigit) {
  // Digit 0 or 8 gives nullopt rather than reading outside the seven gems.
  if (gemDigit < 1 || gemDigit > 7) return std::nullopt;
  return GEMS[static_cast<std::size_t>(gemDigit - 1)];
}

}  // namespace zxj
