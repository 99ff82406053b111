#pragma once
// Free points (潜力) moved one at a time between 潜力 and the five attribute
// labels of the main window, and committed into the character.
#include <cstdint>
#include <string>

#include "state/GameState.h"

namespace zxj {

inline const std::string POINTS_WHILE_WORN = "请脱下装备再加点，不然会出错的！";
inline const std::string COMMIT_WHILE_WORN = "请把装备全脱下来，再更改属性！";

// Committed base of attribute k (1 体质, 2 魔力, 3 力量, 4 耐力, 5 敏捷); 0 outside.
int16_t committedBase(const GameState& s, int k);
// One point from 潜力 onto attribute k, which is then raised. Nothing when
// 潜力 is used up.
void addPointStep(GameState& s, int k);
// One point from attribute k back to 潜力, never below the committed base;
// the attribute is no longer raised when it reaches the base.
void removePointStep(GameState& s, int k);
// The commit button: the working values become the new bases and 潜力,
// nothing stays raised and the statistics are recomputed. Refused while
// worn: the message to show, "" when committed (or with no character yet).
std::string commitPoints(GameState& s);

}  // namespace zxj
