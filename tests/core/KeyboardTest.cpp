// The keyboard: the focus order and the arrows of each screen, and every key
// as the clicks it stands for, through the same handlers and rules.
#include "ShellSupport.h"
#include "items/ItemCode.h"
#include "screens/Keys.h"
#include "screens/MainTexts.h"

namespace zxj::testing {
namespace {

// A key pressed and let go.
std::string tap(TestGame& t, const std::string& screen, Key k) {
  std::string why = t.game.key(screen, k, true);
  return why.empty() ? t.game.key(screen, k, false) : why;
}

// The key of the focused control of `screen`, "" for none.
std::string focused(TestGame& t, const std::string& screen) {
  const Screen* s = t.game.screen(screen);
  const Control* c = s && s->focus ? s->find(s->focus->id, s->focus->index) : nullptr;
  return c ? c->key() : "";
}

void focusOn(TestGame& t, const std::string& screen, const std::string& control, int index = -1) {
  Screen& s = *t.game.screen(screen);
  s.focus = FocusSpot{s.at(control, index).id, index};
}

std::vector<std::string> order(TestGame& t, const std::string& screen) {
  const Screen& s = *t.game.screen(screen);
  std::vector<std::string> keys;
  for (const FocusSpot& f : focusOrder(s, keyTable(screenInfo(screen)->id))) keys.push_back(s.find(f.id, f.index)->key());
  return keys;
}

// Opens every screen of the game the way a player reaches it.
void openFromMain(TestGame& t, const std::string& button) { ASSERT_EQ(t.click("main", button), ""); }

TEST(KeyNames, QtNamesAndUnknownOnes) {
  const std::pair<const char*, std::optional<Key>> cases[] = {
      {"Tab", Key::Tab},   {"Shift+Tab", Key::BackTab}, {"Return", Key::Enter}, {"Enter", Key::Enter},
      {"Escape", Key::Escape}, {"Space", Key::Space},   {"Left", Key::Left},    {"F1", Key::Help},
      {"Ctrl+S", Key::Save}, {"Ctrl+L", Key::Load},     {"Ctrl+Q", Key::Quit},  {"I", Key::Info},
      {"tab", std::nullopt}, {"Ctrl+X", std::nullopt},  {"", std::nullopt}};
  for (const auto& [name, key] : cases) EXPECT_EQ(keyFromName(name), key) << name;
}

// A screen opens on the first stop of its order, worked out without the
// whole order; so it stays as its first stops disappear one by one.
TEST(FocusOrder, OpeningIsTheFirstStopOfEveryScreen) {
  for (const ScreenInfo& info : SCREENS) {
    SCOPED_TRACE(info.name);
    auto s = makeScreen(info.id);
    const KeyTable& t = keyTable(info.id);
    for (int hidden = 0; hidden < 4; ++hidden) {
      const std::vector<FocusSpot> order = focusOrder(*s, t);
      const std::optional<FocusSpot> opening = openingFocus(*s, t);
      if (t.opening && opening && opening->id == *t.opening) break;  // creation's name box
      ASSERT_EQ(opening.has_value(), !order.empty());
      if (order.empty()) break;
      EXPECT_EQ(*opening, order.front());
      s->find(order.front().id, order.front().index)->visible = false;
    }
  }
}

// Where the focus is when each screen opens, and the first stops of its
// order: line by line from the top, each line from the left.
TEST(FocusOrder, EachScreenOpensOnItsFirstControlInReadingOrder) {
  TestGame t;
  t.game.start();
  EXPECT_EQ(order(t, "start"), (std::vector<std::string>{"Image2", "Image3", "Image4"}));
  EXPECT_EQ(focused(t, "start"), "Image2");
  ASSERT_EQ(t.click("start", "Image2"), "");
  EXPECT_EQ(focused(t, "come"), "Text1");  // creation opens in the name box
  const std::vector<std::string> come = order(t, "come");
  EXPECT_EQ(std::vector<std::string>(come.begin(), come.begin() + 5),
            (std::vector<std::string>{"rw(1)", "rw(2)", "rw(3)", "rw(4)", "rw(5)"}));
  EXPECT_EQ(std::vector<std::string>(come.end() - 6, come.end()),
            (std::vector<std::string>{"menpaia(1)", "menpaia(2)", "menpaia(3)", "Text1", "enter", "cancel"}));
  ASSERT_EQ(tap(t, "come", Key::Escape), "");
  EXPECT_EQ(focused(t, "start"), "Image2");  // opened afresh
  newGame(t);
  // Hidden worn slots take no focus; the 商店 line reads on to the first + and −.
  const std::vector<std::string> main = order(t, "main");
  EXPECT_EQ(std::vector<std::string>(main.begin(), main.begin() + 9),
            (std::vector<std::string>{"Image2", "playch", "dagongs", "shop", "make", "throw", "help", "point1(1)",
                                      "point2(1)"}));
  EXPECT_EQ(main.size(), 3u + 4 + 24 + 10 + 5);
  EXPECT_EQ(focused(t, "main"), "Image2");

  const std::pair<const char*, const char*> opened[] = {
      {"shop", "shops"}, {"make", "hecheng"}, {"dagongs", "dagong"}, {"playch", "chs"}, {"help", "helps"},
      {"save1", "savegame"}};
  for (const auto& [button, screen] : opened) {
    openFromMain(t, button);
    const std::vector<std::string> o = order(t, screen);
    ASSERT_FALSE(o.empty()) << screen;
    EXPECT_EQ(focused(t, screen), o.front()) << screen;
    // The help screen's bonus spot stays a secret.
    EXPECT_EQ(std::count(o.begin(), o.end(), "Image3"), 0) << screen;
    ASSERT_EQ(tap(t, screen, Key::Escape), "") << screen;
    EXPECT_FALSE(t.game.screen(screen)->visible) << screen;
  }
}

TEST(FocusOrder, TabAndShiftTabGoRoundTheOrder) {
  TestGame t;
  t.game.start();
  ASSERT_EQ(tap(t, "start", Key::Tab), "");
  EXPECT_EQ(focused(t, "start"), "Image3");
  ASSERT_EQ(tap(t, "start", Key::Tab), "");
  ASSERT_EQ(tap(t, "start", Key::Tab), "");
  EXPECT_EQ(focused(t, "start"), "Image2");
  ASSERT_EQ(tap(t, "start", Key::BackTab), "");
  EXPECT_EQ(focused(t, "start"), "Image4");
  // Moving the focus clicks nothing.
  EXPECT_TRUE(t.game.screen("start")->visible);
  EXPECT_EQ(t.game.screen("come"), nullptr);
}

// The arrows go to the nearest control that way: along bag rows, slot rows,
// the character grid; at an edge the focus stays.
TEST(FocusOrder, ArrowsGoToTheNearestControlThatWay) {
  struct Case {
    const char* screen;
    const char* from;
    int index;
    Key arrow;
    const char* to;
  };
  const Case cases[] = {
      {"main", "playergoods", 1, Key::Right, "playergoods(2)"},
      {"main", "playergoods", 1, Key::Down, "playergoods(9)"},
      {"main", "playergoods", 9, Key::Up, "playergoods(1)"},
      {"main", "playergoods", 1, Key::Up, "shop"},
      {"main", "playergoods", 1, Key::Left, "playergoods(1)"},
      {"main", "shop", -1, Key::Right, "make"},
      {"main", "point1", 1, Key::Down, "point1(2)"},
      {"main", "point1", 1, Key::Right, "point2(1)"},
      {"come", "rw", 1, Key::Right, "rw(2)"},
      {"come", "rw", 1, Key::Down, "rw(5)"},
      {"come", "Text1", -1, Key::Right, "Text1"},  // the caret's, not the focus's
      {"savegame", "savenums", 1, Key::Right, "savenums(2)"},
      {"savegame", "savenums", 2, Key::Down, "savenums(5)"},
      {"savegame", "savenums", 5, Key::Down, "save"},
  };
  for (const Case& c : cases) {
    TestGame t;
    if (std::string(c.screen) == "come") {
      t.game.start();
      ASSERT_EQ(t.click("start", "Image2"), "");
    } else {
      newGame(t);
      if (std::string(c.screen) == "savegame") openFromMain(t, "save1");
    }
    focusOn(t, c.screen, c.from, c.index);
    ASSERT_EQ(tap(t, c.screen, c.arrow), "");
    EXPECT_EQ(focused(t, c.screen), c.to) << c.screen << " " << c.from << "(" << c.index << ")";
  }
}

// Enter is a click, and on a control whose double-click means something of
// its own the click and that double-click; Space is the click alone.
TEST(KeysAsClicks, EnterAndSpaceOnTheFocusedControl) {
  TestGame t;
  t.game.start();
  ASSERT_EQ(tap(t, "start", Key::Enter), "");
  EXPECT_TRUE(t.game.screen("come")->visible);
  // Enter in the name box is 确定.
  ASSERT_EQ(t.game.type("come", "Text1", -1, "铸星"), "");
  ASSERT_EQ(tap(t, "come", Key::Enter), "");
  ASSERT_NE(t.game.screen("main"), nullptr);
  EXPECT_EQ(t.state().playerName, "铸星");

  t.state().inventory.set(1, weaponOfKind(1));
  t.state().inventory.set(2, weaponOfKind(2));
  t.game.refresh();
  focusOn(t, "main", "playergoods", 2);
  ASSERT_EQ(tap(t, "main", Key::Space), "");
  EXPECT_EQ(t.state().selectedSlot, 2);  // chosen and framed, still in the bag
  EXPECT_EQ(t.state().inventory.get(2, BagSlot()), weaponOfKind(2));
  EXPECT_TRUE(t.control("main", "Line1").visible);
  focusOn(t, "main", "playergoods", 1);
  ASSERT_EQ(tap(t, "main", Key::Enter), "");
  EXPECT_EQ(t.state().inventory.get(1, BagSlot()), BagSlot());  // worn
  EXPECT_EQ(t.state().equipment.get(3, WornSlot()), weaponOfKind(1));
}

TEST(KeysAsClicks, TitlesListWalksWithTheArrowsAndEnterWears) {
  TestGame t;
  newGame(t);
  openFromMain(t, "playch");
  EXPECT_EQ(focused(t, "chs"), "chss1");
  ASSERT_EQ(tap(t, "chs", Key::Down), "");
  EXPECT_EQ(t.control("chs", "chss1").selectedRow, 0);
  ASSERT_EQ(tap(t, "chs", Key::Enter), "");
  EXPECT_EQ(t.state().title, t.control("chs", "chss1").rows.front());
  EXPECT_FALSE(t.state().title.empty());
}

// Holding a key is holding the mouse button: Space on + runs the hold
// timer until it comes up (the keyboard's repeats are one press), I on an
// item shows its description panel until it comes up.
TEST(KeysAsClicks, HeldKeysAreAHeldButton) {
  TestGame t;
  newGame(t);
  focusOn(t, "main", "point1", 2);
  const Timer& plus = *t.game.screen("main")->timer("point_1");
  ASSERT_EQ(t.game.key("main", Key::Space, true), "");
  EXPECT_TRUE(plus.running);
  ASSERT_EQ(t.game.tick("point_1", 3), "");
  ASSERT_EQ(t.game.key("main", Key::Space, true), "");  // repeat
  ASSERT_EQ(t.game.key("main", Key::Space, true), "");
  ASSERT_EQ(t.game.key("main", Key::Space, false), "");
  EXPECT_FALSE(plus.running);
  EXPECT_EQ(mainTexts(t.state()).attr.get(2, ""), "169");  // three ticks and the click
  ASSERT_EQ(t.game.tick("point_1", 3), "");
  EXPECT_EQ(mainTexts(t.state()).attr.get(2, ""), "169");

  t.state().inventory.set(4, weaponOfKind(1));
  t.game.refresh();
  focusOn(t, "main", "playergoods", 4);
  ASSERT_EQ(t.game.key("main", Key::Info, true), "");
  EXPECT_TRUE(t.control("main", "backpic").visible);
  ASSERT_EQ(t.game.key("main", Key::Info, false), "");
  EXPECT_FALSE(t.control("main", "backpic").visible);
  EXPECT_EQ(t.state().selectedSlot, 0);  // shown, not chosen
  // I on a button is nothing.
  focusOn(t, "main", "shop");
  ASSERT_EQ(tap(t, "main", Key::Info), "");
  EXPECT_FALSE(t.game.screen("shops") && t.game.screen("shops")->visible);
}

// Esc on the bench gives back what lies on it, as its close picture does.
TEST(KeysAsClicks, EscapeOnTheBenchReturnsItsItems) {
  TestGame t;
  newGame(t);
  t.state().inventory.set(1, weaponOfKind(1));
  t.game.refresh();
  openFromMain(t, "make");
  ASSERT_EQ(t.click("hecheng", "playergoods", 1), "");
  ASSERT_EQ(t.dblclick("hecheng", "playergoods", 1), "");
  ASSERT_EQ(t.state().benchSlot1, weaponOfKind(1));
  ASSERT_EQ(tap(t, "hecheng", Key::Escape), "");
  EXPECT_FALSE(t.game.screen("hecheng")->visible);
  EXPECT_EQ(t.state().benchSlot1, BagSlot());
  EXPECT_EQ(t.state().inventory.get(1, BagSlot()), weaponOfKind(1));
}

// The main window's shortcuts are its buttons' clicks, with their
// questions, and only while the main window takes input.
TEST(KeysAsClicks, MainWindowShortcuts) {
  struct Case {
    Key key;
    const char* opens;     // screen shown, or ""
    const char* question;  // the box it asks, or ""
  };
  const Case cases[] = {
      {Key::Help, "helps", ""},
      {Key::Save, "savegame", ""},
      {Key::Load, "", "load"},
      {Key::Quit, "", "quit"},
  };
  for (const Case& c : cases) {
    TestGame t;
    newGame(t);
    openFromMain(t, "shop");
    EXPECT_NE(tap(t, "main", c.key), "");  // behind the shop
    ASSERT_EQ(tap(t, "shops", c.key), "");  // the shop has no such key
    ASSERT_EQ(tap(t, "shops", Key::Escape), "");
    EXPECT_TRUE(t.messages.records.empty());
    ASSERT_EQ(tap(t, "main", c.key), "");
    if (*c.opens) EXPECT_TRUE(t.game.screen(c.opens)->visible) << c.opens;
    if (*c.question) {
      ASSERT_EQ(t.messages.records.size(), 1u) << c.question;
      EXPECT_TRUE(t.messages.records[0].yesNo);
      EXPECT_FALSE(t.game.exited());  // the test's answer is 否
    } else {
      EXPECT_TRUE(t.messages.records.empty());
    }
  }
}

TEST(KeysAsClicks, KeysWaitLikeClicksWhileABoxIsOpen) {
  TestGame t;
  newGame(t);
  t.answers.queue.push_back(Answer::Later);
  ASSERT_EQ(tap(t, "main", Key::Quit), "");
  ASSERT_NE(t.game.pendingBox(), nullptr);
  EXPECT_NE(tap(t, "main", Key::Help), "");
  EXPECT_NE(tap(t, "main", Key::Tab), "");
  EXPECT_EQ(focused(t, "main"), "Image2");
  ASSERT_EQ(t.game.answer(false), "");
  ASSERT_EQ(tap(t, "main", Key::Help), "");
  EXPECT_TRUE(t.game.screen("helps")->visible);
}

TEST(KeysAsClicks, LuckyWorkStartsAndStopsFromTheKeyboard) {
  TestGame t;
  newGame(t);
  openFromMain(t, "dagongs");
  focusOn(t, "dagong", "Command1");
  const Timer& light = *t.game.screen("dagong")->timer("jisi");
  ASSERT_EQ(tap(t, "dagong", Key::Space), "");
  EXPECT_TRUE(light.running);
  t.draws({0.5, 0.5, 0.5});
  ASSERT_EQ(tap(t, "dagong", Key::Enter), "");
  EXPECT_FALSE(light.running);
}

}  // namespace
}  // namespace zxj::testing
