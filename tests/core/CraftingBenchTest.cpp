// The crafting bench: opening, placing, taking back, closing, the message
// for adorned items, the selection and the screen's layout.
#include <set>

#include "CraftingSupport.h"
#include "items/ItemCatalogue.h"
#include "screens/BenchScreen.h"

namespace zxj::testing {
namespace {

// Bag slots 2, 5 and 7 hold a book, iron and a gem. refresh() redraws the screens so the bench's
// bag shows them before each test.
class BenchScreenTest : public BenchTest {
 protected:
  void SetUp() override {
    BenchTest::SetUp();
    s.inventory.set(2, bookItem(44));
    s.inventory.set(5, ironItem());
    s.inventory.set(7, gemItem(7, 1));
    g.refresh();
  }
};

// State is changed while the bench is closed: old bench contents, a message and a selection.
// Opening through main's "make" must clear both bench slots, the message, the selection and the
// frame lines, then draw the bag from current state, with slot 3 filled and slot 2 empty. Input
// moves to the bench.
TEST_F(BenchScreenTest, OpeningEmptiesTheBenchAndTakesOverInput) {
  s.benchSlot1 = bookItem(45);
  s.benchSlot2 = ironItem();
  t.control("hecheng", "hc_ms").text = "打造成功！";
  click("playergoods", 2);
  ASSERT_EQ(s.selectedSlot, 2);
  ASSERT_EQ(t.click("hecheng", "Image1"), "");
  s.inventory.fill(BagSlot());
  s.inventory.set(3, gemItem(1, 2));
  s.benchSlot1 = bookItem(46);  // left behind by anything but the bench
  s.selectedSlot = 3;

  ASSERT_EQ(t.click("main", "make"), "");
  const Screen& b = *g.screen("hecheng");
  EXPECT_TRUE(!s.benchSlot1.has_value());
  EXPECT_TRUE(!s.benchSlot2.has_value());
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_FALSE(t.control("hecheng", "hcgood2").visible);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(s.selectedSlot, 0);
  for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) EXPECT_FALSE(t.control("hecheng", line).visible);
  EXPECT_TRUE(b.visible);
  EXPECT_EQ(t.control("hecheng", "playergoods", 3).picture, Picture::item(51));
  EXPECT_EQ(t.control("hecheng", "playergoods", 2).picture, Picture::emptySlot());
  EXPECT_TRUE(g.acceptsInput("hecheng"));
}

// The first double-click moves the book into bench slot 1 and empties bag slot 2, and the second
// fills slot 2. With both full, the third leaves the gem in the bag and only clears the message.
TEST_F(BenchScreenTest, ThreeDoubleClicksFillSlotOneThenTwoThenOnlyClearTheMessage) {
  dblclick(2);
  EXPECT_EQ(s.benchSlot1, bookItem(44));
  EXPECT_EQ(t.control("hecheng", "hcgood1").picture, Picture::item(44));
  EXPECT_TRUE(t.control("hecheng", "hcgood1").visible);
  EXPECT_TRUE(!s.inventory.get(2, BagSlot()).has_value());
  EXPECT_EQ(t.control("hecheng", "playergoods", 2).picture, Picture::emptySlot());

  dblclick(5);
  EXPECT_EQ(s.benchSlot2, ironItem());
  EXPECT_EQ(t.control("hecheng", "hcgood2").picture, Picture::item(50));

  t.control("hecheng", "hc_ms").text = "材料不全！";
  dblclick(7);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(s.inventory.get(7, BagSlot()), gemItem(7, 1));
  EXPECT_EQ(s.benchSlot1, bookItem(44));
  EXPECT_EQ(s.benchSlot2, ironItem());
}

TEST_F(BenchScreenTest, DoubleClickOnAnEmptySlotOnlyClearsTheMessage) {
  t.control("hecheng", "hc_ms").text = "打造成功！";
  GameState before = s;
  t.dblclick("hecheng", "playergoods", 1);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(s, before);
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
}

// A returned item goes to the first free bag slot, here 1, not slot 2 where it came from. The next
// placement then takes the emptied slot 1 while slot 2 keeps the iron.
TEST_F(BenchScreenTest, ReturningSlotOneLetsTheNextItemTakeSlotOne) {
  dblclick(2);
  dblclick(5);
  t.control("hecheng", "hc_ms").text = "这样不能打造的哦！";
  EXPECT_EQ(click("hcgood1"), "");
  EXPECT_EQ(message(), "");
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_EQ(s.inventory.get(1, BagSlot()), bookItem(44));  // the first free slot, not where it came from
  EXPECT_EQ(t.control("hecheng", "playergoods", 1).picture, Picture::item(44));
  EXPECT_TRUE(!s.benchSlot1.has_value());

  dblclick(7);
  EXPECT_EQ(s.benchSlot1, gemItem(7, 1));
  EXPECT_EQ(s.benchSlot2, ironItem());
  EXPECT_EQ(t.control("hecheng", "hcgood1").picture, Picture::item(57));
}

// Bench slot 2 is hidden while empty, so the click is refused with a non-empty result and the bag
// still holds 3 items.
TEST_F(BenchScreenTest, AHiddenBenchSlotTakesNoClick) {
  EXPECT_NE(click("hcgood2"), "");
  EXPECT_EQ(itemsInBag(), 3);
}

// A named way to close the bench; PrintTo lets gtest show the name when it prints a parameter.
struct CloseWay {
  const char* name;
  void (*close)(TestGame&);
};

void PrintTo(const CloseWay& c, std::ostream* os) { *os << c.name; }

class BenchClosing : public BenchScreenTest, public ::testing::WithParamInterface<CloseWay> {};

// The iron, placed first, sits in slot 1. On closing, slot 1 goes back first into free bag slot 1,
// then the book into slot 2, while the gem stays in 7.
TEST_P(BenchClosing, ClosingPutsBothItemsIntoTheFirstFreeSlotsSlotOneFirst) {
  dblclick(5);  // iron on slot 1
  dblclick(2);  // book on slot 2
  GetParam().close(t);
  EXPECT_FALSE(g.screen("hecheng")->visible);
  EXPECT_TRUE(g.acceptsInput("main"));
  EXPECT_EQ(s.inventory.get(1, BagSlot()), ironItem());
  EXPECT_EQ(s.inventory.get(2, BagSlot()), bookItem(44));
  EXPECT_EQ(s.inventory.get(7, BagSlot()), gemItem(7, 1));
  EXPECT_EQ(itemsInBag(), 3);
  EXPECT_TRUE(!s.benchSlot1.has_value());
  EXPECT_TRUE(!s.benchSlot2.has_value());
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_FALSE(t.control("hecheng", "hcgood2").visible);
  EXPECT_EQ(t.control("hecheng", "playergoods", 1).picture, Picture::item(50));
}

// A lone gem returns to bag slot 1. Closing again after reopening an empty bench must not add or
// lose anything.
TEST_P(BenchClosing, ClosingWithOneOrNoItemIsHarmless) {
  dblclick(7);
  GetParam().close(t);
  EXPECT_EQ(s.inventory.get(1, BagSlot()), gemItem(7, 1));
  EXPECT_EQ(itemsInBag(), 3);
  g.open(Route::Bench);
  GetParam().close(t);
  EXPECT_EQ(itemsInBag(), 3);
}

const CloseWay CLOSE_WAYS[] = {
    {"CloseMark", [](TestGame& tg) { EXPECT_EQ(tg.click("hecheng", "Image1"), ""); }},
    {"RightPressOnBackground",
     [](TestGame& tg) { EXPECT_EQ(tg.press("hecheng", BACKGROUND, -1, 10, 10, MouseButton::Right), ""); }},
    {"CloseBox", [](TestGame& tg) { EXPECT_EQ(tg.game.closeBox("hecheng"), ""); }},
};
// The name generator uses CloseWay::name as the test suffix, so each name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(Ways, BenchClosing, ::testing::ValuesIn(CLOSE_WAYS),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a right press on the background closes; a left press and a click leave the bench open and
// the book still on it.
TEST_F(BenchScreenTest, OtherButtonsOnTheBackgroundDoNotClose) {
  dblclick(2);
  t.press("hecheng", BACKGROUND, -1, 10, 10, MouseButton::Left);
  t.click("hecheng", BACKGROUND);
  EXPECT_TRUE(g.screen("hecheng")->visible);
  EXPECT_EQ(s.benchSlot1, bookItem(44));
}

// A forge attempt with only one item sets 材料不全！, and closing returns the book to slot 1. Reopening
// must clear that message and hide the empty slot.
TEST_F(BenchScreenTest, ReopeningShowsAnEmptyBenchAndMessage) {
  dblclick(2);
  click("makegoods");
  EXPECT_EQ(message(), "材料不全！");
  click("Image1");
  g.open(Route::Bench);
  EXPECT_EQ(message(), "");
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_EQ(s.inventory.get(1, BagSlot()), bookItem(44));
}

struct AdornedCase {
  int gem1, gem2;
  const char* expected;
};

TEST_F(BenchTest, PlacingAnAdornedItemNamesItsGems) {
  // The message is the prefix, the name for gem1, two spaces, then the name for gem2, where digit
  // 0 names as three spaces. So {7, 0} ends in 太阳石 plus 2 + 3 = 5 spaces, and {0, 0} gives no
  // message at all.
  const AdornedCase cases[] = {
      {7, 0, "该武器装备已经打了:太阳石     "},
      {1, 2, "该武器装备已经打了:月亮石  光芒石"},
      {0, 6, "该武器装备已经打了:     红玛瑙"},
      {0, 0, ""},
  };
  // Each case reopens the bench, closes it with Image1 and empties the bag, so earlier placements
  // cannot leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    g.open(Route::Bench);
    s.inventory.set(4, gear(16, 1, 2, 561, 483, {}, {}, 0, 0, 0, c.gem1, c.gem2));
    s.inventory.set(6, gemItem(3, 4));
    dblclick(6);  // a gem says nothing
    EXPECT_EQ(message(), "");
    dblclick(4);
    EXPECT_EQ(message(), c.expected);
    click("Image1");
    s.inventory.fill(BagSlot());
  }
}

