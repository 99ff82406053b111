#pragma once
#include "screens/Screen.h"

namespace zxj {

class BenchScreen : public Screen {
 public:
  BenchScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
