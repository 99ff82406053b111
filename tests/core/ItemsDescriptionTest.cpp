// The description panel: the texts built from an item's fields, where the
// panel appears, and what a release or an empty slot does.
#include <gtest/gtest.h>

#include "ItemsSupport.h"
#include "items/Description.h"
#include "items/PanelGeometry.h"
#include "screens/ItemPanel.h"

using namespace zxj;
using namespace zxj::testing;

namespace {

// Each test starts a game before it runs. line(i) fetches sxshow(i) on a screen (main by default),
// and lines() collects the eleven texts 0 to 10.
class Panel : public ::testing::Test {
 protected:
  TestGame t;
  void SetUp() override { startPlaying(t); }
  GameState& s() { return t.state(); }
  const Control& line(int i, const std::string& screen = "main") { return t.control(screen, "sxshow", i); }
  std::vector<std::string> lines(const std::string& screen = "main") {
    std::vector<std::string> out;
    for (int i = 0; i <= 10; ++i) out.push_back(line(i, screen).text);
    return out;
  }
};

struct TextCase {
  const char* name;
  Item item;
  std::vector<std::string> lines;  // sxshow(0..10)
};

std::vector<TextCase> textCases() {
  // The maker line is 制造者: followed by the current player's name and 强化打造; in this fixture's game
  // the name is 测试.
  const std::string maker = "制造者:测试强化打造";
  // gear takes the kind, the element (0 leaves out the 五行 part), the 锻炼等级, then the first and
  // second value. When the second value is 0, only the first appears, followed by a trailing
  // space.
  Item lonely = gear(28, 1, 0, 561, 0);
  lonely.attrBonus = {12, 0, 7, 0, 0};
  lonely.skill = 3;
  lonely.effect = 9;
  lonely.status = 5;
  Item full = gear(1, 5, 2, 561, 483);
  full.gemBonus = {0, 0, 0, 50, 16, 0};
  full.skill = 20;
  full.effect = 3;
  full.status = 11;
  Item robe = gear(37, 3, 1, 120, 40);
  robe.attrBonus = {0, 9, 0, 0, 15};
  robe.gemBonus = {0, 0, 0, 0, 0, 0};
  Item necklace = gear(42, 0, 4, 30, 0);
  necklace.gemBonus = {0, 0, 12, 0, 0, 0};
  Item belt = gear(39, 4, 0, 200, 35);
  Item helmet = gear(41, 2, 0, 60, 90);
  Item boots = gear(43, 0, 1, 55, 20);
  boots.gemBonus = {8, 20, 0, 0, 0, 0};
  boots.skill = 1;
  boots.effect = 1;
  boots.status = 1;
  Item gem3 = makeBoughtItem(53);
  gem3.level = 3;
  return {
      {"weapon without a second value",
       lonely,
       {"连理双树", "等级 150 五行 火", "命中+561 ", "耐久 500", "锻炼等级 0", "体质+12 耐力+7 ", "", "特技：吸血",
        "愤怒", "附加状态：生命之泉", maker}},
      {"weapon with gems and every code",
       full,
       {"飞龙在天", "等级 150 五行 木", "命中+561 伤害+483", "耐久 500", "锻炼等级 2", "", "命中+50 伤害+16 ",
        "特技：笑里藏刀", "无级别限制", "附加状态：变身", maker}},
      {"clothes",
       robe,
       {"神谕披风", "等级 150 五行 土", "防御+120 气血+40", "耐久 500", "锻炼等级 1", "力量+9 魔力+15 ", "", "", "",
        "", maker}},
      {"necklace",
       necklace,
       {"七彩玲珑", "等级 150", "灵力+30 ", "耐久 500", "锻炼等级 4", "", "灵力+12 ", "", "", "", maker}},
      {"belt",
       belt,
       {"幻彩玉带", "等级 150 五行 金", "气血+200 防御+35", "耐久 500", "锻炼等级 0", "", "", "", "", "", maker}},
      {"helmet",
       helmet,
       {"凤翅金翎", "等级 150 五行 水", "防御+60 魔法+90", "耐久 500", "锻炼等级 0", "", "", "", "", "", maker}},
      {"boots",
       boots,
       {"踏雪无痕", "等级 150", "防御+55 敏捷+20", "耐久 500", "锻炼等级 1", "", "速度+8 躲避+20 ", "特技：破血狂攻",
        "珍宝", "附加状态：定心术", maker}},
      {"gem of level 3",
       gem3,
       {"黑宝石", "", "可以用来合成、镶", "嵌。", "适用：腰带和靴子", "提高8点速度", "宝石等级 3", "", "", "", maker}},
      {"bought 神秘石",
       makeBoughtItem(55),
       {"神秘石", "", "可以用来合成、镶", "嵌。", "适用：武器腰带靴", "提高20点躲避", "宝石等级 1", "", "", "",
        maker}},
      {"book",
       makeBoughtItem(44),
       {"武器指南", "等级 150", "可以用来打造武器", "和装备。", "", "", "", "", "", "", maker}},
      {"iron",
       makeBoughtItem(50),
       {"百炼精铁", "等级 150", "可以用来打造武器", "和装备。", "", "", "", "", "", "", maker}},
  };
}

}  // namespace

