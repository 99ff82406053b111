#pragma once
// The shop `shops`: fourteen entries for sale, the bag, the money, the
// chosen entry's price and description, and the buy and discard buttons.
#include "screens/BagGrid.h"

namespace zxj {

class ShopScreen : public BagScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Shop;

  ShopScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;

 protected:
  // Back to the main window; the shop's texts stay for the next opening.
  void close(Game& g) override;
};

}  // namespace zxj
