#pragma once
#include <string>

#include "state/GameState.h"

namespace zxj {

// Rewrites `race`, the five working attributes and the eight statistics
// from the sect, the committed bases and the worn items.
void recomputeStats(GameState& s, const std::string& sect);

}  // namespace zxj
