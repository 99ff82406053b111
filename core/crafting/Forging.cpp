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

struct GroupRule {
  const char* letter;
  Range valueA, valueB;
  bool attrBonus;      // weapons and clothes draw a pair of attribute bonuses
  const char* plain;   // the 62 characters after the prefix of a plain item
};

const std::array<GroupRule, 6> GROUPS = {{
    {"武", {561, 100}, {483, 100}, true, "05610483500-000-000-000-000-000-000-000-000-000-000-000-000000"},
    {"衣", {246, 100}, {0, 0}, true, "02460000500-000-000-000-000-000-000-000-000-000-000-000-000000"},
    {"腰", {325, 160}, {84, 40}, false, "03250084500-000-000-000-000-000-000-000-000-000-000-000-000000"},
    {"盔", {84, 40}, {162, 80}, false, "00840162500-000-000-000-000-000-000-000-000-000-000-000-000000"},
    {"靴", {84, 40}, {50, 30}, false, "00840050500-000-000-000-000-000-000-000-000-000-000-000-000000"},
    {"链", {194, 100}, {0, 0}, false, "01940000500-000-000-000-000-000-000-000-000-000-000-000-000000"},
}};

const GroupRule* groupRule(const std::string& letter) {
  for (const auto& g : GROUPS)
    if (letter == g.letter) return &g;
  return nullptr;
}

// Int(r * n): 0 .. n-1.
int drawBelow(Random& r, int n) { return r.draw(n) - 1; }

std::string drawValue(Random& r, Range range) {
  if (range.span == 0) return "0000";
  return zeroPad(range.low + drawBelow(r, range.span), 4);
}

std::string weaponKind(Random& r, const std::string& choices) {
  int k = r.draw(6);
  return choices.substr(static_cast<std::size_t>(2 * k - 2), 2);
}

// The kind of a piece of equipment, by its group (clothes and helmets by
// gender); empty for a necklace, whose text has no kind of its own.
std::string wornKind(const std::string& groupLetter, bool female) {
  if (groupLetter == "衣") return female ? "38" : "37";
  if (groupLetter == "盔") return female ? "41" : "40";
  if (groupLetter == "腰") return "39";
  if (groupLetter == "靴") return "43";
  return "";
}

// A special code: one draw in ten gives a code drawn from 1..n.
std::string specialCode(Random& r, int n, int threshold = 9) {
  int c = r.draw(10);
  return zeroPad(c > threshold ? r.draw(n) : 0, 2);
}

}  // namespace

std::optional<std::string> weaponChoices(const std::string& characterName) {
  const std::string key = firstChar(characterName);
  for (const auto& e : WEAPON_CHOICES)
    if (key == e.key) return std::string(e.kinds);
  return std::nullopt;
}

std::optional<std::string> forgedItemText(Random& r, const std::string& groupLetter,
                                          const std::string& characterName, const std::string& gender) {
  const GroupRule* rule = groupRule(groupLetter);
  if (!rule) return std::nullopt;
  const bool weapon = groupLetter == "武";
  const auto choices = weaponChoices(characterName);
  if (weapon && !choices) return std::nullopt;
  const bool female = genderNamed(gender) == Gender::Female;

  const int element = r.draw(5);
  std::string kind = weapon ? weaponKind(r, *choices) : wornKind(groupLetter, female);
  auto prefixOf = [&](const std::string& k) {
    if (groupLetter == "链") return std::string("4200000");  // a necklace has no element
    return k + std::to_string(element) + "0000";
  };

  if (r.draw(8) <= 7) return prefixOf(kind) + rule->plain;

  if (weapon) kind = weaponKind(r, *choices);
  std::string text = prefixOf(kind);
  text += drawValue(r, rule->valueA);
  text += drawValue(r, rule->valueB);
  text += "500";
  if (rule->attrBonus) {
    const int first = drawBelow(r, 30);
    const int second = drawBelow(r, 30);
    const int p = r.draw(10);
    const int i = ATTR_PAIRS[static_cast<std::size_t>(2 * p - 2)] - '0';
    const int j = ATTR_PAIRS[static_cast<std::size_t>(2 * p - 1)] - '0';
    for (int group = 1; group <= 5; ++group) {
      text += '-';
      text += zeroPad(group == i ? first : group == j ? second : 0, 3);
    }
    text += repeatText("-000", 6);
  } else {
    text += repeatText("-000", 11);
  }
  text += "-";
  text += specialCode(r, 20);
  text += specialCode(r, groupLetter == "腰" ? 9 : 8);
  text += specialCode(r, 11, weapon ? 10 : 9);  // a weapon never carries a status
  return text;
}

BenchMessage forgeItem(GameState& s, Random& r) {
  if (s.benchSlot1.empty() || s.benchSlot2.empty()) return "材料不全！";
  auto material = [](int kind) -> std::string {
    if (isBookKind(kind)) return "书";
    if (kind == 50) return "铁";
    return "";
  };
  const int a = itemKind(s.benchSlot1), b = itemKind(s.benchSlot2);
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
  s.benchSlot1.clear();
  s.benchSlot2.clear();

  const auto item = forgedItemText(r, groupLetter, s.characterName, s.gender);
  if (item) s.inventory.set(firstFreeSlot(s), *item);
  return "打造成功！";
}

}  // namespace zxj
