#pragma once
#include "screens/Screen.h"

namespace zxj {

class StartScreen : public Screen {
 public:
  StartScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
