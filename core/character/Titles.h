#pragma once
// Titles (称谓): the list a new character receives, and the title label
// under the name in the main window.
#include <string>

#include "state/GameState.h"

namespace zxj {

// A new character's titles: `titles` gets the nine of its sect, the rest
// emptied.
void giveNewTitles(GameState& s, const std::string& sect);
// Double-click on the list: the label is shown and, when list position
// `selectedRow` (0-based, of `rowCount` rows) is selected, wears that title.
void wearTitle(GameState& s, int selectedRow, int rowCount);
// Hides the title label; the title and its text are kept.
void hideTitle(GameState& s);

}  // namespace zxj