// One game presses every case in turn, so texts left from the item before
// would show up as faults.
TEST_F(Panel, TextsForEveryKindOfItem) {
  // Every case reuses slot 6 in the same game, and refresh is needed so the screen shows the newly
  // set item before the press. press and release return "" when they succeed.
  for (const auto& c : textCases()) {
    SCOPED_TRACE(c.name);
    s().inventory.set(6, c.item);
    t.game.refresh();
    ASSERT_EQ(t.press("main", "playergoods", 6, 100, 100), "");
    EXPECT_EQ(lines(), c.lines);
    const bool equipment = c.lines[3] == "耐久 500";
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(line(i).visible) << i;
    EXPECT_EQ(line(10).visible, equipment);
    // The panel's icon copies the picture of the slot that was pressed.
    EXPECT_EQ(t.control("main", "sx_good").picture, t.control("main", "playergoods", 6).picture);
    ASSERT_EQ(t.release("main", "playergoods", 6), "");
  }
}

TEST_F(Panel, ColoursAndFontsOfTheLines) {
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const Control& l = line(i);
    const uint32_t want = i <= 4 ? 0xFFFF00 : i <= 6 ? 0x00FF00 : i <= 9 ? 0xC0C0FF : 0xFF0000;
    EXPECT_EQ(l.color, want);
    if (i == 0)
      EXPECT_EQ(l.font, (Font{FontFace::Kai, 12, true}));
    else
      EXPECT_EQ(l.font, (Font{FontFace::Song, 10.5, false}));
    EXPECT_GT(l.width, 0);
    EXPECT_GT(l.height, 0);
  }
  EXPECT_EQ(line(10).text, "一一一一一一强化打造");
  const Control& back = t.control("main", "backpic");
  EXPECT_EQ(back.picture, Picture::panel());
  EXPECT_EQ((std::array{back.width, back.height}), (std::array{3405, 2370}));
  EXPECT_FALSE(back.visible);
}

TEST_F(Panel, PositionsFollowTheSlotAndThePointer) {
  s().inventory.set(5, makeBoughtItem(44));
  s().inventory.set(12, makeBoughtItem(44));
  Item g = gear(16, 1, 0, 100, 100);
  s().equipment.set(3, g);
  t.game.refresh();
  struct Case {
    const char* control;
    int index;
    int x, y;
    bool fixedTop;
  };
  const Case cases[] = {
      {"playergoods", 5, 120, 90, true},   {"playergoods", 5, 300, 700, true},
      {"playergoods", 12, 120, 90, false}, {"playergoods", 12, 300, 700, false},
      {"ongoods", 3, 40, 600, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + std::to_string(c.index) + "/" + std::to_string(c.y));
    ASSERT_EQ(t.press("main", c.control, c.index, c.x, c.y), "");
    const Control& pic = t.control("main", c.control, c.index);
    const Control& back = t.control("main", "backpic");
    EXPECT_TRUE(back.visible);
    // The panel sits 150 twips right of the pointer. For slot 5 and the worn slot its top is fixed
    // at 3000; otherwise its bottom meets the pointer. For example, slot 12 at (2800, 5060)
    // pressed at (120, 90) gives L = 3070 and T = 5060+90-2370 = 2780.
    const int L = pic.left + c.x + 150;
    const int T = c.fixedTop ? 3000 : pic.top + c.y - 2370;
    EXPECT_EQ(back.left, L);
    EXPECT_EQ(back.top, T);
    const Control& icon = t.control("main", "sx_good");
    EXPECT_EQ((std::array{icon.left, icon.top}), (std::array{L + 240, T + 120}));
    EXPECT_EQ((std::array{line(0).left, line(0).top}), (std::array{L + 150, T + 960}));
    EXPECT_EQ((std::array{line(1).left, line(1).top, line(1).width, line(1).height}),
              (std::array{L + 240, T + 1560, 1080, 480}));
    for (int i = 2; i <= 9; ++i) {
      EXPECT_EQ(line(i).left, L + 1320) << i;
      EXPECT_EQ(line(i).top, T + 120 + 240 * (i - 2)) << i;
    }
    EXPECT_EQ((std::array{line(10).left, line(10).top}), (std::array{L + 60, T + 2040}));
    ASSERT_EQ(t.release("main", c.control, c.index), "");
    // A release hides the background, the icon and all eleven lines.
    EXPECT_FALSE(t.control("main", "backpic").visible);
    EXPECT_FALSE(t.control("main", "sx_good").visible);
    for (int i = 0; i <= 10; ++i) EXPECT_FALSE(line(i).visible) << i;
  }
}

