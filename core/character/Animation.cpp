/*
 * Maps a character name ending in a weapon flag to an animation file, and stores the chosen digit
 * in the state.
 */
#include "character/Animation.h"

#include "items/ItemCatalogue.h"
#include "state/Catalogues.h"

namespace zxj {

const std::string WEAPON_ENDINGS =
    "环线恨树剑剪树剑剪藤鸿路剑云虹湖晴家剑云虹月龙血牙魂刺藤鸿路牙魂刺杵髅树月龙血魔山锢日锤花魔山锢环线恨思霞绳思霞绳杵髅树日锤花天魂逆天魂逆湖晴家";

std::optional<std::string> chooseAnimation(GameState& s, const std::string& text) {
  const std::size_t p = charPos(CHARACTER_KEYS, firstChar(text));
  // p is the name's first character's 1-based place in CHARACTER_KEYS; no place or one beyond the
  // letters gives nullopt.
  if (p < 1 || p > ANIMATION_LETTERS.size()) return std::nullopt;
  const char letter = ANIMATION_LETTERS[p - 1];
  const std::string mode = lastChar(text);
  int digit = 0;
  if (mode == "1") {
    const std::string ending = lastChar(itemName(s.equipment.get(WEAPON, WornSlot()).kind()));
    // A weapon that is not one of the character's six shows empty hands.
    if (!ending.empty()) digit = static_cast<int>(charPos(mid(WEAPON_ENDINGS, 6 * p - 5, 6), ending));
  } else if (mode != "0") {
    return std::nullopt;
  }
  s.animationCode = std::to_string(digit);
  return animationFile(letter, digit);
}

std::string animationFile(char letter, int digit) {
  return std::string("datax/rwani/") + letter + std::to_string(digit) + ".lyr";
}

}  // namespace zxj
