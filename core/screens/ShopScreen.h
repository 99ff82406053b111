#pragma once
// The shop `shops`: fourteen entries for sale, the bag, the money, the
// chosen entry's price and description, and the buy and discard buttons.
#include "screens/BagGrid.h"

namespace zxj {

enum class ShopControl : ControlId {
  Title = FIRST_OWN_CONTROL,  // Label1 出售物品
  Close,                      // Image1
  Wares,                      // shopgoods(1..14)
  Money,                      // playermoney
  Price,                      // good_price 单价：
  Buy,                        // buygoods 购买
  Description,                // good_ms
  BagTitle,                   // Label2 我的物品
  Discard,                    // throw 丢弃
  Hint,                       // Label3
};

class ShopScreen : public BagScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Shop;

  ShopScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;

 protected:
  // Back to the main window; the shop's texts stay for the next opening.
  Requests close(Context& g) override;
  void onOpen(Context& g, ScreenId from, bool fresh) override;
};

}  // namespace zxj
