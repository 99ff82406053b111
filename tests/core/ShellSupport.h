#pragma once
// Helpers for the shell tests: starting the game and making characters
// through the screens, as a player would.
#include "ItemText.h"
#include "TestGame.h"
#include "screens/MainControls.h"

namespace zxj::testing {

// The game started and a character made: character `who` (1..12), sect
// option `sect` (1..3), pet `pet`, name `name`; from the start screen.
inline void newGame(TestGame& t, int who = 1, int sect = 1, const std::string& name = "abc", int pet = 1) {
  if (!t.game.screen("start")) t.game.start();
  ASSERT_EQ(t.click("start", "Image2"), "");
  ASSERT_EQ(t.click("come", "rw", who), "");
  ASSERT_EQ(t.click("come", "rw_s", pet), "");
  ASSERT_EQ(t.click("come", "menpaia", sect), "");
  ASSERT_EQ(t.game.type("come", "Text1", -1, name), "");
  ASSERT_EQ(t.click("come", "enter"), "");
  ASSERT_NE(t.game.screen("main"), nullptr);
  ASSERT_TRUE(t.game.screen("main")->visible);
}

// A weapon of catalogue kind `kind` (only its kind field set).
inline Item weaponOfKind(int kind) { return Item{.kind = kind}; }

// The name of the main window's label for attribute k (0-based, button order).
inline std::string attributeLabel(int k) {
  return std::string(mainControlName(ATTRIBUTE_CONTROLS[static_cast<std::size_t>(k)]));
}

inline std::string text(TestGame& t, const std::string& screen, const std::string& control, int index = -1) {
  return t.control(screen, control, index).text;
}

}  // namespace zxj::testing
