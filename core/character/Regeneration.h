#pragma once
// The main window's rqtime tick: 活力 and 体力 come back one point every
// three seconds up to 1465, and 人气 is redrawn.
#include "state/GameState.h"

namespace zxj {

void regenerationTick(GameState& s);

}  // namespace zxj
