#pragma once
// A game in play for the benchmarks: a character with a filled bag, and the
// main window, the shop and the crafting bench created, as after a visit
// to each.
#include <filesystem>
#include <string>

#include "Game.h"
#include "ItemText.h"
#include "items/ItemCode.h"
#include "state/Text.h"

namespace zxj::bench {

// A drawn weapon with a gem, bonuses and all three codes.
inline const Item WEAPON =
    itemOf("1310276" "0586" "0491" "500" "-012-000-007-000-000" "-000-020-000-000-000-000" "-100900");


struct BenchGame {
  ScriptedAnswers answers{Answer::Yes};  // every question: 是
  SeededRandom random{1};
  Game game{random, std::filesystem::temp_directory_path()};
  GameState& s = game.state();

  explicit BenchGame(std::filesystem::path dir = std::filesystem::temp_directory_path())
      : game{random, std::move(dir)} {
    game.setAnswerer(&answers);
    s.playerName = "铁匠";
    s.characterName = "剑侠客";
    s.gender = 'b';  // chars: a literal "b" draws GCC 12's false -Wrestrict (GCC bug 105329)
    s.sect = "大唐官府";
    s.money = 2000;
    s.stamina = s.vitality = 200;
    s.baseCon = s.baseMag = s.baseStr = s.baseEnd = s.baseAgi = 165;
    s.freePoints = 890;
    s.animationCode = '0';
    s.equipment.fill(WornSlot::empty());
    s.equipment.set(3, WEAPON);
    // Twenty of the 24 bag slots hold something, four stay free.
    for (int i = 1; i <= 20; ++i) s.inventory.set(i, i % 3 ? makeBoughtItem(43 + i % 14 + 1) : WEAPON);
    for (ScreenId id : {ScreenId::Main, ScreenId::Shop, ScreenId::Bench}) game.ensure(id);
    game.show(ScreenId::Main, false);
  }
};

}  // namespace zxj::bench
