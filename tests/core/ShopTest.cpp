// The shop: the rules of choosing and buying on a state (the first free
// slot, the two refusals in their order), then what the screen shows of
// them: the texts, the frame, the money labels, closing and reopening.
#include <gtest/gtest.h>

#include "ItemsSupport.h"
#include "items/Shop.h"
#include "screens/MainTexts.h"

using namespace zxj;
using namespace zxj::testing;

namespace {

// Sixty-four zeros follow the five-character item code in each bought item's bag text, so a bought
// item reads as 69 characters.
const std::string ZEROS64(64, '0');

// Fixture for the screen tests: each test starts in a playing game with the shop already open, so
// the helpers act on the "shops" screen.
class Shop : public ::testing::Test {
 protected:
  TestGame t;
  void SetUp() override {
    startPlaying(t);
    t.game.open(Route::Shop);
  }
  GameState& s() { return t.state(); }
  // Reads a control's text on the shop screen; the default index -1 is used for single controls
  // such as good_price.
  std::string text(const std::string& control, int index = -1) { return t.control("shops", control, index).text; }
  // The frame counts as shown when its Line1 edge is visible; the other edges are checked only by
  // their positions.
  bool frameShown() { return t.control("shops", "Line1").visible; }
  // A click returns an empty string when it is accepted; ASSERT stops the test at once if the
  // control refuses it.
  void choose(int n) { ASSERT_EQ(t.click("shops", "shopgoods", n), ""); }
  void buy() { ASSERT_EQ(t.click("shops", "buygoods"), ""); }
};

// One shop entry: its number from 1 to 14, the price kept in shopPrices, the texts the screen
// shows for it and the code its bought item starts with.
struct EntryCase {
  int entry;
  double price;
  const char* priceText;
  const char* description;
  const char* bought;  // first five characters of the new item
};

// The screen shows the stored price followed by four zeros, so entry 1's 100 reads 1000000两 and
// entry 12's 1 reads 10000两. The 14 prices add up to 394.
const EntryCase ENTRIES[] = {
    {1, 100, "单价：1000000两", "指南书：打造武器装备的材料之一。", "44000"},
    {2, 100, "单价：1000000两", "指南书：打造武器装备的材料之一。", "45000"},
    {3, 50, "单价：500000两", "指南书：打造武器装备的材料之一。", "46000"},
    {4, 20, "单价：200000两", "指南书：打造武器装备的材料之一。", "47000"},
    {5, 20, "单价：200000两", "指南书：打造武器装备的材料之一。", "48000"},
    {6, 20, "单价：200000两", "指南书：打造武器装备的材料之一。", "49000"},
    {7, 40, "单价：400000两", "百炼精铁：打造武器装备的材料之一。", "50000"},
    {8, 12, "单价：120000两", "月亮石：提高12点防御。", "51001"},
    {9, 6, "单价：60000两", "光芒石：提高40点气血。", "52001"},
    {10, 4, "单价：40000两", "黑宝石：提高8点速度。", "53001"},
    {11, 6, "单价：60000两", "舍利子：提高6点灵力。", "54001"},
    {12, 1, "单价：10000两", "神秘石：提高20点躲避。", "55001"},
    {13, 8, "单价：80000两", "红玛瑙：提高25点命中。", "56001"},
    {14, 7, "单价：70000两", "太阳石：提高8点伤害。", "57001"},
};

}  // namespace

TEST_F(Shop, OpeningPreparesTheScreen) {
  const Screen& shop = *t.game.screen("shops");
  EXPECT_TRUE(shop.visible);
  EXPECT_TRUE(t.game.isModal("shops"));
  EXPECT_EQ(text("good_price"), "单价：");
  EXPECT_EQ(text("playermoney"), "金钱：20000000两");
  EXPECT_EQ(text("good_ms"), "");
  EXPECT_FALSE(frameShown());
  // Each of the 14 entries shows its own shop picture from the moment the screen opens, before
  // anything is chosen.
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(t.control("shops", "shopgoods", n).picture, Picture::shopItem(n));
}

// A playing state with 2000 coins and an empty bag, for the rules.
GameState shopper() {
  GameState s;
  s.money = 2000;
  // Every bag slot is cleared, so the first buy goes to slot 1 and the n-th buy to slot n.
  s.inventory.fill(BagSlot());
  return s;
}

