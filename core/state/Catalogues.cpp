#include "state/Catalogues.h"

#include "state/Text.h"

namespace zxj {

const std::string CHARACTER_NAMES_TEXT =
    "飞燕女英女侠逍遥生剑侠客狐美人骨精灵巨魔王虎头怪舞天姬玄彩娥神天兵龙太子";
const std::string CHARACTER_KEYS = "飞英逍剑狐骨巨虎舞玄神龙";
const std::string ANIMATION_LETTERS = "abcdefghijkl";
const std::string SECT_KEYS = "大化女方盘魔狮阴龙天普五";

namespace {

// Position of the first character of `name` in `keys`, as two digits. The
// empty name searches for the empty text, which is found at position 1.
std::string codeOf(const std::string& name, const std::string& keys) {
  std::size_t p = name.empty() ? 1 : charPos(keys, firstChar(name));
  return zeroPad(static_cast<long long>(p), 2);
}
}  // namespace

std::string_view raceName(Race r) {
  switch (r) {
    case Race::Human: return "人";
    case Race::Demon: return "魔";
    case Race::Immortal: return "仙";
  }
  return {};
}

std::optional<Race> raceNamed(std::string_view text) {
  for (Race r : {Race::Human, Race::Demon, Race::Immortal})
    if (raceName(r) == text) return r;
  return std::nullopt;
}

Gender genderNamed(std::string_view text) { return text == "g" ? Gender::Female : Gender::Male; }

const SectInfo& sectInfo(Sect s) { return SECT_TABLE[static_cast<std::size_t>(s)]; }

const SectInfo* sectNamed(std::string_view name) {
  for (const SectInfo& row : SECT_TABLE)
    if (name == row.name) return &row;
  return nullptr;
}

std::optional<Character> characterByIndex(int i) {
  if (i < 1 || i > CHARACTER_COUNT) return std::nullopt;
  Character c;
  c.index = i;
  c.name = mid(CHARACTER_NAMES_TEXT, static_cast<std::size_t>(3 * i - 2), 3);
  bool female = (i >= 1 && i <= 2) || (i >= 5 && i <= 6) || (i >= 9 && i <= 10);
  c.gender = female ? 'g' : 'b';  // chars: a literal "g" draws GCC 12's false -Wrestrict (GCC bug 105329)
  c.race = raceName(i <= 4 ? Race::Human : (i <= 8 ? Race::Demon : Race::Immortal));
  c.key = firstChar(c.name);
  c.animationLetter = ANIMATION_LETTERS[static_cast<std::size_t>(i - 1)];
  return c;
}

std::array<std::string, 3> sectOptions(const std::string& race, const std::string& gender) {
  // Per race: the first two options, then the third for a female and for a
  // male character. A text that is no race offers the immortals' sects.
  struct Offer { Sect first, second, female, male; };
  Offer o{Sect::Tiangong, Sect::Longgong, Sect::Putuoshan, Sect::Wuzhuangguan};
  switch (raceNamed(race).value_or(Race::Immortal)) {
    case Race::Human: o = {Sect::DatangGuanfu, Sect::Fangcunshan, Sect::Nuercun, Sect::Huashengsi}; break;
    case Race::Demon: o = {Sect::Yincaodifu, Sect::Mowangzhai, Sect::Pansidong, Sect::Shituoling}; break;
    case Race::Immortal: break;
  }
  const Sect third = genderNamed(gender) == Gender::Female ? o.female : o.male;
  return {sectInfo(o.first).name, sectInfo(o.second).name, sectInfo(third).name};
}

std::string raceOfSect(const std::string& sect) {
  const SectInfo* row = sectNamed(sect);
  return std::string(raceName(row ? row->race : Race::Demon));
}

std::string sectCode(const std::string& sect) { return codeOf(sect, SECT_KEYS); }
std::string characterCode(const std::string& name) { return codeOf(name, CHARACTER_KEYS); }

std::optional<std::string> sectFromCode(int code) {
  if (code < 1 || code > SECT_COUNT) return std::nullopt;
  return SECT_TABLE[static_cast<std::size_t>(code - 1)].name;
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
