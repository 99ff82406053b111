#pragma once
// Gem synthesis: two equal gems become one gem of the next level, or, from
// level 7 on, may fail and give one gem back.
#include <string>

#include "crafting/Bench.h"

namespace zxj {
class Random;

constexpr int MAX_GEM_LEVEL = 20;

// The synthesise button: checks that the bench holds two equal gems.
BenchMessage synthesiseGems(GameState& s, Random& r);
// Joins two gems like `gem` (its kind, element and level count; the rest
// is not read). Taken as a copy: the bench it comes from is emptied.
BenchMessage synthesiseGem(GameState& s, Random& r, Item gem);

}  // namespace zxj
