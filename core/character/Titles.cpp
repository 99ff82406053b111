/*
 * Fills the title list with the sect's new titles, and wears or hides the title label shown under
 * the name.
 */
#include "character/Titles.h"

#include <algorithm>

#include "state/Catalogues.h"

namespace zxj {

void giveNewTitles(GameState& s, const std::string& sect) {
  s.titles.fill("");
  const auto fresh = newTitles(sect);
  for (int i = 1; i <= TITLE_COUNT; ++i) s.titles.set(i, fresh[static_cast<std::size_t>(i - 1)]);
}

void wearTitle(GameState& s, int selectedRow, int rowCount) {
  s.titleShown = true;
  // Only rows below both rowCount and TITLE_SLOTS can be worn, but the label is shown even when
  // the row is out of range.
  const int last = std::min(rowCount, TITLE_SLOTS);
  if (selectedRow < 0 || selectedRow >= last) return;
  const std::string& chosen = s.titles.get(selectedRow + 1, "");
  s.title = chosen;
}

void hideTitle(GameState& s) { s.titleShown = false; }

}  // namespace zxj
