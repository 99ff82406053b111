#include "state/Catalogues.h"

#include "state/Text.h"

namespace zxj {

const std::string CHARACTER_NAMES_TEXT =
    "飞燕女英女侠逍遥生剑侠客狐美人骨精灵巨魔王虎头怪舞天姬玄彩娥神天兵龙太子";
const std::string CHARACTER_KEYS = "飞英逍剑狐骨巨虎舞玄神龙";
const std::string ANIMATION_LETTERS = "abcdefghijkl";
const std::string SECT_KEYS = "大化女方盘魔狮阴龙天普五";

namespace {
const std::array<std::string, SECT_COUNT> SECTS = {
    "大唐官府", "化生寺", "女儿村", "方寸山", "盘丝洞", "魔王寨",
    "狮驼岭",   "阴曹地府", "龙宫",  "天宫",   "普陀山", "五庄观"};

// Position of the first character of `name` in `keys`, as two digits. The
// empty name searches for the empty text, which is found at position 1.
std::string codeOf(const std::string& name, const std::string& keys) {
  std::size_t p = name.empty() ? 1 : charPos(keys, firstChar(name));
  return zeroPad(static_cast<long long>(p), 2);
}
}  // namespace

std::optional<Character> characterByIndex(int i) {
  if (i < 1 || i > CHARACTER_COUNT) return std::nullopt;
  Character c;
  c.index = i;
  c.name = mid(CHARACTER_NAMES_TEXT, static_cast<std::size_t>(3 * i - 2), 3);
  bool female = (i >= 1 && i <= 2) || (i >= 5 && i <= 6) || (i >= 9 && i <= 10);
  c.gender = female ? 'g' : 'b';  // chars: a literal "g" draws GCC 12's false -Wrestrict (GCC bug 105329)
  c.race = i <= 4 ? "人" : (i <= 8 ? "魔" : "仙");
  c.key = firstChar(c.name);
  c.animationLetter = ANIMATION_LETTERS[static_cast<std::size_t>(i - 1)];
  return c;
}

std::array<std::string, 3> sectOptions(const std::string& race, const std::string& gender) {
  std::string literal;
  // Positions of option 1, option 2, option 3 (female) and option 3 (male).
  struct Cut { std::size_t pos, len; };
  std::array<Cut, 4> cuts{};
  if (race == "人") {
    literal = "大唐官府方寸山化生寺女儿村";
    cuts = {{{1, 4}, {5, 3}, {11, 3}, {8, 3}}};
  } else if (race == "魔") {
    literal = "阴曹地府魔王寨狮驼岭盘丝洞";
    cuts = {{{1, 4}, {5, 3}, {11, 3}, {8, 3}}};
  } else {
    literal = "天宫龙宫五庄观普陀山";
    cuts = {{{1, 2}, {3, 2}, {8, 3}, {5, 3}}};
  }
  const Cut& third = gender == "g" ? cuts[2] : cuts[3];
  return {trimSpaces(mid(literal, cuts[0].pos, cuts[0].len)),
          trimSpaces(mid(literal, cuts[1].pos, cuts[1].len)),
          trimSpaces(mid(literal, third.pos, third.len))};
}

std::string raceOfSect(const std::string& sect) {
  if (sect == "女儿村" || sect == "大唐官府" || sect == "化生寺" || sect == "方寸山") return "人";
  if (sect == "天宫" || sect == "龙宫" || sect == "五庄观" || sect == "普陀山") return "仙";
  return "魔";
}

std::string sectCode(const std::string& sect) { return codeOf(sect, SECT_KEYS); }
std::string characterCode(const std::string& name) { return codeOf(name, CHARACTER_KEYS); }

std::optional<std::string> sectFromCode(int code) {
  if (code < 1 || code > SECT_COUNT) return std::nullopt;
  return SECTS[static_cast<std::size_t>(code - 1)];
}

std::optional<std::string> characterFromCode(int code) {
  auto c = characterByIndex(code);
  if (!c) return std::nullopt;
  return c->name;
}

std::array<std::string, TITLE_COUNT> newTitles(const std::string& sect) {
  return {"立志成为服站人", sect + "首席弟子", "三界菁英",      "天下第一帮主", "英雄会天元状元",
          "辅佐王",         "生死劫·娑罗",    "痛恨阿砚的人", "暗恋阿砚的人"};
}

}  // namespace zxj