// Digit 0 maps to three spaces, which pads the adorned message; 9 lies outside the names and gives
// an empty string.
TEST_F(BenchTest, GemNamesComeFromTheTextByDigit) {
  EXPECT_EQ(gemNameOfDigit(0), "   ");
  EXPECT_EQ(gemNameOfDigit(1), "月亮石");
  EXPECT_EQ(gemNameOfDigit(4), "舍利子");
  EXPECT_EQ(gemNameOfDigit(7), "太阳石");
  EXPECT_EQ(gemNameOfDigit(9), "");
}

// A click selects slot 7 and shows the Line1 frame, and discard empties exactly that slot.
TEST_F(BenchScreenTest, ClickSelectsAndDiscardEmptiesTheSelectedSlot) {
  click("playergoods", 7);
  EXPECT_EQ(s.selectedSlot, 7);
  EXPECT_TRUE(t.control("hecheng", "Line1").visible);
  EXPECT_EQ(click("throw"), "");
  EXPECT_TRUE(!s.inventory.get(7, BagSlot()).has_value());
  EXPECT_EQ(t.control("hecheng", "playergoods", 7).picture, Picture::emptySlot());
}

// An item laid on the bench takes the selection with it: a later discard
// must not empty whatever lands in that slot afterwards.
TEST_F(BenchScreenTest, PlacingTheSelectedItemClearsTheSelection) {
  // Placing the selected slot 2 resets the selection to 0. The later discard therefore touches
  // neither the new gem in slot 2 nor the returned book in slot 1.
  dblclick(2);
  EXPECT_EQ(s.selectedSlot, 0);
  EXPECT_FALSE(t.control("hecheng", "Line1").visible);
  click("hcgood1");  // back into slot 1
  s.inventory.set(2, gemItem(5, 3));
  g.refresh();
  click("throw");
  EXPECT_EQ(s.inventory.get(2, BagSlot()), gemItem(5, 3));
  EXPECT_EQ(s.inventory.get(1, BagSlot()), bookItem(44));
}