// The rule: choosing an entry sets its price, buying takes one of it into
// the first free slot and says the money left.
TEST(ShopRule, EveryEntryHasItsPriceAndBuysItsItem) {
  GameState s = shopper();
  double money = s.money;
  for (const auto& c : ENTRIES) {
    SCOPED_TRACE(c.entry);
    // chooseShopEntry returns the entry and records it as the selection; a null result means the
    // entry number is out of range.
    const ShopEntry* e = chooseShopEntry(s, c.entry);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(s.selectedShopItem, c.entry);
    EXPECT_EQ(std::string(e->priceText), c.priceText);
    EXPECT_EQ(std::string(e->description), c.description);
    EXPECT_EQ(*s.shopPrices.at(c.entry), c.price);

    // Entries are bought in order into an empty bag, so entry n lands in slot n. Example: after
    // entry 1 the money is 2000 - 100 = 1900, and the label reads 金钱：19000000两.
    const Purchase p = buyItem(s);
    money -= c.price;
    EXPECT_EQ(s.money, money);
    EXPECT_EQ(bagText(*s.inventory.at(c.entry)), c.bought + ZEROS64);
    // No message means the buy went through.
    EXPECT_EQ(p.message, std::nullopt);
    EXPECT_EQ(p.money, "金钱：" + plainNumber(money) + "0000两");
  }
  // All 14 prices together: 2000 - 394 = 1606 coins are left.
  EXPECT_EQ(s.money, 2000 - 394);
  // Numbers outside 1 to 14 are refused and leave the last valid choice, 14, in place.
  EXPECT_EQ(chooseShopEntry(s, 0), nullptr);
  EXPECT_EQ(chooseShopEntry(s, 15), nullptr);
  EXPECT_EQ(s.selectedShopItem, 14);
}

// Slots 1 and 3 are taken, so three buys of entry 12 at price 1 go to slots 2, 4 and 5. Slot 6
// stays empty, slot 1 keeps its item and the money drops by 3 to 1997.
TEST(ShopRule, BuyingRepeatsTheChosenEntryIntoTheLowestFreeSlots) {
  GameState s = shopper();
  s.inventory.set(1, makeBoughtItem(50));
  s.inventory.set(3, makeBoughtItem(50));
  chooseShopEntry(s, 12);
  buyItem(s);
  buyItem(s);
  buyItem(s);
  EXPECT_EQ(bagText(*s.inventory.at(2)), "55001" + ZEROS64);
  EXPECT_EQ(bagText(*s.inventory.at(4)), "55001" + ZEROS64);
  EXPECT_EQ(bagText(*s.inventory.at(5)), "55001" + ZEROS64);
  EXPECT_EQ(*s.inventory.at(6), BagSlot());
  EXPECT_EQ(*s.inventory.at(1), makeBoughtItem(50));
  EXPECT_EQ(s.money, 1997);
}

