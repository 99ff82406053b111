// The bag and the worn items on the main window: selecting, wearing (with
// the swap), taking off, discarding and their two refusals.
#include <gtest/gtest.h>

#include "ItemsSupport.h"
#include "items/Inventory.h"
#include "outfit/Wearing.h"

using namespace zxj;
using namespace zxj::testing;

namespace {

class Bag : public ::testing::Test {
 protected:
  TestGame t;
  void SetUp() override { startPlaying(t); }
  GameState& s() { return t.state(); }
  void put(int slot, const BagSlot& item) {
    s().inventory.set(slot, item);
    t.game.refresh();
  }
  // A real double-click: the click that comes before it, then the double-click.
  void wear(int slot) {
    ASSERT_EQ(t.click("main", "playergoods", slot), "");
    ASSERT_EQ(t.dblclick("main", "playergoods", slot), "");
  }
  void takeOff(int s) { ASSERT_EQ(t.dblclick("main", "ongoods", s), ""); }
  bool frameShown() { return t.control("main", "Line1").visible; }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : t.messages.records) out.push_back(m.text);
    return out;
  }
};

Item weapon(int kind, int hit = 500, int damage = 400) { return gear(kind, 2, 0, hit, damage, {12, 0, 7, 0, 0}); }

struct WornCase {
  int kind;
  int slot;
};
const WornCase WORN_SLOTS[] = {{1, 3}, {36, 3}, {37, 4}, {38, 4}, {39, 5}, {40, 1}, {41, 1}, {42, 2}, {43, 6}};

Item gearOfKind(int kind) { return gear(kind, 0, 0, 100, 0); }

// A new 剑侠客's state for calling the wearing rules.
GameState wearer() {
  TestGame t;
  startPlaying(t);
  return t.state();
}

}  // namespace

// The rules: each group goes to its own worn slot; a weapon changes the
// statistics and the figure, and taking it off puts everything back.
TEST(Wearing, EachGroupIsWornInItsOwnSlot) {
  for (const auto& c : WORN_SLOTS) {
    SCOPED_TRACE(c.kind);
    GameState s = wearer();
    s.inventory.set(4, gearOfKind(c.kind));
    const ItemMove m = wearItem(s, 4);
    EXPECT_TRUE(m.moved);
    EXPECT_EQ(m.message, "");
    EXPECT_EQ(*s.equipment.at(c.slot), gearOfKind(c.kind));
    EXPECT_EQ(*s.inventory.at(4), BagSlot());
    for (int j = 1; j <= 6; ++j)
      if (j != c.slot) EXPECT_EQ(*s.equipment.at(j), WornSlot::empty()) << j;
  }
}

TEST(Wearing, AWeaponChangesStatsAndAnimation) {
  GameState s = wearer();
  s.inventory.set(2, weapon(16, 561, 483));  // 灵犀神剑: 剑侠客's first weapon ending 剑
  const DerivedStats bare = s.stats;
  const auto bareAttributes = s.attributes;
  GameState expected = s;
  expected.equipment.set(3, weapon(16, 561, 483));
  recomputeStats(expected, expected.sect);

  EXPECT_EQ(wearItem(s, 2).animation, "datax/rwani/d1.lyr");
  EXPECT_EQ(s.stats, expected.stats);
  EXPECT_EQ(s.attributes, expected.attributes);
  EXPECT_NE(s.stats.hit, bare.hit);
  EXPECT_NE(s.stats.damage, bare.damage);
  EXPECT_EQ(s.animationCode, "1");

  EXPECT_EQ(takeOffItem(s, 3).animation, "datax/rwani/d0.lyr");
  EXPECT_EQ(*s.inventory.at(1), weapon(16, 561, 483));
  EXPECT_EQ(s.animationCode, "0");
  EXPECT_EQ(s.stats, bare);
  EXPECT_EQ(s.attributes, bareAttributes);
}

TEST(Wearing, PendingPointsRefuseWearingEvenAnEmptySlot) {
  GameState s = wearer();
  s.inventory.set(2, weapon(16));
  s.attributeRaised.set(4, true);
  const GameState before = s;
  for (int slot : {9, 2}) {
    const ItemMove m = wearItem(s, slot);
    EXPECT_EQ(m.message, "请更改属性后再穿装备！") << slot;
    EXPECT_FALSE(m.moved);
    EXPECT_EQ(s, before);
  }
}

