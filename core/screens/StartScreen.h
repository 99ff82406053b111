#pragma once
// The start screen: new game, continue a saved game, quit.
#include "screens/Screen.h"

namespace zxj {

class StartScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Start;
  StartScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

}  // namespace zxj
