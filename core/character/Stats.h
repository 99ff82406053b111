#pragma once
#include <string>

#include "state/GameState.h"

namespace zxj {

// Rewrites `race` and the five attribute labels and eight statistic labels
// of the main window from the sect, the committed bases and the worn items.
void recomputeStats(GameState& s, const std::string& sect);

}  // namespace zxj
