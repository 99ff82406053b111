#pragma once
#include "screens/Screen.h"

namespace zxj {

class HelpScreen : public Screen {
 public:
  HelpScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
