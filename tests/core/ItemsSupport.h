#pragma once
// Shared set-up for the bag, panel and shop tests: a running game on the
// main window.
#include <array>
#include <string>

#include "ItemText.h"
#include "TestGame.h"
#include "character/Stats.h"
#include "items/ItemCode.h"
#include "state/Text.h"

namespace zxj::testing {

// A 剑侠客 of 大唐官府 named 测试 with an empty bag, shown on the main window.
inline void startPlaying(TestGame& t) {
  GameState& s = t.state();
  s.playerName = "测试";
  s.characterShown = true;
  s.gender = "b";
  s.characterName = "剑侠客";
  s.sect = "大唐官府";
  s.baseCon = s.baseMag = s.baseStr = s.baseEnd = s.baseAgi = 10;
  s.freePoints = 890;
  s.money = 2000;
  s.animationCode = "0";
  s.inventory.fill(BagSlot());
  s.equipment.fill(WornSlot::empty());
  recomputeStats(s, s.sect);
  t.game.ensure(ScreenId::Main);
  t.game.show(ScreenId::Main, false);
  t.game.refresh();
  t.game.refresh();
}

// Fills every bag slot with a bought 武器指南.
inline void fillBag(GameState& s) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) s.inventory.set(i, makeBoughtItem(44));
}

}  // namespace zxj::testing
