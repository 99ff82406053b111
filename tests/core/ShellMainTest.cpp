// The start screen and the main window: questions, closing, modality, the
// layout others build on, and the regeneration tick.
#include "GameTables.h"
#include "ShellSupport.h"
#include "character/Regeneration.h"
#include "screens/MainScreen.h"

namespace zxj::testing {
namespace {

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

  TestGame u;
  u.game.start();
  u.game.closeBox("start");
  EXPECT_TRUE(u.game.exited());
}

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
  EXPECT_EQ(rq->intervalMs, 3000);
  EXPECT_TRUE(rq->running);
  for (const char* name : {"point_1", "point_2"}) {
    const Timer* p = const_cast<Screen&>(m).timer(name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->intervalMs, 100);
    EXPECT_FALSE(p->running);
  }
}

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
    regenerationTick(s);
    EXPECT_EQ(s.vitality, c.vitalityAfter);
    EXPECT_EQ(s.stamina, c.staminaAfter);
    EXPECT_EQ(s.popularity, 12);
  }
}

// The screen: the main window's timer runs the rule and its labels follow.
TEST(ShellMain, RegenerationTick) {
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
  t.game.tick("rqtime", 1264);
  EXPECT_EQ(t.state().stamina, 1464);
  t.game.tick("rqtime", 5000);
  EXPECT_EQ(t.state().vitality, 1465);
  EXPECT_EQ(t.state().stamina, 1465);
  EXPECT_EQ(t.state().popularity, 0);
  EXPECT_EQ(text(t, "main", "yx_rq"), "0");
}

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
