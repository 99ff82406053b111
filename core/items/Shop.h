#pragma once
// The shop's rules: the fourteen entries for sale, choosing one and buying.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

struct ShopEntry {
  int kind;                 // catalogue kind sold: shopEntryKind(entry)
  double price;             // units of 10,000 两
  const char* priceText;    // shown in good_price
  const char* description;  // shown in good_ms
};

// Entry n (1..14); nullptr outside the range.
const ShopEntry* shopEntry(int n);

// "金钱：" + money + "0000两".
std::string shopMoneyText(double money);

// A click on entry n: it becomes the chosen entry at its price; nullptr
// (nothing chosen) outside 1..14.
const ShopEntry* chooseShopEntry(GameState& s, int n);

// What a purchase shows: the shop's message line and its money label
// (nullopt: the label keeps its text).
struct Purchase {
  std::optional<std::string> message, money;
};
// The buy button: one of the chosen entry into the first free bag slot.
Purchase buyItem(GameState& s);

}  // namespace zxj
