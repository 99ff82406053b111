#pragma once
// The fixed tables of the world that are not items: characters, races, sects
// and titles, and the two-digit codes the save file uses.
#include <array>
#include <optional>
#include <string>

namespace zxj {

constexpr int CHARACTER_COUNT = 12;
constexpr int SECT_COUNT = 12;
constexpr int TITLE_COUNT = 9;

extern const std::string CHARACTER_NAMES_TEXT;  // 飞燕女英女侠…龙太子
extern const std::string CHARACTER_KEYS;        // 飞英逍剑狐骨巨虎舞玄神龙
extern const std::string ANIMATION_LETTERS;     // abcdefghijkl
extern const std::string SECT_KEYS;             // 大化女方盘魔狮阴龙天普五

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
