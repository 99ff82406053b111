// What the mouse means the same way on every screen, one table each: a
// right press on the background closes the screens that close that way, a
// window behind a modal one or a hidden one refuses input, a double-click on
// a control with no double-click of its own is the second click, a hidden
// control refuses input, and a right click is no click. Esc, the one key
// every screen shares, is the click on its close picture.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "ShellSupport.h"
#include "items/ItemCode.h"
#include "screens/Keys.h"

namespace zxj::testing {
namespace {

MouseEvent event(MouseKind k, MouseButton b = MouseButton::Left, int x = 0, int y = 0) { return {k, b, x, y}; }

// A new game on the main window, three bag items laid out for the bench.
void playing(TestGame& t) {
  newGame(t);
  t.state().inventory.set(1, makeBoughtItem(44));
  t.state().inventory.set(2, makeBoughtItem(50));
  t.state().inventory.set(3, makeBoughtItem(57));
  t.game.refresh();
}

// Each screen as the player reaches it.
struct Opening {
  const char* screen;
  std::function<void(TestGame&)> open;
};

void fromMain(TestGame& t, const char* button) {
  playing(t);
  ASSERT_EQ(t.click("main", button), "");
}

const Opening OPENINGS[] = {
    {"start", [](TestGame& t) { t.game.start(); }},
    {"come",
     [](TestGame& t) {
       t.game.start();
       ASSERT_EQ(t.click("start", "Image2"), "");
     }},
    {"main", playing},
    {"shops", [](TestGame& t) { fromMain(t, "shop"); }},
    {"hecheng", [](TestGame& t) { fromMain(t, "make"); }},
    {"dagong", [](TestGame& t) { fromMain(t, "dagongs"); }},
    {"chs", [](TestGame& t) { fromMain(t, "playch"); }},
    {"helps", [](TestGame& t) { fromMain(t, "help"); }},
    {"savegame",
     [](TestGame& t) {
       fromMain(t, "save1");
       ASSERT_EQ(t.click("savegame", "savenums", 3), "");  // a slot picked, not yet saved
     }},
    {"loadgame",
     [](TestGame& t) {
       t.game.start();
       ASSERT_EQ(t.click("start", "Image3"), "");
     }},
};

// A test name from a row's words.
std::string caseName(const char* what) {
  std::string n;
  for (const char* p = what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
  return n;
}

const Opening& opening(const std::string& screen) {
  for (const auto& o : OPENINGS)
    if (screen == o.screen) return o;
  ADD_FAILURE() << "no opening for " << screen;
  return OPENINGS[0];
}

// --- A right press on the background --------------------------------------

struct BackgroundCase {
  const char* screen;
  bool closesOnRightPress;
};

const BackgroundCase BACKGROUNDS[] = {
    {"start", false}, {"come", false},   {"main", false}, {"shops", true},    {"hecheng", true},
    {"dagong", true}, {"chs", false},    {"helps", true}, {"savegame", true}, {"loadgame", false},
};

// Every file under the data folder: closing a slot screen writes none.
std::vector<std::string> filesIn(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

class RightPressOnBackground : public ::testing::TestWithParam<BackgroundCase> {};

// Only a right press closes; a left press or click, a right click, a left
// double-click and a middle press leave the screen up and the game as it was.
TEST_P(RightPressOnBackground, ClosesOnlyTheScreensThatCloseThatWay) {
  const BackgroundCase& c = GetParam();
  struct Gesture {
    MouseEvent e;
    bool rightPress;
  };
  const Gesture gestures[] = {{event(MouseKind::Press, MouseButton::Left, 100, 100), false},
                              {event(MouseKind::Click, MouseButton::Left, 100, 100), false},
                              {event(MouseKind::Click, MouseButton::Right, 100, 100), false},
                              {event(MouseKind::DblClick, MouseButton::Left, 100, 100), false},
                              {event(MouseKind::Press, MouseButton::Middle, 100, 100), false},
                              {event(MouseKind::Press, MouseButton::Right, 300, 300), true}};
  for (const auto& g : gestures) {
    SCOPED_TRACE(static_cast<int>(g.e.kind) * 10 + static_cast<int>(g.e.button));
    TestGame t;
    opening(c.screen).open(t);
    const GameState before = t.state();
    const auto filesBefore = filesIn(t.dir);
    ASSERT_EQ(t.game.mouse(c.screen, BACKGROUND, -1, g.e), "");
    const bool closes = g.rightPress && c.closesOnRightPress;
    EXPECT_EQ(t.game.screen(c.screen)->visible, !closes);
    EXPECT_EQ(t.state(), before);
    EXPECT_TRUE(t.messages.records.empty());
    EXPECT_EQ(filesIn(t.dir), filesBefore);  // nothing saved
    // Closed, the main window takes input again.
    if (closes) EXPECT_TRUE(t.game.acceptsInput("main"));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RightPressOnBackground, ::testing::ValuesIn(BACKGROUNDS),
                         [](const auto& info) { return std::string(info.param.screen); });

// --- A window behind a modal one, or hidden, refuses input ------------------

struct RefusedCase {
  const char* what;
  std::function<void(TestGame&)> open;
  const char* screen;  // the window clicked
  const char* control;
  int index;
  const char* why;  // the refusal's reason, after the screen's name
};

const RefusedCase REFUSED[] = {
    {"main before any game", [](TestGame& t) { t.game.start(); }, "main", "shop", -1, "does not exist"},
    {"start behind creation", opening("come").open, "start", "Image2", -1, "is hidden"},
    {"creation after its cancel",
     [](TestGame& t) {
       opening("come").open(t);
       ASSERT_EQ(t.click("come", "cancel"), "");
     },
     "come", "rw", 2, "is hidden"},
    {"start while loading", opening("loadgame").open, "start", "Image2", -1, "is hidden"},
    {"main behind the shop", opening("shops").open, "main", "shop", -1, "is behind a modal screen"},
    {"main behind the bench", opening("hecheng").open, "main", "playergoods", 1, "is behind a modal screen"},
    {"main behind lucky work", opening("dagong").open, "main", "dagongs", -1, "is behind a modal screen"},
    {"main behind the titles", opening("chs").open, "main", "help", -1, "is behind a modal screen"},
    {"main's exit behind help", opening("helps").open, "main", "exit", -1, "is behind a modal screen"},
    {"main's plus behind help", opening("helps").open, "main", "point1", 1, "is behind a modal screen"},
    {"main behind saving", opening("savegame").open, "main", "restart", -1, "is behind a modal screen"},
};

class RefusedBehind : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedBehind, EveryKindOfEventIsRefusedAndChangesNothing) {
  const RefusedCase& c = GetParam();
  for (MouseKind k : {MouseKind::Click, MouseKind::DblClick, MouseKind::Press, MouseKind::Release}) {
    SCOPED_TRACE(static_cast<int>(k));
    TestGame t;
    c.open(t);
    t.answers.queue = {Answer::Yes, Answer::Yes};  // an exit or restart would go ahead
    const GameState before = t.state();
    const std::string why = t.game.mouse(c.screen, c.control, c.index, event(k));
    EXPECT_NE(why, "");
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(t.state(), before);
    EXPECT_FALSE(t.game.exited());
    EXPECT_TRUE(t.messages.records.empty());
    EXPECT_EQ(t.answers.queue.size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RefusedBehind, ::testing::ValuesIn(REFUSED),
                         [](const auto& info) { return caseName(info.param.what); });

// --- A double-click with no meaning of its own is the second click ----------

struct SecondClickCase {
  const char* what;
  const char* screen;
  const char* control;
  int index;
  std::function<void(TestGame&)> before;  // after opening, before the double-click
  std::function<bool(TestGame&)> done;    // what the click did
};

bool closed(TestGame& t, const char* screen) { return !t.game.screen(screen)->visible; }

const SecondClickCase SECOND_CLICKS[] = {
    {"start's new game", "start", "Image2", -1, {}, [](TestGame& t) { return t.game.acceptsInput("come"); }},
    {"a character", "come", "rw", 6, {}, [](TestGame& t) { return t.control("come", "rw", 6).selected; }},
    {"main's restart", "main", "restart", -1, [](TestGame& t) { t.answers.queue = {Answer::Yes}; },
     [](TestGame& t) { return t.game.acceptsInput("start"); }},
    {"main's shop", "main", "shop", -1, {}, [](TestGame& t) { return t.game.acceptsInput("shops"); }},
    {"the shop's buy", "shops", "buygoods", -1, [](TestGame& t) { ASSERT_EQ(t.click("shops", "shopgoods", 12), ""); },
     [](TestGame& t) { return t.state().inventory.get(4, BagSlot()).has_value(); }},
    {"the shop's close mark", "shops", "Image1", -1, {}, [](TestGame& t) { return closed(t, "shops"); }},
    {"the bench's close mark", "hecheng", "Image1", -1, {}, [](TestGame& t) { return closed(t, "hecheng"); }},
    {"lucky work's close mark", "dagong", "Image1", -1, {}, [](TestGame& t) { return closed(t, "dagong"); }},
    {"lucky work's start", "dagong", "Command1", -1, {},
     [](TestGame& t) { return t.control("dagong", "Command1").text == "停止"; }},
    {"lucky work's stop", "dagong", "Command1", -1,
     [](TestGame& t) {
       ASSERT_EQ(t.click("dagong", "Command1"), "");
       t.draws({0.75, 0.05});  // 副本, nothing won
     },
     [](TestGame& t) {
       return t.control("dagong", "Command1").text == "开始" &&
              t.control("dagong", "Label1").text == "刷了半天副本，啥东西也没得到！" && t.state().vitality == 180;
     }},
    {"the titles' close", "chs", "Image2", -1, {}, [](TestGame& t) { return closed(t, "chs"); }},
    {"help's close", "helps", "Image2", -1, {}, [](TestGame& t) { return closed(t, "helps"); }},
    {"a save slot", "savegame", "savenums", 5, [](TestGame& t) { ASSERT_EQ(t.click("savegame", "savenums", 4), ""); },
     [](TestGame& t) {
       return t.state().saveSlot == 5 &&
              t.control("savegame", "Line1").y1 == t.control("savegame", "savenums", 5).top;
     }},
    {"saving's cancel", "savegame", "Image2", -1, {}, [](TestGame& t) { return closed(t, "savegame"); }},
    {"loading's close mark", "loadgame", "Image1", -1, {}, [](TestGame& t) { return closed(t, "loadgame"); }},
};

class SecondClick : public ::testing::TestWithParam<SecondClickCase> {};

// The double-click is the press; its release over the control completes the
// click. Without the release nothing has happened yet.
TEST_P(SecondClick, TheDoubleClickAndItsReleaseAreAClick) {
  const SecondClickCase& c = GetParam();
  TestGame t;
  opening(c.screen).open(t);
  if (c.before) c.before(t);
  ASSERT_FALSE(c.done(t));
  ASSERT_EQ(t.game.mouse(c.screen, c.control, c.index, event(MouseKind::DblClick)), "");
  EXPECT_FALSE(c.done(t));
  ASSERT_EQ(t.game.mouse(c.screen, c.control, c.index, event(MouseKind::Release)), "");
  EXPECT_TRUE(c.done(t));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SecondClick, ::testing::ValuesIn(SECOND_CLICKS),
                         [](const auto& info) { return caseName(info.param.what); });

// --- A hidden control refuses input -----------------------------------------

struct HiddenCase {
  const char* screen;
  const char* control;
  int index;
};

const HiddenCase HIDDEN[] = {
    {"main", "backpic", -1},     {"main", "ongoods", 3},     {"shops", "backpic", -1}, {"hecheng", "hcgood1", -1},
    {"hecheng", "hcgood2", -1},  {"come", "playerct", -1},   {"main", "Line1", -1},
};

class HiddenControl : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenControl, EveryKindOfEventIsRefusedAndChangesNothing) {
  const HiddenCase& c = GetParam();
  TestGame t;
  opening(c.screen).open(t);
  ASSERT_FALSE(t.control(c.screen, c.control, c.index).visible);
  const GameState before = t.state();
  for (MouseKind k : {MouseKind::Click, MouseKind::DblClick, MouseKind::Press, MouseKind::Release}) {
    SCOPED_TRACE(static_cast<int>(k));
    const std::string why = t.game.mouse(c.screen, c.control, c.index, event(k));
    EXPECT_NE(why.find("is hidden"), std::string::npos) << why;
    EXPECT_EQ(t.state(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HiddenControl, ::testing::ValuesIn(HIDDEN), [](const auto& info) {
  return std::string(info.param.screen) + "_" + info.param.control + (info.param.index >= 0 ? std::to_string(info.param.index) : "");
});

// --- A right click is no click ----------------------------------------------

struct RightClickCase {
  const char* screen;
  const char* control;
  int index;
  MouseKind kind;
};

const RightClickCase RIGHT_CLICKS[] = {
    {"hecheng", "makegoods", -1, MouseKind::Click},     {"hecheng", "hechenggoods", -1, MouseKind::Click},
    {"hecheng", "addstonegoods", -1, MouseKind::Click}, {"hecheng", "hcgood1", -1, MouseKind::Click},
    {"hecheng", "hcgood2", -1, MouseKind::Click},       {"hecheng", "playergoods", 3, MouseKind::Click},
    {"hecheng", "playergoods", 3, MouseKind::DblClick}, {"hecheng", "throw", -1, MouseKind::Click},
    {"hecheng", "Image1", -1, MouseKind::Click},        {"dagong", "Command1", -1, MouseKind::Click},
    {"dagong", "Image1", -1, MouseKind::Click},         {"shops", "buygoods", -1, MouseKind::Click},
    {"shops", "Image1", -1, MouseKind::Click},          {"savegame", "Image2", -1, MouseKind::Click},
};

class RightClick : public ::testing::TestWithParam<RightClickCase> {};

// The bench is laid with two items first, so its slots show.
TEST_P(RightClick, ChangesNothingAndClosesNothing) {
  const RightClickCase& c = GetParam();
  TestGame t;
  opening(c.screen).open(t);
  if (std::string(c.screen) == "hecheng") {
    ASSERT_EQ(t.dblclick("hecheng", "playergoods", 1), "");
    ASSERT_EQ(t.dblclick("hecheng", "playergoods", 2), "");
  }
  if (std::string(c.screen) == "shops") ASSERT_EQ(t.click("shops", "shopgoods", 12), "");
  const GameState before = t.state();
  ASSERT_EQ(t.game.mouse(c.screen, c.control, c.index, event(c.kind, MouseButton::Right)), "");
  EXPECT_EQ(t.state(), before);
  EXPECT_TRUE(t.game.screen(c.screen)->visible);
  if (std::string(c.screen) == "dagong") EXPECT_EQ(t.control("dagong", "Command1").text, "开始");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RightClick, ::testing::ValuesIn(RIGHT_CLICKS), [](const auto& info) {
  return std::string(info.param.screen) + "_" + info.param.control +
         (info.param.index >= 0 ? std::to_string(info.param.index) : "") +
         (info.param.kind == MouseKind::DblClick ? "_double" : "");
});

// --- Esc ----------------------------------------------------------------------

// Esc leaves the game as a click on the screen's close picture leaves it
// (取消 on creation); on the start and main windows it does nothing.
struct EscapeCase {
  const char* screen;
  const char* closer;  // "" for none
};

const EscapeCase ESCAPES[] = {
    {"start", ""},        {"come", "cancel"},     {"main", ""},          {"shops", "Image1"},
    {"hecheng", "Image1"}, {"dagong", "Image1"},  {"chs", "Image2"},     {"helps", "Image2"},
    {"savegame", "Image1"}, {"loadgame", "Image1"},
};

class EscapeKey : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeKey, IsTheClickOnTheClosePicture) {
  const EscapeCase& c = GetParam();
  struct After {
    GameState state;
    std::vector<std::string> shown;
    std::size_t messages;
  };
  auto play = [&](bool byKey) {
    TestGame t;
    opening(c.screen).open(t);
    if (byKey) {
      EXPECT_EQ(t.game.key(c.screen, Key::Escape, true), "");
      EXPECT_EQ(t.game.key(c.screen, Key::Escape, false), "");
    } else if (*c.closer) {
      EXPECT_EQ(t.click(c.screen, c.closer), "");
    }
    After a{t.state(), {}, t.messages.records.size()};
    for (const std::string& n : t.game.existingScreens())
      if (t.game.screen(n)->visible) a.shown.push_back(n);
    return a;
  };
  const After clicked = play(false), pressed = play(true);
  EXPECT_EQ(pressed.state, clicked.state);
  EXPECT_EQ(pressed.shown, clicked.shown);
  EXPECT_EQ(pressed.messages, clicked.messages);
  const bool stays = std::count(pressed.shown.begin(), pressed.shown.end(), c.screen) > 0;
  EXPECT_EQ(stays, !*c.closer);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EscapeKey, ::testing::ValuesIn(ESCAPES),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace zxj::testing