TEST_F(Panel, AWornItemIsDescribedFromTheEquipment) {
  Item g = gear(40, 4, 3, 77, 66);
  g.effect = 3;
  s().equipment.set(1, g);
  t.game.refresh();
  // A right-button press on a worn slot describes the item from the equipment, using the worn
  // item's own picture.
  ASSERT_EQ(t.press("main", "ongoods", 1, 0, 0, MouseButton::Right), "");
  EXPECT_EQ(lines(), (std::vector<std::string>{"白玉龙冠", "等级 150 五行 金", "防御+77 魔法+66", "耐久 500",
                                               "锻炼等级 3", "", "", "", "无级别限制", "", "制造者:测试强化打造"}));
  EXPECT_EQ(t.control("main", "sx_good").picture, Picture::item(40));
}

TEST_F(Panel, PressingAnEmptySlotShowsNothing) {
  // An empty slot shows neither the background nor any line.
  ASSERT_EQ(t.press("main", "playergoods", 9, 10, 10), "");
  EXPECT_FALSE(t.control("main", "backpic").visible);
  for (int i = 0; i <= 10; ++i) EXPECT_FALSE(line(i).visible) << i;
}

TEST_F(Panel, ACodeOutsideItsTableKeepsThePreviousLine) {
  Item known = gear(5, 1, 0, 10, 10);
  known.skill = 1;
  known.effect = 2;
  known.status = 3;
  Item odd = known;
  odd.skill = 25;
  odd.effect = 12;
  odd.status = 40;
  s().inventory.set(1, known);
  s().inventory.set(2, odd);
  t.game.refresh();
  ASSERT_EQ(t.press("main", "playergoods", 1), "");
  ASSERT_EQ(t.release("main", "playergoods", 1), "");
  ASSERT_EQ(t.press("main", "playergoods", 2), "");
  EXPECT_EQ(line(7).text, "特技：破血狂攻");
  EXPECT_EQ(line(8).text, "必中");
  EXPECT_EQ(line(9).text, "附加状态：金刚护法");
}

TEST_F(Panel, EffectThreeIsSpeltDifferentlyInTheShop) {
  Item g = gear(22, 2, 0, 300, 300);
  g.effect = 3;
  s().inventory.set(4, g);
  t.game.refresh();
  ASSERT_EQ(t.press("main", "playergoods", 4), "");
  EXPECT_EQ(line(8).text, "无级别限制");
  ASSERT_EQ(t.release("main", "playergoods", 4), "");
  t.game.open(Route::Shop);
  // The shop spells effect 3 as 无极别限制, while the main window spells it 无级别限制.
  ASSERT_EQ(t.press("shops", "playergoods", 4), "");
  EXPECT_EQ(line(8, "shops").text, "无极别限制");
  EXPECT_EQ(line(0, "shops").text, "金玉双环");
}

TEST_F(Panel, TheMakerIsWhoeverPlaysNow) {
  s().inventory.set(1, gear(3, 1, 0, 1, 1));
  // The maker line is built at press time from the current player name, not stored in the item.
  s().playerName = "另一位";
  t.game.refresh();
  ASSERT_EQ(t.press("main", "playergoods", 1), "");
  EXPECT_EQ(line(10).text, "制造者:另一位强化打造");
}

TEST(DescriptionPanel, AddingAgainMovesThePanelOnTop) {
  Screen s("test");
  // The second call moves the panel's controls after the bag slot instead of adding them again.
  // The 14 controls are the slot, the background, the icon and eleven lines.
  addDescriptionPanel(s);
  Control bag;
  bag.name = "playergoods";
  bag.index = 1;
  s.add(bag);
  addDescriptionPanel(s);
  ASSERT_EQ(s.controls.size(), 14u);
  EXPECT_EQ(s.controls.front().key(), "playergoods(1)");
  EXPECT_EQ(s.controls[1].key(), "backpic");
  EXPECT_EQ(s.controls.back().key(), "sxshow(10)");
}

// --- where the panel lies: the pure geometry ---

