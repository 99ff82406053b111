#include "character/Titles.h"

#include <algorithm>

#include "Game.h"
#include "state/Catalogues.h"

namespace zxj {

void giveNewTitles(Game& g, const std::string& sect) {
  GameState& s = g.state();
  s.titles.fill("");
  const auto fresh = newTitles(sect);
  for (int i = 1; i <= TITLE_COUNT; ++i) s.titles.set(i, fresh[static_cast<std::size_t>(i - 1)]);

  Control& list = g.ensure(ScreenId::Titles).at("chss1");
  list.rows.clear();
  list.selectedRow = -1;
  for (int i = 1; i <= TITLE_COUNT; ++i) list.rows.push_back(s.titles.get(i, ""));
}

void wearTitle(GameState& s, int selectedRow, int rowCount) {
  s.display.playerchVisible = true;
  const int last = std::min(rowCount, TITLE_SLOTS);
  if (selectedRow < 0 || selectedRow >= last) return;
  const std::string& chosen = s.titles.get(selectedRow + 1, "");
  s.display.playerch = chosen;
  s.title = chosen;
}

void hideTitle(GameState& s) { s.display.playerchVisible = false; }

}  // namespace zxj
