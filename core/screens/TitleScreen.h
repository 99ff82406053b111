#pragma once
#include "screens/Screen.h"

namespace zxj {

class TitleScreen : public Screen {
 public:
  TitleScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