// The screen: the worn picture shows in its slot, the bag slot empties.
TEST_F(Bag, EachGroupIsWornInItsOwnSlot) {
  for (const auto& c : WORN_SLOTS) {
    SCOPED_TRACE(c.kind);
    startPlaying(t);
    put(4, gearOfKind(c.kind));
    wear(4);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(t.control("main", "ongoods", j).visible, j == c.slot) << j;
    EXPECT_EQ(t.control("main", "ongoods", c.slot).picture, Picture::item(c.kind));
    EXPECT_EQ(t.control("main", "playergoods", 4).picture, Picture::emptySlot());
    EXPECT_FALSE(frameShown());
  }
}

// The figure plays the file the rule chose.
TEST_F(Bag, WearingAWeaponChangesTheAnimation) {
  put(2, weapon(16, 561, 483));
  wear(2);
  EXPECT_EQ(t.game.animationPath(), "datax/rwani/d1.lyr");
  takeOff(3);
  EXPECT_EQ(t.game.animationPath(), "datax/rwani/d0.lyr");
}

TEST(Wearing, OverAWornItemSwapsThem) {
  GameState s = wearer();
  const Item first = weapon(14, 300, 200), second = weapon(13, 610, 520);
  s.inventory.set(1, first);
  wearItem(s, 1);
  s.inventory.set(7, second);
  wearItem(s, 7);
  EXPECT_EQ(*s.equipment.at(3), second);
  EXPECT_EQ(*s.inventory.at(7), first);  // back where the new one came from
  EXPECT_EQ(s.animationCode, "6");       // 剑侠客 with 斩妖泣血 (血)
  // Worn and back again, character for character.
  takeOffItem(s, 3);
  EXPECT_EQ(*s.inventory.at(1), second);
}

TEST(Wearing, ABookMovesNothingButRecomputes) {
  GameState s = wearer();
  s.inventory.set(3, makeBoughtItem(44));
  s.stats.hit = -1;
  wearItem(s, 3);
  EXPECT_EQ(*s.inventory.at(3), makeBoughtItem(44));
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(*s.equipment.at(j), WornSlot::empty());
  EXPECT_NE(s.stats.hit, -1);
  EXPECT_EQ(s.animationCode, "0");
}

TEST(Wearing, TakingOffNeedsAFreeSlotEvenWithPointsPending) {
  GameState s = wearer();
  s.equipment.set(3, weapon(16));
  s.attributeRaised.set(1, true);
  fillBag(s);
  s.inventory.set(17, BagSlot());
  EXPECT_EQ(takeOffItem(s, 3).message, "");  // exactly one free slot: it goes there
  EXPECT_EQ(*s.inventory.at(17), weapon(16));
  EXPECT_EQ(*s.equipment.at(3), WornSlot::empty());

  s.equipment.set(3, weapon(16));
  fillBag(s);
  const GameState before = s;
  const ItemMove m = takeOffItem(s, 3);
  EXPECT_EQ(m.message, "身上已经满了，无法卸下装备！");
  EXPECT_FALSE(m.moved);
  EXPECT_EQ(s, before);
}

// The screen: the swapped pictures show where the items now are.
TEST_F(Bag, WearingOverAWornItemSwapsThePictures) {
  put(1, weapon(14, 300, 200));
  wear(1);
  put(7, weapon(13, 610, 520));
  wear(7);
  EXPECT_EQ(t.control("main", "playergoods", 7).picture, Picture::item(14));
  EXPECT_EQ(t.control("main", "ongoods", 3).picture, Picture::item(13));
}

TEST_F(Bag, WearingABookRefreshesAndKeepsTheSelection) {
  put(3, makeBoughtItem(44));
  s().stats.hit = -1;
  wear(3);
  EXPECT_NE(s().stats.hit, -1);  // recomputed
  EXPECT_FALSE(frameShown());
  EXPECT_EQ(s().selectedSlot, 3);
}

// The screen: each refusal shows in a box of its own, and the pictures stay.
TEST_F(Bag, PendingPointsRefuseWearingEvenAnEmptySlot) {
  put(2, weapon(16));
  s().attributeRaised.set(4, true);
  t.game.refresh();
  ASSERT_EQ(t.dblclick("main", "playergoods", 9), "");  // empty slot
  ASSERT_EQ(t.dblclick("main", "playergoods", 2), "");
  EXPECT_EQ(messages(), (std::vector<std::string>{"请更改属性后再穿装备！", "请更改属性后再穿装备！"}));
  EXPECT_EQ(t.messages.records[0].title, "铸星记");
  EXPECT_FALSE(t.messages.records[0].yesNo);
  EXPECT_EQ(t.control("main", "playergoods", 2).picture, Picture::item(16));
  EXPECT_FALSE(t.control("main", "ongoods", 3).visible);
}

