#pragma once
#include "screens/Screen.h"

namespace zxj {

class MainScreen : public Screen {
 public:
  MainScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
