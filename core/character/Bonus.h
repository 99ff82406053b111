#pragma once
// The help screen's hidden bonus: money and stamina for nothing.
#include <cstdint>

#include "state/GameState.h"

namespace zxj {

// Stamina never rises above this through the bonus.
constexpr int16_t BONUS_STAMINA_LIMIT = 9999;

// 1000 more money (10000000两), 1465 more stamina up to the limit; only the
// money label is redrawn.
void helpBonus(GameState& s);

}  // namespace zxj