namespace {

// Twips a text needs in a font of `points`: a full-width character is one
// em (20 twips a point), anything else half of one.
int textWidth(const std::string& utf8, double points) {
  int twips = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Continuation bytes (10xxxxxx) are skipped so each character is counted once. A multi-byte
    // lead costs one em (20 twips a point) and ASCII half: at 10.5 points that is 210 and 105
    // twips, rounded.
    if ((b & 0xC0) == 0x80) continue;
    twips += static_cast<int>(points * 20 * (b >= 0x80 ? 1.0 : 0.5) + 0.5);
  }
  return twips;
}

bool inside(const Rect& inner, const Rect& outer) {
  // Edges may touch for inside, but overlap uses strict comparisons, so rectangles that only share
  // an edge do not overlap.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}


}  // namespace

// The widest texts each line can be given by items the game makes: every
// line has room for its whole text, lies inside the panel and clear of the
// others.
TEST(PanelGeometry, EveryLineInsideThePanelWithRoomForItsText) {
  // A weapon with every value at 9999 gives the widest texts. panelAt puts the background at the
  // given corner and the icon 240 right and 120 down.
  Item sword = gear(1, 5, 19, 9999, 9999);
  const PanelGeometry g = panelAt(1000, 500, sword);
  EXPECT_EQ(g.background, (Rect{1000, 500, 3405, 2370}));
  EXPECT_EQ(g.icon, (Rect{1240, 620, 750, 750}));
  EXPECT_EQ(g.linesShown, 11);
  struct Widest {
    int line;
    std::vector<std::string> texts;  // line 1 as its two rows
    double points;
  };
  const Widest widest[] = {
      {0, {"飞龙在天"}, 12},
      {1, {"等级 150", "五行 火"}, 10.5},
      {2, {"命中+9999 伤害+9999"}, 10.5},
      {3, {"可以用来合成、镶"}, 10.5},
      {4, {"适用：武器腰带靴"}, 10.5},
      {5, {"体质+29 力量+29 "}, 10.5},
      {6, {"速度+160 躲避+400 "}, 10.5},
      {7, {"特技：破血狂攻"}, 10.5},
      {8, {"无级别限制"}, 10.5},
      {9, {"附加状态：金刚护法"}, 10.5},
      {10, {"制造者:天下第一铸剑大师强化打造"}, 10.5},
  };
  for (const auto& w : widest) {
    SCOPED_TRACE(w.line);
    const Rect& r = g.lines[static_cast<std::size_t>(w.line)];
    EXPECT_TRUE(inside(r, g.background));
    EXPECT_FALSE(overlap(r, g.icon));
    EXPECT_GE(r.height, static_cast<int>(w.texts.size()) * 240);
    for (const auto& t : w.texts) EXPECT_LE(textWidth(t, w.points), r.width) << t;
    for (int j = 0; j < w.line; ++j) EXPECT_FALSE(overlap(r, g.lines[static_cast<std::size_t>(j)])) << j;
  }
  // Line 1 keeps to its column: 1080 wide, two rows, and the maker line
  // starts where it ends.
  EXPECT_EQ(g.lines[1], (Rect{1240, 2060, 1080, 480}));
  EXPECT_EQ(g.lines[10].top, g.lines[1].bottom());
  EXPECT_EQ(g.lines[8].left, g.lines[1].right());
  // Equipment shows 11 lines; a book shows 10, because its maker line stays hidden.
  EXPECT_EQ(panelAt(0, 0, makeBoughtItem(44)).linesShown, 10);
}

