#pragma once
// A game with the main window up and the crafting bench open over it, and
// small makers of items for the crafting tests.
#include <string>

#include "ItemText.h"
#include "TestGame.h"
#include "crafting/Bench.h"
#include "items/ItemCode.h"

namespace zxj::testing {

// Eleven "-000" groups, the tail every plain template shares.
inline std::string zeroGroups(int n) { return repeatText("-000", n); }

inline Item bookItem(int kind) { return makeBoughtItem(kind); }
inline Item ironItem() { return makeBoughtItem(50); }

// A 剑侠客's state for calling the bench rules: stamina 200, vitality 150,
// an empty bag, nothing worn, and `one` and `two` on the bench.
inline GameState benchState(const BagSlot& one, const BagSlot& two) {
  GameState s;
  s.characterName = "剑侠客";
  s.gender = "b";
  s.stamina = 200;
  s.vitality = 150;
  s.inventory.fill(BagSlot());
  s.equipment.fill(WornSlot::empty());
  s.benchSlot1 = one;
  s.benchSlot2 = two;
  return s;
}

class BenchTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& g = t.game;
  GameState& s = t.state();

  void SetUp() override {
    s = benchState({}, {});
    s.characterShown = true;
    s.playerName = "铁匠";
    g.ensure(ScreenId::Main);
    g.show(ScreenId::Main, false);
    g.open(Route::Bench);
  }
  std::string message() { return t.control("hecheng", "hc_ms").text; }
  // Puts items straight onto the bench, as placing would have.
  void lay(const BagSlot& one, const BagSlot& two) {
    s.benchSlot1 = one;
    s.benchSlot2 = two;
    g.refresh();
  }
  std::string click(const std::string& control, int index = -1) { return t.click("hecheng", control, index); }
  std::string dblclick(int slot) {
    t.click("hecheng", "playergoods", slot);
    return t.dblclick("hecheng", "playergoods", slot);
  }
  // A refusal of `button` on the message line; the state and the bench as
  // they were.
  void expectRefused(const std::string& button, const BagSlot& one, const BagSlot& two, int stamina,
                     const std::string& why) {
    s.stamina = static_cast<int16_t>(stamina);
    lay(one, two);
    showStamina(s);
    const GameState before = s;
    click(button);
    EXPECT_EQ(message(), why);
    EXPECT_EQ(s, before);
    EXPECT_EQ(t.control("hecheng", "hcgood1").visible, one.has_value());
    EXPECT_EQ(t.control("hecheng", "hcgood2").visible, two.has_value());
  }
  int itemsInBag() {
    int n = 0;
    for (const auto& item : s.inventory) n += item ? 1 : 0;
    return n;
  }
};

}  // namespace zxj::testing
