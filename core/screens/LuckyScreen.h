#pragma once
#include "screens/Screen.h"

namespace zxj {

class LuckyScreen : public Screen {
 public:
  LuckyScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
