#pragma once
// What follows a load: the main window's texts rebuilt from the stored
// fields, the statistics recomputed, no bag slot selected.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

// After applyRecord: returns the animation file of character
// `characterNumber` with the loaded animationCode (nullopt for no character).
std::optional<std::string> settleLoadedGame(GameState& s, int characterNumber);

}  // namespace zxj
