#pragma once
// Gem synthesis: two equal gems become one gem of the next level, or, from
// level 7 on, may fail and give one gem back.
#include <string>

namespace zxj {
class Game;

constexpr int MAX_GEM_LEVEL = 20;

// The synthesise button: checks that the bench holds two equal gems.
void synthesiseGems(Game& g);
// gemHead: the first five characters of the gem text (kind, "0", level).
void synthesiseGem(Game& g, const std::string& gemHead);

}  // namespace zxj
