#pragma once
#include "screens/Screen.h"

namespace zxj {

class ShopScreen : public Screen {
 public:
  ShopScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
