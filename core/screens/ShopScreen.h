#pragma once
// The shop `shops`: fourteen entries for sale, the bag, the money, the
// chosen entry's price and description, and the buy and discard buttons.
#include "screens/Screen.h"

namespace zxj {

class ShopScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Shop;
  static constexpr int WIDTH = 8440, HEIGHT = 5805;  // twips

  ShopScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
  // Back to the main window; the shop's texts stay for the next opening.
  void close(Game& g);
};

}  // namespace zxj