// The screen: the item taken off shows in the one free slot; with none the
// refusal shows and the item stays worn.
TEST_F(Bag, TakingOffNeedsAFreeSlot) {
  put(1, weapon(16));
  wear(1);
  fillBag(s());
  s().inventory.set(17, BagSlot());
  t.game.refresh();
  takeOff(3);
  EXPECT_EQ(t.control("main", "playergoods", 17).picture, Picture::item(16));
  EXPECT_FALSE(t.control("main", "ongoods", 3).visible);
  EXPECT_TRUE(messages().empty());

  wear(17);
  fillBag(s());
  t.game.refresh();
  takeOff(3);
  EXPECT_EQ(messages(), std::vector<std::string>{"身上已经满了，无法卸下装备！"});
  EXPECT_TRUE(t.control("main", "ongoods", 3).visible);
  EXPECT_EQ(t.control("main", "ongoods", 3).picture, Picture::item(16));
}

// The screen adds no refusal of its own while points wait.
TEST_F(Bag, TakingOffIsAllowedWhilePointsArePending) {
  put(1, weapon(16));
  wear(1);
  s().attributeRaised.set(1, true);
  takeOff(3);
  EXPECT_FALSE(t.control("main", "ongoods", 3).visible);
  EXPECT_EQ(t.control("main", "playergoods", 1).picture, Picture::item(16));
  EXPECT_TRUE(messages().empty());
}

TEST_F(Bag, SelectingFramesTheSlotAndIgnoresEmptyOnes) {
  put(10, makeBoughtItem(51));
  ASSERT_EQ(t.click("main", "playergoods", 10), "");
  const Control& pic = t.control("main", "playergoods", 10);
  struct Seg {
    const char* line;
    int x1, y1, x2, y2;
  };
  const int L = pic.left, T = pic.top, R = L + pic.width, B = T + pic.height;
  const Seg segs[] = {{"Line1", L, T, R, T}, {"Line2", L, T, L, B}, {"Line3", L, B, R, B}, {"Line4", R, T, R, B}};
  for (const auto& sg : segs) {
    const Control& l = t.control("main", sg.line);
    EXPECT_TRUE(l.visible) << sg.line;
    EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2}), (std::array{sg.x1, sg.y1, sg.x2, sg.y2})) << sg.line;
  }
  EXPECT_EQ(s().selectedSlot, 10);
  // An empty slot leaves selection and frame alone.
  ASSERT_EQ(t.click("main", "playergoods", 11), "");
  EXPECT_EQ(s().selectedSlot, 10);
  EXPECT_EQ(t.control("main", "Line1").x1, L);
}

TEST_F(Bag, DiscardRemovesOnlyTheFramedItem) {
  put(5, makeBoughtItem(52));
  put(6, makeBoughtItem(53));
  ASSERT_EQ(t.click("main", "throw"), "");  // nothing selected
  EXPECT_EQ(*s().inventory.at(5), makeBoughtItem(52));

  ASSERT_EQ(t.click("main", "playergoods", 5), "");
  ASSERT_EQ(t.click("main", "throw"), "");
  EXPECT_EQ(*s().inventory.at(5), BagSlot());
  EXPECT_EQ(t.control("main", "playergoods", 5).picture, Picture::emptySlot());
  EXPECT_EQ(s().selectedSlot, 0);
  EXPECT_FALSE(frameShown());
  EXPECT_TRUE(messages().empty());  // no question asked

  // A second press has nothing left to discard.
  s().inventory.set(5, makeBoughtItem(57));
  ASSERT_EQ(t.click("main", "throw"), "");
  EXPECT_EQ(*s().inventory.at(5), makeBoughtItem(57));
  EXPECT_EQ(*s().inventory.at(6), makeBoughtItem(53));
}

TEST_F(Bag, AfterASwapDiscardSparesTheItemThatCameBack) {
  put(1, weapon(14));
  wear(1);
  put(2, weapon(13));
  wear(2);  // 偃月青龙 returns to slot 2, the frame is gone
  ASSERT_EQ(s().selectedSlot, 2);
  ASSERT_EQ(t.click("main", "throw"), "");
  EXPECT_EQ(*s().inventory.at(2), weapon(14));
}
