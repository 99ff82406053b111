// The start screen and the main window: questions, closing, modality, the
// layout others build on, and the regeneration tick.
#include "GameTables.h"
#include "ShellSupport.h"
#include "character/Regeneration.h"
#include "items/ItemCatalogue.h"
#include "layout/ScreenBackground.h"
#include "screens/MainScreen.h"

namespace zxj::testing {
namespace {

// start() resets the save and load slots to 0 and shows the start screen. Its three buttons stack
// 720 apart from 3000, at 3000, 3720 and 4440, each 585 high.
TEST(ShellStart, ButtonsAndClosing) {
  TestGame t;
  t.state().saveSlot = 3;
  t.state().loadSlot = 4;
  t.game.start();
  const Screen* start = t.game.screen("start");
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->visible);
  EXPECT_EQ(start->width, 7680);
  EXPECT_EQ(start->height, 6030);
  EXPECT_EQ(start->background, Picture::background("start"));
  EXPECT_EQ(t.state().saveSlot, 0);
  EXPECT_EQ(t.state().loadSlot, 0);
  // The start screen's buttons are the grand ones.
  const std::pair<const char*, const char*> buttons[] = {
      {"Image2", "開始游戲"}, {"Image3", "讀取進度"}, {"Image4", "退出游戲"}};
  int top = 3000;
  for (auto [name, caption] : buttons) {
    const Control& b = t.control("start", name);
    EXPECT_EQ(b.picture, Picture::button(caption, ButtonStyle::Grand));
    EXPECT_EQ(b.left, 5520);
    EXPECT_EQ(b.top, top);
    EXPECT_EQ(b.width, 1605);
    EXPECT_EQ(b.height, 585);
    top += 720;
  }
  // A right click does nothing; the quit button ends the game at once.
  t.game.mouse("start", "Image4", -1, {MouseKind::Click, MouseButton::Right, 0, 0});
  EXPECT_FALSE(t.game.exited());
  t.click("start", "Image4");
  EXPECT_TRUE(t.game.exited());
  EXPECT_TRUE(t.messages.records.empty());

  // A fresh game: closing the start screen's box also exits.
  TestGame u;
  u.game.start();
  u.game.closeBox("start");
  EXPECT_TRUE(u.game.exited());
}

// Every rectangle of MAIN_RECTS must match its control; a picture is compared only where the row
// gives one.
TEST(ShellMain, LayoutOfTheWindow) {
  TestGame t;
  newGame(t);
  const Screen& m = *t.game.screen("main");
  EXPECT_EQ(m.background, Picture::background("main"));
  for (const auto& r : MAIN_RECTS) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.index) + ")");
    const Control& c = t.control("main", r.name, r.index);
    EXPECT_EQ(c.left, r.left);
    EXPECT_EQ(c.top, r.top);
    EXPECT_EQ(c.width, r.width);
    EXPECT_EQ(c.height, r.height);
    if (!r.picture.empty()) EXPECT_EQ(c.picture, r.picture);
  }
  const std::pair<const char*, const char*> fixed[] = {
      {"Label1", "155"}, {"Label2", "天下第一"}, {"Label5", "0"}, {"Label6", "0"}, {"Label7", "0/150"}};
  for (auto [name, want] : fixed) EXPECT_EQ(text(t, "main", name), want);
  EXPECT_FALSE(text(t, "main", "sxshow", 11).empty());
  for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) EXPECT_FALSE(t.control("main", line).visible);
  for (int j = 1; j <= 6; ++j) EXPECT_FALSE(t.control("main", "ongoods", j).visible);
  EXPECT_EQ(m.controls.front().name, "playerpic_j");

  const Timer* rq = const_cast<Screen&>(m).timer("rqtime");
  ASSERT_NE(rq, nullptr);
  // rqtime, every 3000 ms, runs from creation; the two 100 ms point timers exist but are stopped.
  EXPECT_EQ(rq->intervalMs, 3000);
  EXPECT_TRUE(rq->running);
  for (const char* name : {"point_1", "point_2"}) {
    const Timer* p = const_cast<Screen&>(m).timer(name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->intervalMs, 100);
    EXPECT_FALSE(p->running);
  }
}

