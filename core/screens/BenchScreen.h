#pragma once
// The crafting bench `hecheng`: two bench slots, the bag, the message line
// and the forge, synthesise, inlay and discard buttons.
#include "crafting/Bench.h"
#include "screens/BagGrid.h"

namespace zxj {

class BenchScreen : public BagScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Bench;

  BenchScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void sync(Game& g) override;

 protected:
  // Whatever lies on the bench goes back into the bag.
  void close(Game& g) override;

 private:
  // Writes what a rule said into the message line hc_ms.
  void setMessage(const BenchMessage& m);
};

}  // namespace zxj
