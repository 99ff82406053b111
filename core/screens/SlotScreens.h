#pragma once
#include "screens/Screen.h"

namespace zxj {

class SaveScreen : public Screen {
 public:
  SaveScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

class LoadScreen : public Screen {
 public:
  LoadScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
};

}  // namespace zxj
