#pragma once
#include "screens/Screen.h"

namespace zxj {

class ComeScreen : public Screen {
 public:
  ComeScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