TEST(ShopRule, RefusalsComeInOrderAndChangeNothing) {
  struct Case {
    const char* name;
    bool fullBag;
    double money;
    int chosen;
    std::optional<std::string> message;
  };
  // The full bag is checked before the money, so a full bag gives the bag message even with 2000
  // coins. Entry 8 costs 12, so 11 coins is one short. Buying before any choice gives no message
  // at all.
  const Case cases[] = {
      {"full bag and no money", true, 0, 8, "身上无空位，无法购买！"},
      {"full bag with money", true, 2000, 8, "身上无空位，无法购买！"},
      {"free slot, too little money", false, 11, 8, "钱不够，无法购买！"},
      {"nothing chosen yet", false, 2000, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState s = shopper();
    if (c.fullBag) fillBag(s);
    s.money = c.money;
    if (c.chosen) chooseShopEntry(s, c.chosen);
    // The whole state is copied, so any change, to money, bag or selection, fails the comparison
    // below.
    const GameState before = s;
    const Purchase p = buyItem(s);
    EXPECT_EQ(p.message, c.message);
    EXPECT_EQ(p.money, std::nullopt);  // the money label keeps its text
    EXPECT_EQ(s, before);
  }
}

// The screen: each entry's texts, the frame round it, the bought item's
// picture in both bags and the money labels.
TEST_F(Shop, EveryEntryShowsItsPriceAndBuysItsItem) {
  double money = s().money;
  for (const auto& c : ENTRIES) {
    SCOPED_TRACE(c.entry);
    choose(c.entry);
    EXPECT_EQ(text("good_price"), c.priceText);
    EXPECT_EQ(text("good_ms"), c.description);
    // The frame goes round the chosen entry.
    const Control& pic = t.control("shops", "shopgoods", c.entry);
    // Line1 is the top edge and starts at the picture's top-left corner; Line4 is the right edge,
    // at left plus width.
    const Control& top = t.control("shops", "Line1");
    EXPECT_TRUE(top.visible);
    EXPECT_EQ(top.x1, pic.left);
    EXPECT_EQ(top.y1, pic.top);
    EXPECT_EQ(t.control("shops", "Line4").x1, pic.left + pic.width);

    buy();
    money -= c.price;
    // The bought item shows as picture 43 + n in both the shop's bag and the main window's bag;
    // for example, entry 1 shows as item 44.
    EXPECT_EQ(t.control("shops", "playergoods", c.entry).picture, Picture::item(43 + c.entry));
    EXPECT_EQ(t.control("main", "playergoods", c.entry).picture, Picture::item(43 + c.entry));
    EXPECT_EQ(text("playermoney"), "金钱：" + plainNumber(money) + "0000两");
    // The main window's label carries the same number without the 金钱： prefix.
    EXPECT_EQ(mainTexts(s()).playermoney, plainNumber(money) + "0000两");
  }
}

// A refusal shows on the message line; the money label stays.
TEST_F(Shop, ARefusalShowsItsMessage) {
  // With a full bag, entry 8 is refused whatever the money.
  fillBag(s());
  choose(8);
  const std::string shownMoney = text("playermoney");
  buy();
  EXPECT_EQ(text("good_ms"), "身上无空位，无法购买！");
  EXPECT_EQ(text("playermoney"), shownMoney);
}

// With no entry chosen, buying leaves the message empty and the starting 2000 still shown as
// 20000000两.
TEST_F(Shop, BuyingBeforeAnyChoiceShowsNothing) {
  buy();
  EXPECT_EQ(text("good_ms"), "");
  EXPECT_EQ(text("playermoney"), "金钱：20000000两");
}

// Entry 8 costs 12, so 12 coins buys it and leaves 0. At zero both labels read 0两, not 0 followed
// by four zeros. A second buy is then refused for money and fills nothing. After closing and
// reopening, the label is built as the number plus 0000 again, which gives 00000两.
TEST_F(Shop, SpendingTheLastCoinShowsTheShortMoneyText) {
  s().money = 12;
  choose(8);
  buy();
  EXPECT_EQ(s().money, 0);
  EXPECT_EQ(text("playermoney"), "金钱：0两");
  EXPECT_EQ(mainTexts(s()).playermoney, "0两");
  EXPECT_EQ(t.control("main", "playermoney").text, "0两");
  EXPECT_EQ(bagText(*s().inventory.at(1)), "51001" + ZEROS64);

  buy();
  EXPECT_EQ(text("good_ms"), "钱不够，无法购买！");
  EXPECT_EQ(*s().inventory.at(2), BagSlot());
  EXPECT_EQ(text("playermoney"), "金钱：0两");

  // Reopened, the shop writes money the usual way.
  ASSERT_EQ(t.click("shops", "Image1"), "");
  t.game.open(Route::Shop);
  EXPECT_EQ(text("playermoney"), "金钱：00000两");
}

// The choice of entry 13 stays in the state across closing, though reopening clears its texts and
// its frame. Buying then takes 8 from 100, leaving 92, shown as 920000两.
TEST_F(Shop, TheChosenEntrySurvivesClosingAndReopening) {
  choose(13);
  ASSERT_EQ(t.click("shops", "Image1"), "");
  s().money = 100;
  t.game.open(Route::Shop);
  EXPECT_EQ(text("good_price"), "单价：");
  EXPECT_EQ(text("good_ms"), "");
  EXPECT_FALSE(frameShown());
  buy();
  EXPECT_EQ(bagText(*s().inventory.at(1)), "56001" + ZEROS64);
  EXPECT_EQ(s().money, 92);
  EXPECT_EQ(text("playermoney"), "金钱：920000两");
}

// The right press on the background is in the table of every screen's gestures.
TEST_F(Shop, ClosesByItsCloseMarkOrCloseBox) {
  enum class How { CloseMark, CloseBox };
  for (How how : {How::CloseMark, How::CloseBox}) {
    SCOPED_TRACE(static_cast<int>(how));
    // Each round reopens the shop, so both ways of closing are tried on a visible screen.
    t.game.open(Route::Shop);
    if (how == How::CloseMark) EXPECT_EQ(t.click("shops", "Image1"), "");
    if (how == How::CloseBox) EXPECT_EQ(t.game.closeBox("shops"), "");
    EXPECT_FALSE(t.game.screen("shops")->visible);
    // Once the shop is closed, the main window accepts input again.
    EXPECT_TRUE(t.game.acceptsInput("main"));
  }
}

// Closing first lets a bag slot be selected on the main window. Opening the shop resets
// selectedSlot to 0, so throw finds nothing to discard and slot 3 keeps its item.
TEST_F(Shop, OpeningClearsTheBagSelection) {
  // Selected on the main window before the shop opened.
  ASSERT_EQ(t.click("shops", "Image1"), "");
  s().inventory.set(3, makeBoughtItem(51));
  t.game.refresh();
  ASSERT_EQ(t.click("main", "playergoods", 3), "");
  ASSERT_EQ(s().selectedSlot, 3);
  t.game.open(Route::Shop);
  EXPECT_EQ(s().selectedSlot, 0);
  ASSERT_EQ(t.click("shops", "throw"), "");
  EXPECT_EQ(*s().inventory.at(3), makeBoughtItem(51));
}

// Line3, the frame's bottom edge, follows the last click: first bag slot 2, then shop entry 4.
// Both selections stay in the state, and throw still discards slot 2.
TEST_F(Shop, TheFrameMarksWhicheverWasClickedLast) {
  s().inventory.set(2, makeBoughtItem(53));
  t.game.refresh();
  ASSERT_EQ(t.click("shops", "playergoods", 2), "");
  const Control& slot = t.control("shops", "playergoods", 2);
  EXPECT_EQ(t.control("shops", "Line3").y1, slot.top + slot.height);
  choose(4);
  const Control& entry = t.control("shops", "shopgoods", 4);
  EXPECT_EQ(t.control("shops", "Line3").y1, entry.top + entry.height);
  // Both choices stand: the bag slot is still the one to discard.
  EXPECT_EQ(s().selectedSlot, 2);
  EXPECT_EQ(s().selectedShopItem, 4);
  ASSERT_EQ(t.click("shops", "throw"), "");
  EXPECT_EQ(*s().inventory.at(2), BagSlot());
}

// Discarding slot 5 resets the selection to 0 and hides the frame. The next buy fills slot 5 as
// the lowest free slot, and the second throw has no selection to act on, so the bought item stays
// and slot 6 is untouched.
TEST_F(Shop, ABoughtItemInAJustEmptiedSlotSurvivesASecondDiscard) {
  for (int i = 1; i <= 6; ++i) s().inventory.set(i, makeBoughtItem(50));
  t.game.refresh();
  ASSERT_EQ(t.click("shops", "playergoods", 5), "");
  ASSERT_EQ(t.click("shops", "throw"), "");
  EXPECT_EQ(*s().inventory.at(5), BagSlot());
  EXPECT_EQ(s().selectedSlot, 0);
  EXPECT_FALSE(frameShown());
  EXPECT_EQ(t.control("shops", "playergoods", 5).picture, Picture::emptySlot());

  choose(14);
  buy();
  ASSERT_EQ(bagText(*s().inventory.at(5)), "57001" + ZEROS64);
  ASSERT_EQ(t.click("shops", "throw"), "");
  EXPECT_EQ(bagText(*s().inventory.at(5)), "57001" + ZEROS64);
  EXPECT_EQ(*s().inventory.at(6), makeBoughtItem(50));
}

TEST_F(Shop, HoldingABagItemShowsTheShopPanel) {
  s().inventory.set(9, gear(38, 0, 0, 120, 0, {}, {}, 0, 3));
  t.game.refresh();
  // The press is at 200, 300 within the slot; the panel is placed at that point moved 150 to the
  // right and 2370 up.
  ASSERT_EQ(t.press("shops", "playergoods", 9, 200, 300), "");
  const Control& pic = t.control("shops", "playergoods", 9);
  const Control& back = t.control("shops", "backpic");
  EXPECT_TRUE(back.visible);
  EXPECT_EQ(back.left, pic.left + 200 + 150);
  EXPECT_EQ(back.top, pic.top + 300 - 2370);
  EXPECT_EQ(t.control("shops", "sxshow", 0).text, "飞天羽衣");
  EXPECT_EQ(t.control("shops", "sxshow", 8).text, "无极别限制");
  // The maker line sits inside the panel here too.
  const Control& maker = t.control("shops", "sxshow", 10);
  EXPECT_TRUE(maker.visible);
  EXPECT_EQ(maker.text, "制造者:测试强化打造");
  // The maker line sits 60 to the right of the panel's left edge.
  EXPECT_EQ(maker.left, back.left + 60);
  // Releasing the press hides the panel and its maker line again.
  ASSERT_EQ(t.release("shops", "playergoods", 9), "");
  EXPECT_FALSE(t.control("shops", "backpic").visible);
  EXPECT_FALSE(t.control("shops", "sxshow", 10).visible);
}

// Controls are kept in drawing order, so every panel control (backpic, sx_good, sxshow) must come
// after the last of the other controls.
TEST_F(Shop, ThePanelDrawsAboveTheBag) {
  const auto& cs = t.game.screen("shops")->controls;
  std::size_t lastOther = 0, firstPanel = cs.size();
  for (std::size_t k = 0; k < cs.size(); ++k) {
    const bool panel = cs[k].name == "backpic" || cs[k].name == "sx_good" || cs[k].name == "sxshow";
    if (panel)
      firstPanel = std::min(firstPanel, k);
    else
      lastOther = k;
  }
  EXPECT_LT(lastOther, firstPanel);
}
