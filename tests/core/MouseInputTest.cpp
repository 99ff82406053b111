// Quick clicks, the middle button and the selection frame across games:
// a double-click on a control that has no use for one is the second click
// it replaces; presses answer every button; a new game shows no old frame.
#include "ItemsSupport.h"
#include "ShellSupport.h"
#include "items/ItemCode.h"
#include "screens/MainTexts.h"

namespace zxj::testing {
namespace {

MouseEvent event(MouseKind k, MouseButton b = MouseButton::Left, int x = 0, int y = 0) { return {k, b, x, y}; }

// What a window passes on for `n` quick clicks: press, release, click for
// the first of each pair, the double-click and its release for the second.
void quickClicks(TestGame& t, const std::string& screen, const std::string& control, int index, int n,
                 MouseButton b = MouseButton::Left) {
  for (int i = 0; i < n; ++i) {
    if (i % 2 == 0) {
      ASSERT_EQ(t.game.mouse(screen, control, index, event(MouseKind::Press, b)), "");
      ASSERT_EQ(t.game.mouse(screen, control, index, event(MouseKind::Release, b)), "");
      ASSERT_EQ(t.game.mouse(screen, control, index, event(MouseKind::Click, b)), "");
    } else {
      ASSERT_EQ(t.game.mouse(screen, control, index, event(MouseKind::DblClick, b)), "");
      ASSERT_EQ(t.game.mouse(screen, control, index, event(MouseKind::Release, b)), "");
    }
  }
}

int bagCount(const GameState& s) {
  int n = 0;
  for (const auto& item : s.inventory) n += item.has_value();
  return n;
}

TEST(QuickClicks, EveryClickOfAQuickRowCounts) {
  TestGame t;
  newGame(t);
  // 13 quick clicks on 购买 buy 13 guide books.
  ASSERT_EQ(t.click("main", "shop"), "");
  ASSERT_EQ(t.click("shops", "shopgoods", 3), "");
  quickClicks(t, "shops", "buygoods", -1, 13);
  EXPECT_EQ(bagCount(t.state()), 13);
  EXPECT_EQ(t.state().money, 2000 - 13 * 50);
  // A quick pair on the wares chooses the second one clicked.
  quickClicks(t, "shops", "shopgoods", 5, 2);
  EXPECT_EQ(t.state().selectedShopItem, 5);
  ASSERT_EQ(t.click("shops", "Image1"), "");

  // 6 quick clicks on + add 6 points, 4 on − take 4 back.
  quickClicks(t, "main", "point1", 2, 6);
  EXPECT_EQ(mainTexts(t.state()).attr.get(2, ""), "171");
  EXPECT_EQ(mainTexts(t.state()).yx_ql, "884");
  EXPECT_FALSE(t.game.screen("main")->timer("point_1")->running);
  quickClicks(t, "main", "point2", 2, 4);
  EXPECT_EQ(mainTexts(t.state()).attr.get(2, ""), "167");
  EXPECT_EQ(mainTexts(t.state()).yx_ql, "888");
}

// The double-click is a press: held, the + button repeats; its release is
// the click that adds the first point.
TEST(QuickClicks, TheSecondPressOfAPairCanBeHeld) {
  TestGame t;
  newGame(t);
  quickClicks(t, "main", "point1", 1, 1);
  ASSERT_EQ(t.game.mouse("main", "point1", 1, event(MouseKind::DblClick)), "");
  EXPECT_TRUE(t.game.screen("main")->timer("point_1")->running);
  ASSERT_EQ(t.game.tick("point_1", 3), "");
  EXPECT_EQ(mainTexts(t.state()).attr.get(1, ""), "169");
  ASSERT_EQ(t.game.mouse("main", "point1", 1, event(MouseKind::Release)), "");
  EXPECT_FALSE(t.game.screen("main")->timer("point_1")->running);
  EXPECT_EQ(mainTexts(t.state()).attr.get(1, ""), "170");
}

// The release completes the click only over the control, with the same
// button, and right after its double-click.
TEST(QuickClicks, OnlyTheReleaseThatFollowsCompletesTheClick) {
  TestGame t;
  newGame(t);
  ASSERT_EQ(t.click("main", "shop"), "");
  ASSERT_EQ(t.click("shops", "shopgoods", 12), "");
  const Control& buy = t.control("shops", "buygoods");
  struct Case {
    const char* name;
    std::vector<MouseEvent> events;
    int bought;
  };
  const Case cases[] = {
      {"double-click and release", {event(MouseKind::DblClick), event(MouseKind::Release)}, 1},
      {"released off the button", {event(MouseKind::DblClick), event(MouseKind::Release, MouseButton::Left, buy.width, 10)}, 0},
      {"released above it", {event(MouseKind::DblClick), event(MouseKind::Release, MouseButton::Left, 10, -1)}, 0},
      {"double-click alone", {event(MouseKind::DblClick)}, 0},
      {"a release without a double-click", {event(MouseKind::Press), event(MouseKind::Release)}, 0},
      {"another input between", {event(MouseKind::DblClick), event(MouseKind::Click, MouseButton::Right), event(MouseKind::Release)}, 0},
      {"right button", {event(MouseKind::DblClick, MouseButton::Right), event(MouseKind::Release, MouseButton::Right)}, 0},
      {"middle button", {event(MouseKind::DblClick, MouseButton::Middle), event(MouseKind::Release, MouseButton::Middle)}, 0},
      {"released with another button", {event(MouseKind::DblClick), event(MouseKind::Release, MouseButton::Right)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = bagCount(t.state());
    for (const MouseEvent& e : c.events) ASSERT_EQ(t.game.mouse("shops", "buygoods", -1, e), "");
    EXPECT_EQ(bagCount(t.state()) - before, c.bought);
  }
  // Released over another control: that one gets a release, nobody a click.
  ASSERT_EQ(t.game.mouse("shops", "buygoods", -1, event(MouseKind::DblClick)), "");
  ASSERT_EQ(t.game.mouse("shops", "throw", -1, event(MouseKind::Release)), "");
  ASSERT_EQ(t.game.mouse("shops", "buygoods", -1, event(MouseKind::Release)), "");
  EXPECT_EQ(bagCount(t.state()), 1);
}

// Bag and worn items, the bench's bag and the title list keep their own
// double-click: it is no press (no panel) and its release no click.
TEST(QuickClicks, ADoubleClickWithAMeaningStaysOne) {
  TestGame t;
  newGame(t);
  GameState& s = t.state();
  s.inventory.set(1, weaponOfKind(16));
  s.inventory.set(2, makeBoughtItem(44));
  s.inventory.set(3, makeBoughtItem(50));
  t.game.refresh();
  quickClicks(t, "main", "playergoods", 1, 2);
  EXPECT_EQ(s.equipment.get(3, WornSlot()), weaponOfKind(16));
  EXPECT_FALSE(t.control("main", "backpic").visible);
  // Taken off, the worn picture hides: its release is refused.
  quickClicks(t, "main", "ongoods", 3, 1);
  ASSERT_EQ(t.dblclick("main", "ongoods", 3), "");
  EXPECT_EQ(s.equipment.get(3, WornSlot()), WornSlot::empty());
  EXPECT_FALSE(t.control("main", "backpic").visible);

  ASSERT_EQ(t.click("main", "make"), "");
  quickClicks(t, "hecheng", "playergoods", 2, 2);
  EXPECT_EQ(s.benchSlot1, makeBoughtItem(44));
  EXPECT_EQ(s.selectedSlot, 0);  // the release did not select the emptied slot
  EXPECT_FALSE(t.control("hecheng", "Line1").visible);
  ASSERT_EQ(t.click("hecheng", "Image1"), "");

  ASSERT_EQ(t.click("main", "playch"), "");
  ASSERT_EQ(t.game.select("chs", "chss1", -1, 2), "");
  quickClicks(t, "chs", "chss1", -1, 2);
  EXPECT_EQ(s.title, s.titles.get(3, ""));
}

// Presses answer every button: the panel and the held + button; clicks on
// buttons stay with the left button.
TEST(MiddleButton, PressesAnswerItClicksDoNot) {
  TestGame t;
  newGame(t);
  t.state().inventory.set(4, makeBoughtItem(52));
  t.game.refresh();
  for (MouseButton b : {MouseButton::Middle, MouseButton::Right}) {
    SCOPED_TRACE(static_cast<int>(b));
    ASSERT_EQ(t.game.mouse("main", "playergoods", 4, event(MouseKind::Press, b, 10, 10)), "");
    EXPECT_TRUE(t.control("main", "backpic").visible);
    EXPECT_EQ(t.control("main", "sxshow", 0).text, "光芒石");
    ASSERT_EQ(t.game.mouse("main", "playergoods", 4, event(MouseKind::Release, b)), "");
    EXPECT_FALSE(t.control("main", "backpic").visible);

    ASSERT_EQ(t.game.mouse("main", "point1", 3, event(MouseKind::Press, b)), "");
    EXPECT_TRUE(t.game.screen("main")->timer("point_1")->running);
    ASSERT_EQ(t.game.mouse("main", "point1", 3, event(MouseKind::Release, b)), "");
    EXPECT_FALSE(t.game.screen("main")->timer("point_1")->running);
    ASSERT_EQ(t.game.mouse("main", "point1", 3, event(MouseKind::Click, b)), "");
    EXPECT_EQ(mainTexts(t.state()).yx_ql, "890");

    ASSERT_EQ(t.game.mouse("main", "shop", -1, event(MouseKind::Click, b)), "");
    EXPECT_FALSE(t.game.screen("shops") && t.game.screen("shops")->visible);
    ASSERT_EQ(t.game.mouse("main", "playergoods", 4, event(MouseKind::Click, b)), "");
    EXPECT_FALSE(t.control("main", "Line1").visible);
  }
}

// The worn-item message of a press with any button, and one message for
// each quick click: the click that completes a refused press stays silent.
TEST(MiddleButton, APressOnPlusWhileWornTellsWhy) {
  TestGame t;
  newGame(t);
  t.state().equipment.set(3, weaponOfKind(16));
  t.game.refresh();
  ASSERT_EQ(t.game.mouse("main", "point1", 1, event(MouseKind::Press, MouseButton::Middle)), "");
  EXPECT_EQ(t.answers.shown, std::vector<std::string>{"请脱下装备再加点，不然会出错的！"});
  t.answers.shown.clear();
  quickClicks(t, "main", "point1", 1, 2);
  EXPECT_EQ(t.answers.shown.size(), 2u);
  EXPECT_EQ(mainTexts(t.state()).yx_ql, "890");
}

TEST(SelectionFrame, ANewGameShowsNoFrameOfTheOldOne) {
  TestGame t;
  newGame(t);
  t.state().inventory.set(6, makeBoughtItem(44));
  t.game.refresh();
  ASSERT_EQ(t.click("main", "playergoods", 6), "");
  ASSERT_TRUE(t.control("main", "Line1").visible);
  t.answers.queue = {Answer::Yes};
  ASSERT_EQ(t.click("main", "restart"), "");
  newGame(t, 3, 1, "second");
  for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) EXPECT_FALSE(t.control("main", line).visible) << line;
  EXPECT_EQ(t.state().selectedSlot, 0);
}

}  // namespace
}  // namespace zxj::testing
