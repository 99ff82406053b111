#include "items/Description.h"

#include <array>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/Text.h"

namespace zxj {

namespace {

const std::array<const char*, 6> ELEMENTS = {"", " 五行 火", " 五行 水", " 五行 土", " 五行 金", " 五行 木"};
// This table and the next two are indexed by the item's code. Entry 0 is empty, so code 0 blanks
// the line.
const std::array<const char*, 21> SKILLS = {
    "",         "破血狂攻", "弱点击破", "吸血",     "野兽之力", "晶清诀",   "玉清诀",
    "四海升平", "慈航普度", "起死回生", "乾坤斩",   "凝滞术",   "河东狮吼", "死亡之音",
    "罗汉金钟", "命归术",   "气归术",   "破甲术",   "凝神诀",   "诅咒之伤", "笑里藏刀"};
const std::array<const char*, 10> EFFECTS = {"",     "珍宝", "必中",     "无级别限制", "迷踪",
                                             "神农", "简易", "永不磨损", "神佑",       "愤怒"};
const std::array<const char*, 12> STATUSES = {"",         "定心术",   "极度疯狂", "金刚护法",
                                              "逆鳞",     "生命之泉", "魔王回首", "幽冥鬼眼",
                                              "楚楚可怜", "百毒不侵", "盘丝阵",   "变身"};
// Gems 51..57: what they suit and what they add.
const std::array<std::array<const char*, 2>, 7> GEM_LINES = {{
    {"适用：衣服和头盔", "提高12点防御"},
    {"适用：衣服和腰带", "提高40点气血"},
    {"适用：腰带和靴子", "提高8点速度"},
    {"适用：衣服和项链", "提高6点灵力"},
    {"适用：武器腰带靴", "提高20点躲避"},
    {"适用：武器和头盔", "提高25点命中"},
    {"适用：武器和头盔", "提高8点伤害"},
}};
// The order matches attribute bonus groups 1..5 as recomputeStats reads them: 体质, 力量, 耐力, 敏捷, 魔力.
const std::array<const char*, 5> ATTR_LABELS = {"体质+", "力量+", "耐力+", "敏捷+", "魔力+"};
const std::array<const char*, 6> GEM_LABELS = {"速度+", "躲避+", "灵力+", "命中+", "伤害+", "气血+"};

// The two base-value labels of an equipment kind.
std::array<const char*, 2> valueLabels(int kind) {
  switch (itemGroup(kind)) {
    case ItemGroup::Weapon: return {"命中+", "伤害+"};
    case ItemGroup::Clothes: return {"防御+", "气血+"};
    case ItemGroup::Belt: return {"气血+", "防御+"};
    case ItemGroup::Helmet: return {"防御+", "魔法+"};
    case ItemGroup::Necklace: return {"灵力+", "空白+"};
    case ItemGroup::Boots: return {"防御+", "敏捷+"};
    default: return {"", ""};
  }
}

// A line from a code table; a code outside the table leaves it as it was.
template <std::size_t N>
std::optional<std::string> codeLine(int code, const std::array<const char*, N>& table, const std::string& prefix) {
  if (code < 0 || code >= static_cast<int>(N)) return std::nullopt;
  return code == 0 ? std::string() : prefix + table[static_cast<std::size_t>(code)];
}

// The bonus line: each non-zero group as label, number and a space.
template <std::size_t N>
std::string bonusLine(const std::array<int, N>& bonuses, const std::array<const char*, N>& labels) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i)
    if (bonuses[i] != 0) out += labels[i] + plainNumber(bonuses[i]) + " ";
  return out;
}

}  // namespace

PanelTexts describeItem(const Item& item, bool shopSpelling, const std::string& maker) {
  PanelTexts t;
  const int kind = item.kind;
  t[0] = itemName(kind);
  const int element = item.element;
  // Example: element 2 gives "等级 150 五行 水"; element 0 gives only "等级 150".
  t[1] = std::string("等级 150") + (element >= 1 && element <= 5 ? ELEMENTS[static_cast<std::size_t>(element)] : "");
  // The maker is whoever plays now; items do not remember who made them.
  t[10] = "制造者:" + maker + "强化打造";

  // Durability always shows 500, whatever the item's own durability field holds.
  if (kind <= 43) {
    const auto labels = valueLabels(kind);
    const int a = item.valueA, b = item.valueB;
    std::string values = labels[0] + plainNumber(a) + " ";
    // A zero second value is left out, as for forged clothes and necklaces, whose valueB is always
    // 0.
    if (b != 0) values += labels[1] + plainNumber(b);
    t[2] = values;
    t[3] = "耐久 500";
    t[4] = "锻炼等级 " + plainNumber(item.level);
    t[5] = bonusLine(item.attrBonus, ATTR_LABELS);
    t[6] = bonusLine(item.gemBonus, GEM_LABELS);
    t[7] = codeLine(item.skill, SKILLS, "特技：");
    const int effect = item.effect;
    // Only the shop replaces effect 3's text; elsewhere codeLine gives 无级别限制.
    t[8] = shopSpelling && effect == 3 ? std::optional<std::string>("无极别限制") : codeLine(effect, EFFECTS, "");
    t[9] = codeLine(item.status, STATUSES, "附加状态：");
    return t;
  }

  // These are set to empty text rather than nullopt, so the lines of the item shown before are
  // cleared.
  for (int i = 2; i <= 9; ++i) t[static_cast<std::size_t>(i)] = std::string();
  if (isGemKind(kind)) {
    // Gem kinds 51..57 map to rows 0..6.
    const auto& gem = GEM_LINES[static_cast<std::size_t>(kind - 51)];
    t[1] = std::string();
    t[2] = "可以用来合成、镶";
    t[3] = "嵌。";
    t[4] = gem[0];
    t[5] = gem[1];
    t[6] = "宝石等级 " + plainNumber(item.level);
  } else if (kind <= 50) {
    t[2] = "可以用来打造武器";
    t[3] = "和装备。";
  }
  return t;
}

}  // namespace zxj
