// The title screen and the help screen.
#include "SaveFixtures.h"
#include "ShellSupport.h"
#include "saves/SaveFile.h"
#include "screens/HelpScreen.h"

namespace zxj::testing {
namespace {

// Selects a 0-based row and double-clicks the list. Only the double-click applies the row, since a
// single click chooses nothing.
void chooseTitle(TestGame& t, int row) {
  ASSERT_EQ(t.game.select("chs", "chss1", -1, row), "");
  ASSERT_EQ(t.dblclick("chs", "chss1"), "");
}

// Creation fills nine titles, the second naming the character's sect. `titles` is 1-based against
// the 0-based rows, so entry 2 is row 1. Entry 10, past the nine, yields "" rather than the given
// "x".
TEST(ShellTitles, ListFilledByCreation) {
  TestGame t;
  newGame(t, 9, 3);  // 舞天姬, 普陀山
  const auto& rows = t.control("chs", "chss1").rows;
  const std::vector<std::string> want = {"立志成为服站人", "普陀山首席弟子", "三界菁英", "天下第一帮主", "英雄会天元状元",
                                         "辅佐王", "生死劫·娑罗", "痛恨阿砚的人", "暗恋阿砚的人"};
  EXPECT_EQ(rows, want);
  EXPECT_EQ(t.state().titles.get(2, ""), "普陀山首席弟子");
  EXPECT_EQ(t.state().titles.get(10, "x"), "");
  EXPECT_FALSE(t.game.screen("chs")->visible);
}

TEST(ShellTitles, ChosenHiddenAndChosenAgain) {
  TestGame t;
  newGame(t, 9, 3);
  t.click("main", "playch");
  chooseTitle(t, 1);
  EXPECT_EQ(text(t, "main", "playerch"), "普陀山首席弟子");
  EXPECT_TRUE(t.control("main", "playerch").visible);
  EXPECT_EQ(t.state().title, "普陀山首席弟子");

  // Hiding hides only the label; the chosen title stays in the state and in the label's text.
  t.click("chs", "Image1");
  EXPECT_FALSE(t.control("main", "playerch").visible);
  EXPECT_EQ(t.state().title, "普陀山首席弟子");
  EXPECT_EQ(text(t, "main", "playerch"), "普陀山首席弟子");

  chooseTitle(t, 5);
  EXPECT_TRUE(t.control("main", "playerch").visible);
  EXPECT_EQ(text(t, "main", "playerch"), "辅佐王");
  EXPECT_EQ(t.state().title, "辅佐王");

  // Image2 closes the list; reopening keeps selected row 5.
  t.click("chs", "Image2");
  EXPECT_FALSE(t.game.screen("chs")->visible);
  EXPECT_TRUE(t.game.acceptsInput("main"));
  // Reopened, it keeps its list and selection.
  t.click("main", "playch");
  EXPECT_EQ(t.control("chs", "chss1").selectedRow, 5);
  t.game.closeBox("chs");
  EXPECT_TRUE(t.game.acceptsInput("main"));
}

// With no row selected, a double-click only shows the label again, with the previous title 三界菁英
// from row 2.
TEST(ShellTitles, DoubleClickWithoutSelectionOnlyShowsTheLabel) {
  TestGame t;
  newGame(t);
  t.click("main", "playch");
  chooseTitle(t, 2);
  t.click("chs", "Image1");
  t.game.select("chs", "chss1", -1, -1);
  t.dblclick("chs", "chss1");
  EXPECT_TRUE(t.control("main", "playerch").visible);
  EXPECT_EQ(text(t, "main", "playerch"), "三界菁英");
  // A single click chooses nothing.
  t.game.select("chs", "chss1", -1, 3);
  t.click("chs", "chss1");
  EXPECT_EQ(t.state().title, "三界菁英");
}

// A new game keeps the chosen title but rebuilds the list for the new sect. Row 1 is now 魔王寨首席弟子,
// and no row is selected.
TEST(ShellTitles, KeptAcrossANewGame) {
  TestGame t;
  newGame(t, 3, 1);
  t.click("main", "playch");
  chooseTitle(t, 1);
  t.click("chs", "Image2");
  t.answers.queue = {Answer::Yes};
  t.click("main", "restart");
  newGame(t, 7, 2, "other");
  EXPECT_EQ(t.control("chs", "chss1").rows.at(1), "魔王寨首席弟子");
  EXPECT_EQ(t.control("chs", "chss1").selectedRow, -1);
  EXPECT_EQ(text(t, "main", "playerch"), "大唐官府首席弟子");
  EXPECT_EQ(t.state().title, "大唐官府首席弟子");
  t.click("main", "playch");
  chooseTitle(t, 1);
  EXPECT_EQ(text(t, "main", "playerch"), "魔王寨首席弟子");
}

// A load fills neither the list nor `titles`: continuing a saved game before
// any character was made leaves the list empty, and a load after a creation
// keeps that character's titles.
TEST(ShellTitles, LoadTouchesNeitherTheListNorTheTitles) {
  // A save of a 魔王寨 character is written to slot 2 from a separate game, which is gone before t
  // loads it. Loading changes neither `titles` nor the list: without a creation the list stays
  // empty, and the title stays "".
  struct Case {
    const char* name;
    bool createFirst;
    std::vector<std::string> rows;
  } cases[] = {
      {"continue at once", false, {}},
      {"after a creation", true,
       {"立志成为服站人", "普陀山首席弟子", "三界菁英", "天下第一帮主", "英雄会天元状元", "辅佐王", "生死劫·娑罗",
        "痛恨阿砚的人", "暗恋阿砚的人"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    {
      TestGame other;
      newGame(other.game, 7, "魔王寨", "旧档");
      ASSERT_TRUE(writeSaveFile(t.dir, 2, other.state()));
    }
    if (c.createFirst) {
      newGame(t, 9, 3);
      t.answers.queue = {Answer::Yes};
      ASSERT_EQ(t.click("main", "restart"), "");
    } else {
      t.game.start();
    }
    const auto titlesBefore = t.state().titles;
    ASSERT_EQ(t.click("start", "Image3"), "");
    ASSERT_EQ(t.click("loadgame", "savenums", 2), "");
    t.answers.queue = {Answer::Yes};
    ASSERT_EQ(t.click("loadgame", "load"), "");
    ASSERT_EQ(t.state().sect, "魔王寨");
    EXPECT_TRUE(t.state().titles == titlesBefore);

    ASSERT_EQ(t.click("main", "playch"), "");
    EXPECT_EQ(t.control("chs", "chss1").rows, c.rows);
    // With an empty list a double-click only shows the label.
    ASSERT_EQ(t.dblclick("chs", "chss1"), "");
    EXPECT_TRUE(t.control("main", "playerch").visible);
    EXPECT_EQ(t.state().title, "");
  }
}

TEST(ShellTitles, Layout) {
  TestGame t;
  newGame(t);
  const Screen& s = *t.game.screen("chs");
  EXPECT_EQ(s.width, 3975);
  EXPECT_EQ(s.height, 3585);
  const Control& list = t.control("chs", "chss1");
  EXPECT_EQ(std::vector<int>({list.left, list.top, list.width, list.height}), std::vector<int>({120, 480, 3735, 2190}));
  const Control& hide = t.control("chs", "Image1");
  const Control& close = t.control("chs", "Image2");
  EXPECT_EQ(std::vector<int>({hide.left, hide.top, hide.width, hide.height}), std::vector<int>({600, 2880, 1200, 330}));
  EXPECT_EQ(std::vector<int>({close.left, close.top}), std::vector<int>({2280, 2880}));
  EXPECT_EQ(hide.picture, Picture::button("隐藏称谓"));
  EXPECT_EQ(close.picture, Picture::button("关闭"));
}

// Splits text in which every line is preceded by CR LF, not followed by it, so "\r\nA\r\nB" gives
// {"A", "B"}. A trailing CR LF would add an empty last line. A missing CR LF fails the
// expectation, but two bytes are skipped all the same.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    EXPECT_EQ(text.compare(at, 2, "\r\n"), 0) << "line at byte " << at << " not preceded by CR LF";
    at += 2;
    std::size_t next = text.find("\r\n", at);
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(at, next - at));
    at = next;
  }
  return lines;
}

// The help text opens with CR LF, has no trailing one, and splits into exactly 42 lines; the
// probes are 1-based.
TEST(ShellHelp, TheTextIsTheFortyTwoLines) {
  TestGame t;
  newGame(t);
  t.click("main", "help");
  const std::string shown = text(t, "helps", "Text1");
  EXPECT_EQ(shown, helpText());
  ASSERT_EQ(shown.substr(0, 2), "\r\n");
  EXPECT_NE(shown.substr(shown.size() - 2), "\r\n");
  const auto lines = splitLines(shown);
  ASSERT_EQ(lines.size(), 42u);
  const std::pair<int, const char*> probes[] = {
      {1, "  软件名：铸星记"},
      {3, "  软件大小：约12M"},
      {4, ""},
      {5, "【一、简介】"},
      {7, "  人靠衣裳马靠鞍，没有装备咋服站。"},
      {15, "  对应门派的技能全部为160； "},
      {16, "  100个潜力果已经为您换好……"},
      {21, "   1）左键双击物品栏里武器装备，就可以直接穿戴上。"},
      {30, "   打造与镶嵌100%成功，合成有可能失败，失败之后，损失一颗宝石。"},
      {36, "   8）读取：读取游戏进度。"},
      {39, "   本游戏仅因爱好兴趣而制作，如有不适、反感、头痛等症状，请自行关闭。"},
      {40, ""},
      {41, "【六、申明】"},
  };
  for (auto [n, want] : probes) EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], want) << "line " << n;
  EXPECT_FALSE(lines[41].empty());

  // The second opening shows the same text, not built again.
  t.click("helps", "Image2");
  t.click("main", "help");
  EXPECT_EQ(text(t, "helps", "Text1"), shown);
  EXPECT_EQ(text(t, "helps", "Label2"), "感谢朋友们的测试");
}

