// Buttons and bag pictures act on the left mouse button only: a right click
// on the crafting bench or the lucky-work wheel changes nothing.
#include "ShellSupport.h"
#include "items/ItemCode.h"

namespace zxj::testing {
namespace {

// A right click at the control's origin (0, 0); the double-click below is the same with a
// double-click kind.
MouseEvent rightClick() { return {MouseKind::Click, MouseButton::Right, 0, 0}; }
MouseEvent rightDblClick() { return {MouseKind::DblClick, MouseButton::Right, 0, 0}; }

TEST(RightClick, CraftingBenchIgnoresIt) {
  TestGame t;
  newGame(t);
  t.state().inventory.set(1, makeBoughtItem(44));
  t.state().inventory.set(2, makeBoughtItem(50));
  t.state().inventory.set(3, makeBoughtItem(57));
  ASSERT_EQ(t.click("main", "make"), "");
  ASSERT_EQ(t.dblclick("hecheng", "playergoods", 1), "");
  ASSERT_EQ(t.dblclick("hecheng", "playergoods", 2), "");
  // Copied once and never refreshed, so a case that changed the state would also fail every case
  // after it.
  const GameState before = t.state();

  // Index -1 addresses a control that is not part of an array, as in the other calls to mouse.
  struct Case { const char* control; int index; MouseEvent e; };
  const Case cases[] = {{"makegoods", -1, rightClick()},     {"hechenggoods", -1, rightClick()},
                        {"addstonegoods", -1, rightClick()}, {"hcgood1", -1, rightClick()},
                        {"hcgood2", -1, rightClick()},       {"playergoods", 3, rightClick()},
                        {"playergoods", 3, rightDblClick()}, {"throw", -1, rightClick()},
                        {"Image1", -1, rightClick()}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.game.mouse("hecheng", c.control, c.index, c.e), "") << c.control;
    EXPECT_EQ(t.state(), before) << c.control;
    // Still visible after the right click on Image1, which a left click uses to close the bench.
    EXPECT_TRUE(t.game.screen("hecheng")->visible) << c.control;
  }
}

TEST(RightClick, LuckyWorkWheelIgnoresIt) {
  TestGame t;
  newGame(t);
  ASSERT_EQ(t.click("main", "dagongs"), "");
  // Taken after the screen opens, so only the right clicks below are measured.
  const GameState before = t.state();
  EXPECT_EQ(t.game.mouse("dagong", "Command1", -1, rightClick()), "");
  EXPECT_EQ(t.game.mouse("dagong", "Image1", -1, rightClick()), "");
  EXPECT_EQ(t.state(), before);
  // The caption stays 开始, so the wheel never started.
  EXPECT_EQ(t.control("dagong", "Command1").text, "开始");
  EXPECT_TRUE(t.game.screen("dagong")->visible);
}

}  // namespace
}  // namespace zxj::testing
