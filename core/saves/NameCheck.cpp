/*
 * Answers the save code's question of whether a player name fits a save file.
 */
#include "saves/NameCheck.h"

namespace zxj {

// The name is never examined: every string, empty included, returns true.
bool nameFitsSaveFile(const std::string&) { return true; }

}  // namespace zxj
