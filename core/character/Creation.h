#pragma once
// A new character: the name check and the new-game reset of the game state.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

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

// The typed name with its outer spaces removed, or why it cannot be used
// (blank, or not storable in a save).
struct NameCheck {
  std::optional<std::string> name;
  std::string refusal;  // the message to show when there is no name
};
NameCheck checkName(const std::string& typed);

// The new-game reset for character `c` named `name`: every new-game field
// and main-window text set, titles given, bag and worn items emptied.
void startNewGame(GameState& s, const NewCharacter& c, const std::string& name);

}  // namespace zxj
