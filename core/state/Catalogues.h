#pragma once
// The fixed tables of the world that are not items: characters, races, sects
// and titles, and the two-digit codes the save file uses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zxj {

constexpr int CHARACTER_COUNT = 12;
constexpr int SECT_COUNT = 12;
constexpr int TITLE_COUNT = 9;
constexpr int PET_COUNT = 4;
constexpr int SHOP_ENTRIES = 14;  // books, iron and gems for sale

extern const std::string CHARACTER_NAMES_TEXT;  // 飞燕女英女侠…龙太子
extern const std::string CHARACTER_KEYS;        // 飞英逍剑狐骨巨虎舞玄神龙
extern const std::string ANIMATION_LETTERS;     // abcdefghijkl
extern const std::string SECT_KEYS;             // 大化女方盘魔狮阴龙天普五

// The three races, as the state and the save file spell them: 人 魔 仙.
enum class Race : uint8_t { Human, Demon, Immortal };
std::string_view raceName(Race r);
// nullopt for a text that is no race; each rule says what such a text counts as.
std::optional<Race> raceNamed(std::string_view text);

// Female is "g" in the state and the save file; every other text is male.
enum class Gender : uint8_t { Female, Male };
Gender genderNamed(std::string_view text);

// The sects, in the order of their save-file codes (1..12).
enum class Sect : uint8_t {
  DatangGuanfu, Huashengsi, Nuercun, Fangcunshan, Pansidong, Mowangzhai,
  Shituoling, Yincaodifu, Longgong, Tiangong, Putuoshan, Wuzhuangguan,
};
// The one formula a sect changes beyond its bonuses.
enum class SectFormula : uint8_t {
  None,
  UnflooredSpeed,  // 女儿村: 速度 and 躲避 by a formula of their own, not floored
  HeavenlyBlood,   // 天宫: 气血 with factors 4.5 and 3.08
  ManorMagic,      // 五庄观: 魔法 with factors 3.5 and 3.4000000000000004
};
struct SectInfo {
  Sect id;
  const char* name;
  Race race;
  int16_t hitBonus;     // "+ n" on 命中
  int16_t damageBonus;  // "+ n" on 伤害
  SectFormula formula;
};
inline constexpr std::array<SectInfo, SECT_COUNT> SECT_TABLE = {{
    {Sect::DatangGuanfu, "大唐官府", Race::Human, 416, 736, SectFormula::None},
    {Sect::Huashengsi, "化生寺", Race::Human, 0, 423, SectFormula::None},
    {Sect::Nuercun, "女儿村", Race::Human, 0, 474, SectFormula::UnflooredSpeed},
    {Sect::Fangcunshan, "方寸山", Race::Human, 0, 368, SectFormula::None},
    {Sect::Pansidong, "盘丝洞", Race::Demon, 0, 611, SectFormula::None},
    {Sect::Mowangzhai, "魔王寨", Race::Demon, 0, 606, SectFormula::None},
    {Sect::Shituoling, "狮驼岭", Race::Demon, 0, 480, SectFormula::None},
    {Sect::Yincaodifu, "阴曹地府", Race::Demon, 0, 706, SectFormula::None},
    {Sect::Longgong, "龙宫", Race::Immortal, 0, 596, SectFormula::None},
    {Sect::Tiangong, "天宫", Race::Immortal, 0, 526, SectFormula::HeavenlyBlood},
    {Sect::Putuoshan, "普陀山", Race::Immortal, 0, 438, SectFormula::None},
    {Sect::Wuzhuangguan, "五庄观", Race::Immortal, 0, 681, SectFormula::ManorMagic},
}};
const SectInfo& sectInfo(Sect s);
// The row of the sect called `name`; nullptr for a text that is no sect.
const SectInfo* sectNamed(std::string_view name);

struct Character {
  int index;              // 1..12
  std::string name;       // 飞燕女
  std::string gender;     // "g" or "b"
  std::string race;       // 人 魔 仙
  std::string key;        // first character of the name
  char animationLetter;   // 'a'..'l'
};

// Character i (1..12); nullopt outside the range.
std::optional<Character> characterByIndex(int i);
// The three sects open to a race and gender, in option order.
std::array<std::string, 3> sectOptions(const std::string& race, const std::string& gender);
// Race of a sect: 人, 仙, or 魔 for every other text (the empty text too).
std::string raceOfSect(const std::string& sect);

// Two digits from the position of the name's first character in the key text.
std::string sectCode(const std::string& sect);
std::string characterCode(const std::string& characterName);
std::optional<std::string> sectFromCode(int code);
std::optional<std::string> characterFromCode(int code);

// The nine titles of a new character; entry 2 is built from the sect.
std::array<std::string, TITLE_COUNT> newTitles(const std::string& sect);

}  // namespace zxj