// Placing slot 2 leaves the selection on 7 but hides the frame.
TEST_F(BenchScreenTest, PlacingAnotherItemKeepsTheSelectionButHidesTheFrame) {
  click("playergoods", 7);
  t.dblclick("hecheng", "playergoods", 2);
  EXPECT_EQ(s.selectedSlot, 7);
  EXPECT_FALSE(t.control("hecheng", "Line1").visible);
}

TEST_F(BenchScreenTest, HoldingABagItemShowsTheDescription) {
  t.press("hecheng", "playergoods", 7, 100, 100);
  EXPECT_TRUE(t.control("hecheng", "backpic").visible);
  EXPECT_EQ(t.control("hecheng", "sxshow", 0).text, "太阳石");
  t.release("hecheng", "playergoods", 7);
  EXPECT_FALSE(t.control("hecheng", "backpic").visible);
}

// Every control the player sees lies inside the window and none covers
// another.
TEST_F(BenchTest, LayoutFitsTheWindowWithoutOverlaps) {
  const Screen& b = *g.screen("hecheng");
  // Lines and the description layers are drawn over other controls, so they are left out of the
  // bounds and overlap checks.
  const std::set<std::string> layered = {"backpic", "sx_good", "sxshow"};
  std::vector<const Control*> shown;
  for (const auto& c : b.controls) {
    if (c.kind == ControlKind::Line || layered.count(c.name)) continue;
    shown.push_back(&c);
    EXPECT_GE(c.left, 0) << c.key();
    EXPECT_GE(c.top, 0) << c.key();
    EXPECT_GT(c.width, 0) << c.key();
    EXPECT_GT(c.height, 0) << c.key();
    EXPECT_LE(c.left + c.width, g.screen("hecheng")->width) << c.key();
    EXPECT_LE(c.top + c.height, g.screen("hecheng")->height) << c.key();
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Control &p = *shown[i], &q = *shown[j];
      // Two rectangles are apart when one ends at or before the other begins on either axis, so
      // shared edges do not count as overlap.
      const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left || p.top + p.height <= q.top ||
                         q.top + q.height <= p.top;
      EXPECT_TRUE(apart) << p.key() << " overlaps " << q.key();
    }
  for (const char* name : {"hcgood1", "hcgood2", "hc_ms", "makegoods", "hechenggoods", "addstonegoods", "throw",
                           "Image1", "Line1", "Line4", "backpic", "sx_good"})
    EXPECT_NE(b.find(name), nullptr) << name;
  // The bench lists 24 bag slots and 11 description lines, 0..10.
  for (int i = 1; i <= 24; ++i) EXPECT_NE(b.find("playergoods", i), nullptr);
  for (int i = 0; i <= 10; ++i) EXPECT_NE(b.find("sxshow", i), nullptr);
  EXPECT_EQ(b.find("makegoods")->picture, Picture::button("打造"));
  EXPECT_EQ(b.find("hechenggoods")->picture, Picture::button("合成"));
  EXPECT_EQ(b.find("addstonegoods")->picture, Picture::button("镶嵌"));
  EXPECT_EQ(b.find("throw")->picture, Picture::button("丢弃"));
  EXPECT_EQ(b.find("Image1")->picture, Picture::close());
}

}  // namespace
}  // namespace zxj::testing
