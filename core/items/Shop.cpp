/*
 * Holds the fourteen shop entries and the two player actions on them. Choosing an entry records
 * its number in selectedShopItem and its price in shopPrices; buying reads both back, so buyItem
 * does nothing until chooseShopEntry has succeeded. A purchase checks for a free bag slot before
 * money, deducts the price, builds the money label and fills the slot.
 */
#include "items/Shop.h"

#include <array>

#include "items/ItemCode.h"

namespace zxj {

namespace {
constexpr const char* BOOK_TEXT = "指南书：打造武器装备的材料之一。";

// Entry n must sell kind 43 + n, matching shopEntryKind. Prices are in units of 10,000, so 100
// goes with the text 1000000两.
const std::array<ShopEntry, SHOP_ENTRIES> ENTRIES = {{
    {44, 100, "单价：1000000两", BOOK_TEXT},
    {45, 100, "单价：1000000两", BOOK_TEXT},
    {46, 50, "单价：500000两", BOOK_TEXT},
    {47, 20, "单价：200000两", BOOK_TEXT},
    {48, 20, "单价：200000两", BOOK_TEXT},
    {49, 20, "单价：200000两", BOOK_TEXT},
    {50, 40, "单价：400000两", "百炼精铁：打造武器装备的材料之一。"},
    {51, 12, "单价：120000两", "月亮石：提高12点防御。"},
    {52, 6, "单价：60000两", "光芒石：提高40点气血。"},
    {53, 4, "单价：40000两", "黑宝石：提高8点速度。"},
    {54, 6, "单价：60000两", "舍利子：提高6点灵力。"},
    {55, 1, "单价：10000两", "神秘石：提高20点躲避。"},
    {56, 8, "单价：80000两", "红玛瑙：提高25点命中。"},
    {57, 7, "单价：70000两", "太阳石：提高8点伤害。"},
}};

}  // namespace

const ShopEntry* shopEntry(int n) {
  if (n < 1 || n > SHOP_ENTRIES) return nullptr;
  return &ENTRIES[static_cast<std::size_t>(n - 1)];
}

std::string shopMoneyText(double money) { return "金钱：" + moneyText(money); }

const ShopEntry* chooseShopEntry(GameState& s, int n) {
  const ShopEntry* e = shopEntry(n);
  if (!e) return nullptr;
  s.selectedShopItem = static_cast<int16_t>(n);
  // buyItem reads this stored price back, falling back to e->price.
  s.shopPrices.set(n, e->price);
  return e;
}

Purchase buyItem(GameState& s) {
  const ShopEntry* e = shopEntry(s.selectedShopItem);
  // A selectedShopItem outside 1..14, such as 0 before any choice, gives a Purchase with no
  // message and an unchanged label.
  if (!e) return {};  // nothing chosen yet
  const int slot = firstFreeSlot(s);
  // The free-slot check comes first, so a full bag is reported even when money is also short.
  if (slot == 0) return {"身上无空位，无法购买！", std::nullopt};
  const double price = s.shopPrices.get(s.selectedShopItem, e->price);
  if (s.money < price) return {"钱不够，无法购买！", std::nullopt};
  s.money -= price;
  Purchase out;
  // A nonzero balance goes through shopMoneyText and showMoney; an exact zero sets moneyShownBare
  // instead.
  if (s.money != 0) {
    out.money = shopMoneyText(s.money);
    showMoney(s);
  } else {
    // Spent to the last coin: the shop writes the short form.
    out.money = "金钱：0两";
    s.moneyShownBare = true;
  }
  // The slot is filled only after payment; makeBoughtItem gives a gem level 1.
  s.inventory.set(slot, makeBoughtItem(e->kind));
  return out;
}

}  // namespace zxj
