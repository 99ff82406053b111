#pragma once
// A new character: the name check and the new-game reset that fills the
// game state and opens the main window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zxj {
class Game;

inline const std::string BLANK_NAME_MESSAGE = "请输入您的名字或不要只输入空格！";
inline const std::string UNSAVABLE_NAME_MESSAGE = "名字中含有无法保存的字符，请换一个名字！";

// What the creation screen hands over when the player confirms.
struct NewCharacter {
  int character = 1;           // 1..12
  int pet = 1;                 // 1..4
  std::string sect;            // the chosen option's text
  std::string race;            // the race shown on the screen
  std::string animationPath;   // empty-handed animation, "datax/rwani/a0.lyr"
};

// Base 体质, 魔力, 力量, 耐力, 敏捷 of a new character of `race`.
std::array<int16_t, 5> startingBases(const std::string& race);

// The typed name with its outer spaces removed, or nullopt after telling
// the player why it cannot be used (blank, or not storable in a save).
std::optional<std::string> acceptName(Game& g, const std::string& typed);

// The new-game reset for character `c` named `name`: every new-game field
// set in order, the creation screen discarded and the main window shown.
void startNewGame(Game& g, const NewCharacter& c, const std::string& name);

}  // namespace zxj