// The background frames the controls where the window has them, so that a
// control that moves takes its well along; each caption stands by its own.
TEST(ShellMain, BackgroundWellsLieUnderTheControls) {
  // Each well of the main background must equal the rectangle of the control it frames, so the
  // panel drawing and the layout cannot drift apart.
  const auto bg = screenBackground("main");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->backdrop, Backdrop::Main);
  const MainPanels& p = bg->panels;
  TestGame t;
  newGame(t);
  const auto area = [&](const char* name, int index = -1) {
    const Control& c = t.control("main", name, index);
    return Area{c.left, c.top, c.width, c.height};
  };
  EXPECT_EQ(p.portrait, area("playerpic_j"));
  EXPECT_EQ(p.figure, area("playerpic_d"));
  EXPECT_EQ(p.money, area("playermoney"));
  EXPECT_EQ(p.credit, area("sxshow", CREDIT_LINE));
  ASSERT_EQ(p.bag.size(), 24u);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(p.bag[k - 1], area("playergoods", k)) << k;
  ASSERT_EQ(p.pointSockets.size(), 10u);
  // The sockets interleave the two point columns: point1(i) sits at 2i-2 and point2(i) at 2i-1, so
  // i = 3 uses entries 4 and 5.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(p.pointSockets[2 * i - 2], area("point1", i)) << i;
    EXPECT_EQ(p.pointSockets[2 * i - 1], area("point2", i)) << i;
  }
  // Each worn slot's caption names what is worn there.
  ASSERT_EQ(p.worn.size(), 6u);
  const std::pair<int, const char*> worn[] = {{40, "头盔"}, {42, "项链"}, {1, "武器"},
                                              {37, "衣服"}, {39, "腰带"}, {43, "鞋子"}};
  // equipmentSlotOf maps each kind to its 1-based worn slot. The well of that slot must carry the
  // caption and the ongoods rectangle.
  for (auto [kind, caption] : worn) {
    const int slot = equipmentSlotOf(kind);
    SCOPED_TRACE(slot);
    EXPECT_EQ(p.worn[slot - 1].caption, caption);
    EXPECT_EQ(p.worn[slot - 1].area, area("ongoods", slot));
  }
  // A label's well starts where the label does, one line high, its caption
  // left of it.
  struct Labels {
    const std::vector<Captioned>& wells;
    std::vector<std::pair<const char*, const char*>> labels;
  };
  const Labels groups[] = {
      {p.nameBlock,
       {{"Label1", "等级"}, {"playerch", ""}, {"Label2", "帮派"}, {"yx_menpai", "门派"}, {"yx_name", "名字"},
        {"yx_rq", "人气"}, {"Label5", "善恶"}, {"Label6", "功绩"}}},
      {p.vitals, {{"yx_blood", "气血"}, {"yx_magic", "魔法"}, {"Label7", "愤怒"}, {"yx_hl", "活力"}, {"yx_tl", "体力"}}},
      {p.statistics,
       {{"yx_mz", "命中"}, {"yx_sh", "伤害"}, {"yx_fy", "防御"}, {"yx_sd", "速度"}, {"yx_db", "躲避"}, {"yx_mg", "灵力"},
        {"yx_tz", "体质"}, {"yx_ml", "魔力"}, {"yx_ll", "力量"}, {"yx_nl", "耐力"}, {"yx_mj", "敏捷"}, {"yx_ql", "潜力"}}},
  };
  for (const Labels& g : groups) {
    ASSERT_EQ(g.wells.size(), g.labels.size());
    for (std::size_t i = 0; i < g.wells.size(); ++i) {
      const auto [name, caption] = g.labels[i];
      SCOPED_TRACE(name);
      const Area label = area(name), well = g.wells[i].area;
      EXPECT_EQ(g.wells[i].caption, caption);
      // The well shares the label's left, top and height; its width is its own and is only
      // required to be positive.
      EXPECT_EQ((std::array{well.left, well.top, well.height}), (std::array{label.left, label.top, label.height}));
      EXPECT_GT(well.width, 0);
    }
  }
}

