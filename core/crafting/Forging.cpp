#include "crafting/Forging.h"

#include <array>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/Catalogues.h"
#include "state/Random.h"

namespace zxj {

const std::string GROUP_LETTERS = "武衣腰盔靴链";
const std::string ATTR_PAIRS = "12131415232425343545";

namespace {

constexpr int FORGE_STAMINA = 20;

struct WeaponEntry {
  const char* key;
  const char* kinds;
};
const std::array<WeaponEntry, 12> WEAPON_CHOICES = {{{"飞", "222423283029"},
                                                     {"英", "283029363534"},
                                                     {"逍", "161817050406"},
                                                     {"剑", "161817151413"},
                                                     {"狐", "333132363534"},
                                                     {"骨", "333132192021"},
                                                     {"巨", "151413121011"},
                                                     {"虎", "070809121011"},
                                                     {"舞", "222423252627"},
                                                     {"玄", "252627192021"},
                                                     {"神", "070809010203"},
                                                     {"龙", "010203050406"}}};

// A base value range: low + Int(r * span); span 0 means always 0.
struct Range {
  int low;
  int span;
};

// A plain item carries the lows of its ranges; a fine one draws them.
struct GroupRule {
  const char* letter;
  Range valueA, valueB;
  bool attrBonus;  // weapons and clothes draw a pair of attribute bonuses
};

const std::array<GroupRule, 6> GROUPS = {{
    {"武", {561, 100}, {483, 100}, true},
    {"衣", {246, 100}, {0, 0}, true},
    {"腰", {325, 160}, {84, 40}, false},
    {"盔", {84, 40}, {162, 80}, false},
    {"靴", {84, 40}, {50, 30}, false},
    {"链", {194, 100}, {0, 0}, false},
}};

constexpr int FORGED_DURABILITY = 500;
// A necklace has a kind of its own and no element.
constexpr int NECKLACE_KIND = 42;

const GroupRule* groupRule(const std::string& letter) {
  for (const auto& g : GROUPS)
    if (letter == g.letter) return &g;
  return nullptr;
}

// Int(r * n): 0 .. n-1.
int drawBelow(Random& r, int n) { return r.draw(n) - 1; }

int drawValue(Random& r, Range range) { return range.span == 0 ? 0 : range.low + drawBelow(r, range.span); }

int weaponKind(Random& r, const std::string& choices) {
  int k = r.draw(6);
  return (choices[static_cast<std::size_t>(2 * k - 2)] - '0') * 10 + (choices[static_cast<std::size_t>(2 * k - 1)] - '0');
}

// The kind of a piece of equipment, by its group (clothes and helmets by
// gender); 0 for a weapon, whose kind is drawn.
int wornKind(const std::string& groupLetter, bool female) {
  if (groupLetter == "衣") return female ? 38 : 37;
  if (groupLetter == "盔") return female ? 41 : 40;
  if (groupLetter == "腰") return 39;
  if (groupLetter == "靴") return 43;
  if (groupLetter == "链") return NECKLACE_KIND;
  return 0;
}

// A special code: one draw in ten gives a code drawn from 1..n.
int specialCode(Random& r, int n, int threshold = 9) {
  int c = r.draw(10);
  return c > threshold ? r.draw(n) : 0;
}

}  // namespace

std::optional<std::string> weaponChoices(const std::string& characterName) {
  const std::string key = firstChar(characterName);
  for (const auto& e : WEAPON_CHOICES)
    if (key == e.key) return std::string(e.kinds);
  return std::nullopt;
}

std::optional<Item> forgedItem(Random& r, const std::string& groupLetter, const std::string& characterName,
                               const std::string& gender) {
  const GroupRule* rule = groupRule(groupLetter);
  if (!rule) return std::nullopt;
  const bool weapon = groupLetter == "武";
  const auto choices = weaponChoices(characterName);
  if (weapon && !choices) return std::nullopt;
  const bool female = genderNamed(gender) == Gender::Female;
  const bool necklace = groupLetter == "链";

  Item item;
  item.element = r.draw(5);
  if (necklace) item.element = 0;
  item.kind = weapon ? weaponKind(r, *choices) : wornKind(groupLetter, female);
  item.durability = FORGED_DURABILITY;

  if (r.draw(8) <= 7) {
    item.valueA = rule->valueA.low;
    item.valueB = rule->valueB.low;
    return item;
  }

  if (weapon) item.kind = weaponKind(r, *choices);
  item.valueA = drawValue(r, rule->valueA);
  item.valueB = drawValue(r, rule->valueB);
  if (rule->attrBonus) {
    const int first = drawBelow(r, 30);
    const int second = drawBelow(r, 30);
    const int p = r.draw(10);
    const int i = ATTR_PAIRS[static_cast<std::size_t>(2 * p - 2)] - '0';
    const int j = ATTR_PAIRS[static_cast<std::size_t>(2 * p - 1)] - '0';
    for (int group = 1; group <= 5; ++group)
      item.attrBonus[static_cast<std::size_t>(group - 1)] = group == i ? first : group == j ? second : 0;
  }
  item.skill = specialCode(r, 20);
  item.effect = specialCode(r, groupLetter == "腰" ? 9 : 8);
  item.status = specialCode(r, 11, weapon ? 10 : 9);  // a weapon never carries a status
  return item;
}

BenchMessage forgeItem(GameState& s, Random& r) {
  if (!s.benchSlot1 || !s.benchSlot2) return "材料不全！";
  auto material = [](int kind) -> std::string {
    if (isBookKind(kind)) return "书";
    if (kind == 50) return "铁";
    return "";
  };
  const int a = s.benchSlot1->kind, b = s.benchSlot2->kind;
  const std::string ma = material(a), mb = material(b);
  if (!((ma == "书" && mb == "铁") || (ma == "铁" && mb == "书"))) return "这样不能打造的哦！";
  const int book = ma == "书" ? a : b;
  return forgeEquipment(s, r, mid(GROUP_LETTERS, static_cast<std::size_t>(book - 43), 1));
}

BenchMessage forgeEquipment(GameState& s, Random& r, const std::string& groupLetter) {
  if (s.stamina < FORGE_STAMINA) return "体力不支，无法打造！";
  // A character without weapons of its own (only a damaged record) cannot
  // forge from a weapon book; refused before anything is spent.
  if (!groupRule(groupLetter) || (groupLetter == "武" && !weaponChoices(s.characterName))) return "这样不能打造的哦！";
  // The bench materials always leave room in the bag; should a damaged
  // record leave none, nothing is spent.
  if (firstFreeSlot(s) == 0) return "行囊已满，无法打造！";
  if (!addTo(s.stamina, -FORGE_STAMINA)) return std::nullopt;
  showStamina(s);
  s.benchSlot1.reset();
  s.benchSlot2.reset();

  const auto item = forgedItem(r, groupLetter, s.characterName, s.gender);
  if (item) s.inventory.set(firstFreeSlot(s), *item);
  return "打造成功！";
}

}  // namespace zxj
