#pragma once
// The title screen: the character's titles; a double-click wears one.
#include "screens/Screen.h"

namespace zxj {

class TitleScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Titles;
  TitleScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

}  // namespace zxj
