#pragma once
// The help screen: a fixed text about the game, and a hidden bonus spot.
#include <string>

#include "screens/Screen.h"

namespace zxj {

// The help text: its 42 lines, each preceded by CR LF.
std::string helpText();

class HelpScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Help;
  HelpScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

}  // namespace zxj