// Where the press puts the panel: the specified place while it fits in the
// window; else moved left (or up) just enough, the inside kept as it is.
TEST(PanelGeometry, PlacedByThePressAndKeptInsideTheWindow) {
  const Item book = makeBoughtItem(44);
  struct Case {
    const char* name;
    PanelPress press;
    int left, top;
  };
  constexpr int MW = 10905, MH = 6765, SW = 8440, SH = 5805;
  // The left edge is the slot's left plus pointer x plus 150, pulled back to the window width
  // minus 3405. Shop column 7 gives 4860+100+150 = 5110, and 5110+3405 = 8515 > 8440, so the left
  // becomes 5035.
  const Case cases[] = {
      // Main window bag, row 1 (fixed top) and rows 2 and 3 (bottom at the pointer), every column fits.
      {"main slot 1", PanelPress{{510, 4290, 750, 750}, 100, 200, false, MW, MH}, 760, 3000},
      {"main slot 8", PanelPress{{5860, 4290, 750, 750}, 749, 0, false, MW, MH}, 6759, 3000},
      {"main slot 12", PanelPress{{2800, 5060, 750, 750}, 300, 700, true, MW, MH}, 3250, 5760 - 2370},
      {"main slot 24", PanelPress{{5860, 5820, 750, 750}, 740, 10, true, MW, MH}, 6750, 5830 - 2370},
      {"main worn 6", PanelPress{{5170, 3000, 750, 750}, 40, 600, false, MW, MH}, 5360, 3000},
      // Shop and bench bags: the right-hand columns are moved left.
      {"shop column 5", PanelPress{{3320, 2820, 750, 750}, 0, 0, false, SW, SH}, 3470, 3000},
      {"shop column 6", PanelPress{{4090, 2820, 750, 750}, 700, 0, false, SW, SH}, 4940, 3000},
      {"shop column 7", PanelPress{{4860, 2820, 750, 750}, 100, 0, false, SW, SH}, SW - 3405, 3000},
      {"shop slot 24", PanelPress{{5630, 4360, 750, 750}, 700, 700, true, SW, SH}, SW - 3405, 5060 - 2370},
      {"bench slot 16", PanelPress{{5900, 3410, 750, 750}, 375, 375, true, SW, SH}, SW - 3405, 3785 - 2370},
      {"bench slot 1", PanelPress{{510, 2640, 750, 750}, 0, 0, false, SW, SH}, 660, 3000},
      // A window too short for the fixed top, or a pointer above the room the panel needs.
      {"short window", PanelPress{{510, 2640, 750, 750}, 0, 0, false, SW, 5000}, 660, 5000 - 2370},
      {"pointer near the top", PanelPress{{510, 100, 750, 750}, 0, 50, true, SW, SH}, 660, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PanelGeometry g = panelGeometry(c.press, book);
    EXPECT_EQ(g.background, (Rect{c.left, c.top, 3405, 2370}));
    EXPECT_LE(g.background.right(), c.press.clientWidth);
    EXPECT_LE(g.background.bottom(), c.press.clientHeight);
    // Moving the panel only shifts it: the icon and lines must match those that panelAt gives at
    // the final corner.
    const PanelGeometry same = panelAt(c.left, c.top, book);
    EXPECT_EQ(g.icon, same.icon);
    EXPECT_EQ(g.lines, same.lines);
  }
}

// Through the screens: a press on the shop's and the bench's right-hand
// bag slots keeps the whole panel inside the window.
TEST_F(Panel, TheShopAndTheBenchKeepThePanelInsideTheWindow) {
  s().inventory.set(8, makeBoughtItem(50));
  s().inventory.set(24, makeBoughtItem(50));
  t.game.refresh();
  for (const char* screen : {"shops", "hecheng"}) {
    // The shop is opened by route and the forging bench by the main window's make button.
    if (std::string(screen) == "shops") t.game.open(Route::Shop); else ASSERT_EQ(t.click("main", "make"), "");
    for (int slot : {8, 24}) {
      SCOPED_TRACE(std::string(screen) + " " + std::to_string(slot));
      ASSERT_EQ(t.press(screen, "playergoods", slot, 700, 700), "");
      const Screen& s = *t.game.screen(screen);
      const Control& back = t.control(screen, "backpic");
      EXPECT_TRUE(back.visible);
      // Slots 8 and 24 sit in the right-hand column, so the panel is pulled in until its right
      // edge meets the window's width exactly.
      EXPECT_EQ(back.left + back.width, s.width);
      for (int i = 0; i <= 9; ++i) EXPECT_LE(line(i, screen).left + line(i, screen).width, s.width) << i;
      ASSERT_EQ(t.release(screen, "playergoods", slot), "");
    }
    ASSERT_EQ(t.click(screen, "Image1"), "");
  }
}

// The texts alone, without a screen: the shop's own spelling, and a code
// outside its table that leaves its line as it was (nullopt).
TEST(DescribeItem, TextsWithoutAScreen) {
  Item g = gear(22, 2, 0, 300, 0);
  g.effect = 3;
  g.skill = 25;
  // describeItem returns one optional text per line without any screen. The second argument picks
  // the shop spelling, and the third is the maker name.
  const PanelTexts main = describeItem(g, false, "甲");
  const PanelTexts shop = describeItem(g, true, "甲");
  EXPECT_EQ(main[8], "无级别限制");
  EXPECT_EQ(shop[8], "无极别限制");
  EXPECT_EQ(main[7], std::nullopt);
  EXPECT_EQ(main[10], "制造者:甲强化打造");
  EXPECT_EQ(main[2], "命中+300 ");
  const PanelTexts gem = describeItem(makeBoughtItem(56), false, "甲");
  EXPECT_EQ(gem[1], "");
  EXPECT_EQ(gem[7], "");
}
