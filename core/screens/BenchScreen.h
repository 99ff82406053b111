#pragma once
// The crafting bench `hecheng`: two bench slots, the bag, the message line
// and the forge, synthesise, inlay and discard buttons.
#include "screens/Screen.h"

namespace zxj {

class BenchScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Bench;
  static constexpr int WIDTH = 8440, HEIGHT = 5805;  // twips

  BenchScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

}  // namespace zxj