// Each press of Image3 adds 1000 money and 1465 stamina: money goes 2000 to 3000 to 4000, and
// stamina 200 to 1665 to 3130. The money label is redrawn but the stamina label is not, and no
// message is shown.
TEST(ShellHelp, BonusSpotAddsMoneyAndStamina) {
  TestGame t;
  newGame(t);
  t.click("main", "help");
  t.messages.records.clear();
  t.click("helps", "Image3");
  EXPECT_EQ(t.state().money, 3000);
  EXPECT_EQ(t.state().stamina, 1665);
  EXPECT_EQ(text(t, "main", "playermoney"), "30000000两");
  EXPECT_EQ(text(t, "main", "yx_tl"), "200/1465");  // not redrawn by the bonus
  t.click("helps", "Image3");
  EXPECT_EQ(t.state().money, 4000);
  EXPECT_EQ(t.state().stamina, 3130);
  EXPECT_TRUE(t.messages.records.empty());
  EXPECT_TRUE(t.game.acceptsInput("helps"));
}

// Stamina is capped at 9999: 8533 + 1465 = 9998, 8534 reaches 9999 exactly, and 8535 would reach
// 10000 but is held at 9999. A value already above the cap, 32767, is left as it is, and money
// still gains 1000.
TEST(ShellHelp, StaminaStopsAt9999) {
  struct Case {
    int16_t before, after;
  } cases[] = {{8533, 9998}, {8534, 9999}, {8535, 9999}, {9998, 9999}, {9999, 9999}, {32767, 32767}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TestGame t;
    newGame(t);
    t.state().stamina = c.before;
    t.click("main", "help");
    t.click("helps", "Image3");
    EXPECT_EQ(t.state().stamina, c.after);
    EXPECT_EQ(t.state().money, 3000);
  }
}