// Each button asks a yes/no question titled 铸星记, and Image2 asks the same question as exit. The
// queued No must leave the game running, main taking input and the whole state equal to the
// snapshot.
TEST(ShellMain, QuestionsAnsweredNoAndYes) {
  struct Case {
    const char* button;
    const char* question;
  } cases[] = {{"exit", "真的要退出游戏吗？"}, {"Image2", "真的要退出游戏吗？"}, {"restart", "您确定要重新开始游戏吗？"},
               {"load1", "你确认要读取记录吗？没保存的数据将会丢失！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TestGame t;
    newGame(t);
    const GameState before = t.state();
    t.messages.records.clear();
    t.answers.queue = {Answer::No};
    ASSERT_EQ(t.click("main", c.button), "");
    ASSERT_EQ(t.messages.records.size(), 1u);
    EXPECT_EQ(t.messages.records[0].text, c.question);
    EXPECT_EQ(t.messages.records[0].title, "铸星记");
    EXPECT_TRUE(t.messages.records[0].yesNo);
    EXPECT_FALSE(t.game.exited());
    EXPECT_TRUE(t.game.acceptsInput("main"));
    EXPECT_TRUE(t.state() == before);
  }
}

// After a yes to quit, further clicks are refused, and click returns a non-empty result.
TEST(ShellMain, ExitYesEndsTheGame) {
  for (const char* button : {"exit", "Image2"}) {
    TestGame t;
    newGame(t);
    t.answers.queue = {Answer::Yes};
    t.click("main", button);
    EXPECT_TRUE(t.game.exited());
    EXPECT_NE(t.click("main", "shop"), "");
  }
}

TEST(ShellMain, CloseBoxEndsTheGameWithoutAQuestion) {
  TestGame t;
  newGame(t);
  t.messages.records.clear();
  ASSERT_EQ(t.game.closeBox("main"), "");
  EXPECT_TRUE(t.game.exited());
  EXPECT_TRUE(t.messages.records.empty());
}

// Yes to restart hides main without clearing the character and shows start, not modal. Main is not
// destroyed, so its rqtime tick still raises vitality from 300 to 301 and redraws the label.
TEST(ShellMain, RestartYesHidesTheWindowAndShowsStartWithoutClearing) {
  TestGame t;
  newGame(t, 3, 2, "hero");
  t.answers.queue = {Answer::Yes};
  t.click("main", "restart");
  EXPECT_FALSE(t.game.screen("main")->visible);
  EXPECT_TRUE(t.game.screen("start")->visible);
  EXPECT_FALSE(t.game.isModal("start"));
  EXPECT_EQ(t.state().playerName, "hero");
  EXPECT_EQ(t.state().sect, "方寸山");
  // The window lives on, and its timer keeps running while hidden.
  t.state().vitality = 300;
  t.game.tick("rqtime");
  EXPECT_EQ(t.state().vitality, 301);
  EXPECT_EQ(text(t, "main", "yx_hl"), "301/1465");
}

struct TickCase {
  int16_t vitality, stamina;
  int16_t vitalityAfter, staminaAfter;
  const char* hl;
  const char* tl;
};

// Below the 1465 cap each value gains one, and at the cap it stays. Above the cap, as with 2000 or
// the int16_t maximum 32767, it is kept unchanged rather than wrapping. A negative -5 only rises
// to -4.
const TickCase TICKS[] = {
    {200, 200, 201, 201, "201/1465", "201/1465"},
    {1464, 1464, 1465, 1465, "1465/1465", "1465/1465"},
    {1465, 1465, 1465, 1465, "1465/1465", "1465/1465"},
    {1464, 2000, 1465, 2000, "1465/1465", "2000/1465"},
    {0, 32767, 1, 32767, "1/1465", "32767/1465"},
    {-5, 1465, -4, 1465, "-4/1465", "1465/1465"},
};

// The rule: one point of each back, up to the cap; more is kept, 人气 stays.
TEST(Regeneration, OneTick) {
  for (const auto& c : TICKS) {
    SCOPED_TRACE(std::to_string(c.vitality) + "/" + std::to_string(c.stamina));
    GameState s;
    s.vitality = c.vitality;
    s.stamina = c.stamina;
    s.popularity = 12;
    // The rule alone, on a bare state with no screen.
    regenerationTick(s);
    EXPECT_EQ(s.vitality, c.vitalityAfter);
    EXPECT_EQ(s.stamina, c.staminaAfter);
    EXPECT_EQ(s.popularity, 12);
  }
}

// The screen: the main window's timer runs the rule and its labels follow.
TEST(ShellMain, RegenerationTick) {
  // The same rows through the main window's timer, checked on the labels.
  for (const auto& c : TICKS) {
    SCOPED_TRACE(std::to_string(c.vitality) + "/" + std::to_string(c.stamina));
    TestGame t;
    newGame(t);
    t.state().vitality = c.vitality;
    t.state().stamina = c.stamina;
    t.state().popularity = 12;
    t.game.tick("rqtime");
    EXPECT_EQ(text(t, "main", "yx_hl"), c.hl);
    EXPECT_EQ(text(t, "main", "yx_tl"), c.tl);
    EXPECT_EQ(text(t, "main", "yx_rq"), "12");
  }
}

TEST(ShellMain, ANewCharacterReachesTheCapAndPopularityNeverMoves) {
  TestGame t;
  newGame(t);
  // tick with a count fires the timer that many times: stamina goes from the starting 200 up by
  // 1264 to 1464, one short of the cap. 5000 more ticks leave both values at 1465.
  t.game.tick("rqtime", 1264);
  EXPECT_EQ(t.state().stamina, 1464);
  t.game.tick("rqtime", 5000);
  EXPECT_EQ(t.state().vitality, 1465);
  EXPECT_EQ(t.state().stamina, 1465);
  EXPECT_EQ(t.state().popularity, 0);
  EXPECT_EQ(text(t, "main", "yx_rq"), "0");
}

// help opens helps and playch opens chs, each modal over a main window that stays visible.
TEST(ShellMain, ButtonsOpenTheirScreensModally) {
  const std::pair<const char*, const char*> cases[] = {{"help", "helps"}, {"playch", "chs"}};
  for (auto [button, screen] : cases) {
    TestGame t;
    newGame(t);
    ASSERT_EQ(t.click("main", button), "");
    EXPECT_TRUE(t.game.acceptsInput(screen)) << screen;
    EXPECT_TRUE(t.game.isModal(screen));
    EXPECT_TRUE(t.game.screen("main")->visible);
  }
}

}  // namespace
}  // namespace zxj::testing
