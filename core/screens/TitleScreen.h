#pragma once
// The title screen: the character's titles; a double-click wears one.
#include "screens/Screen.h"
#include "state/GameState.h"

namespace zxj {

class TitleScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Titles;
  TitleScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
  // A new character's titles fill the list; nothing is selected.
  void showTitles(const GameState& s);
};

}  // namespace zxj
