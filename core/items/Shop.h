#pragma once
// The shop's rules: the fourteen entries for sale, choosing one and buying.
#include <string>

namespace zxj {
class Game;
class Screen;

constexpr int SHOP_ENTRY_COUNT = 14;

struct ShopEntry {
  int kind;                 // catalogue kind sold (43 + entry)
  double price;             // units of 10,000 两
  const char* priceText;    // shown in good_price
  const char* description;  // shown in good_ms
};

// Entry n (1..14); nullptr outside the range.
const ShopEntry* shopEntry(int n);

// "金钱：" + money + "0000两".
std::string shopMoneyText(double money);

// A click on entry picture n of the shop screen `shop`.
void chooseShopEntry(Game& g, Screen& shop, int n);
// The buy button: one of the chosen entry into the first free bag slot.
void buyItem(Game& g, Screen& shop);

}  // namespace zxj
