#pragma once
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

// Last characters of each character's six weapon names, six per character
// in character order: digit d of character p is position 6p − 6 + d.
extern const std::string WEAPON_ENDINGS;

// Picks the animation file after a weapon change: `text` is the character
// name followed by "1" (a weapon was put on) or "0" (taken off). Sets
// animationCode and returns the file; nullopt (nothing changed) when the
// text names no character or no change.
std::optional<std::string> chooseAnimation(GameState& s, const std::string& text);
// "datax/rwani/" + letter + digit + ".lyr".
std::string animationFile(char letter, int digit);

}  // namespace zxj
