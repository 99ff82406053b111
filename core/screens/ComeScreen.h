#pragma once
// Character creation: pick a character, a pet and a sect, type a name.
#include "screens/Screen.h"
#include "state/GameState.h"

namespace zxj {

class ComeScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Come;
  ComeScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;

  // Everything the screen shows of the choices, from the game state.
  void sync(Game& g) override;

  // First showing: character 1, pet 1 and sect option 1, as if clicked.
  static void selectDefaults(GameState& s);
  static void selectCharacter(GameState& s, int i);
  static void selectPet(GameState& s, int j);
  static void selectSect(GameState& s, int k);

 private:
  void confirm(Game& g);
  void cancel(Game& g);
  void selectIn(const std::string& row, int count, int chosen);
};

}  // namespace zxj