// Beside the background (in the table of every screen's gestures), a right
// press on the picture and the credits closes help too.
TEST(ShellHelp, Closing) {
  // Of these gestures, the Image2 click and right presses on Image1, Label1 and Label2 close help.
  // Money staying at 2000 shows that none of them pays the bonus, not even a right press on
  // Image3.
  struct Case {
    const char* control;
    MouseKind kind;
    MouseButton button;
    bool closes;
  } cases[] = {
      {"Image2", MouseKind::Click, MouseButton::Left, true},
      {"Image1", MouseKind::Press, MouseButton::Right, true},
      {"Label1", MouseKind::Press, MouseButton::Right, true},
      {"Label2", MouseKind::Press, MouseButton::Right, true},
      {"Image1", MouseKind::Click, MouseButton::Left, false},
      {"Label1", MouseKind::Press, MouseButton::Left, false},
      {"Label3", MouseKind::Press, MouseButton::Right, false},
      {"Text1", MouseKind::Press, MouseButton::Right, false},
      {"Image3", MouseKind::Press, MouseButton::Right, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    TestGame t;
    newGame(t);
    t.click("main", "help");
    ASSERT_EQ(t.game.mouse("helps", c.control, -1, {c.kind, c.button, 0, 0}), "");
    EXPECT_EQ(t.game.screen("helps")->visible, !c.closes);
    EXPECT_EQ(t.game.acceptsInput("main"), c.closes);
    EXPECT_EQ(t.state().money, 2000);
  }
  // The close box closes help too.
  TestGame t;
  newGame(t);
  t.click("main", "help");
  t.game.closeBox("helps");
  EXPECT_TRUE(t.game.acceptsInput("main"));
}

}  // namespace
}  // namespace zxj::testing
