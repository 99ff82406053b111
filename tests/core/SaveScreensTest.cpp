// The save and load screens: picking a slot, the questions, closing, and the
// main window after a load.
#include <gtest/gtest.h>

#include <functional>

#include "SaveFixtures.h"
#include "character/Stats.h"
#include "saves/SaveFile.h"

namespace zxj::testing {
namespace {

namespace fs = std::filesystem;

// A game running in the main window; the start screen is hidden behind it.
struct Playing : TestGame {
  // Clears the messages left over from setup, so each test counts only the messages it causes.
  Playing() {
    game.start();
    game.hide(ScreenId::Start);
    newGame(game, 1, "大唐官府", "阿砚");
    messages.records.clear();
  }
  // Queues the replies in order; each later Yes/No question takes the next one.
  void answer(std::initializer_list<bool> yes) {
    for (bool a : yes) answers.push(a);
  }
  // A screen that does not exist yet counts as not visible.
  bool visible(const std::string& screen) {
    const Screen* s = game.screen(screen);
    return s && s->visible;
  }
  Picture slotPicture(const std::string& screen, int i) { return control(screen, "savenums", i).picture; }
  // Opens the load screen with the main window's button, answering Yes.
  void openLoadFromMainWindow() {
    // The reply is queued before the click because the question is asked during the click.
    answer({true});
    ASSERT_EQ(click("main", "load1"), "");
    messages.records.clear();
  }
};

// Another game written straight into slot n of the same data folder.
void saveOtherGame(TestGame& t, int n, const std::function<void(Game&)>& setUp) {
  // The other game is set up in its own TestGame and written into t's data folder, so t's running
  // state is not changed.
  TestGame other;
  setUp(other.game);
  ASSERT_TRUE(writeSaveFile(t.dir, n, other.state()));
}

// Both slot screens must hold six captioned slots in two rows of three, with cancel and the action
// button below them, and no two controls may overlap.
TEST(SlotScreens, LayoutHasTwoRowsOfThreeInsideTheWindow) {
  struct Case {
    const char* screen;
    Picture background;
    const char* action;
    Picture actionPicture;
  } cases[] = {{"savegame", Picture::background("savegame"), "save", Picture::button("储存")},
               {"loadgame", Picture::background("loadgame"), "load", Picture::button("读取")}};
  const char* captions[] = {"存档一", "存档二", "存档三", "存档四", "存档五", "存档六"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    TestGame t;
    // Builds the screen directly, without going through play.
    Screen& s = t.game.ensure(screenInfo(c.screen)->id);
    EXPECT_EQ(s.background, c.background);
    EXPECT_EQ(s.at(c.action).picture, c.actionPicture);
    EXPECT_EQ(s.at("Image2").picture, Picture::button("取消"));
    EXPECT_EQ(s.at("Image1").picture, Picture::close());
    EXPECT_GT(s.at("Image2").left, s.at(c.action).left);  // cancel right of the action
    // Slots 2, 3, 5 and 6 are compared with their left neighbour; slots 4 to 6 must sit below the
    // caption of the slot above them. For example, i = 5 is checked against slot 4 and caption 2.
    for (int i = 1; i <= 6; ++i) {
      const Control& slot = s.at("savenums", i);
      const Control& label = s.at("slotname", i);
      EXPECT_EQ(label.text, captions[i - 1]);
      EXPECT_GE(label.top, slot.top + slot.height) << i;  // caption under its slot
      if (i % 3 != 1) {
        const Control& left = s.at("savenums", i - 1);
        EXPECT_EQ(slot.top, left.top) << i;
        EXPECT_GT(slot.left, left.left + left.width) << i;
      }
      if (i > 3) {
        const Control& above = s.at("slotname", i - 3);
        EXPECT_GT(slot.top, above.top + above.height) << i;
      }
    }
    // Everything inside the window, the buttons below the slots, nothing on top of each other.
    std::vector<const Control*> boxes;
    // Lines are skipped: they trace slot edges and would always overlap their slot.
    for (const auto& ctl : s.controls) {
      if (ctl.kind == ControlKind::Line) continue;
      EXPECT_GE(ctl.left, 0) << ctl.key();
      EXPECT_GE(ctl.top, 0) << ctl.key();
      EXPECT_LE(ctl.left + ctl.width, s.width) << ctl.key();
      EXPECT_LE(ctl.top + ctl.height, s.height) << ctl.key();
      boxes.push_back(&ctl);
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const Control &p = *boxes[a], &q = *boxes[b];
        // Two boxes are apart when one lies wholly to the left of, right of, above or below the
        // other; edges that only touch count as apart.
        const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left || p.top + p.height <= q.top ||
                           q.top + q.height <= p.top;
        EXPECT_TRUE(apart) << p.key() << " overlaps " << q.key();
      }
    EXPECT_GT(s.at(c.action).top, s.at("slotname", 6).top);
  }
}

TEST(SaveScreen, SavesThePickedSlotAfterYes) {
  Playing t;
  t.state().saveSlot = 4;
  ASSERT_EQ(t.click("main", "save1"), "");
  EXPECT_TRUE(t.visible("savegame"));
  EXPECT_TRUE(t.game.isModal("savegame"));
  EXPECT_TRUE(t.visible("main"));
  // Opening the save screen resets the stale pick, 4, to 0.
  EXPECT_EQ(t.state().saveSlot, 0);
  for (int i = 1; i <= SLOT_COUNT; ++i) EXPECT_EQ(t.slotPicture("savegame", i), Picture::record(false));
  for (const char* n : {"Line1", "Line2", "Line3", "Line4"}) EXPECT_FALSE(t.control("savegame", n).visible);

  // Nothing picked: the button does nothing at all.
  EXPECT_EQ(t.click("savegame", "save"), "");
  EXPECT_TRUE(t.messages.records.empty());
  EXPECT_TRUE(t.visible("savegame"));

  ASSERT_EQ(t.click("savegame", "savenums", 5), "");
  EXPECT_EQ(t.state().saveSlot, 5);
  const Control& slot = t.control("savegame", "savenums", 5);
  // The four green lines must run along the picked slot's edges: Line1 the top, Line2 the left,
  // Line3 the bottom and Line4 the right. For a slot at left 10 and width 50, R is 60.
  const int L = slot.left, T = slot.top, R = slot.left + slot.width, B = slot.top + slot.height;
  struct Edge {
    const char* line;
    int x1, y1, x2, y2;
  } edges[] = {{"Line1", L, T, R, T}, {"Line2", L, T, L, B}, {"Line3", L, B, R, B}, {"Line4", R, T, R, B}};
  for (const auto& e : edges) {
    const Control& line = t.control("savegame", e.line);
    EXPECT_TRUE(line.visible) << e.line;
    EXPECT_EQ(line.color, 0x00FF00u) << e.line;
    EXPECT_EQ(std::tie(line.x1, line.y1, line.x2, line.y2), std::tie(e.x1, e.y1, e.x2, e.y2)) << e.line;
  }

  // Answering No writes no file and keeps the screen open.
  t.answer({false});
  ASSERT_EQ(t.click("savegame", "save"), "");
  ASSERT_EQ(t.messages.records.size(), 1u);
  EXPECT_EQ(t.messages.records[0].text, "在这记录或覆盖这条记录，是吗？");
  EXPECT_TRUE(t.messages.records[0].yesNo);
  EXPECT_EQ(t.messages.records[0].title, "铸星记");
  EXPECT_FALSE(fs::exists(slotFilePath(t.dir, 5)));
  EXPECT_TRUE(t.visible("savegame"));

  t.answer({true});
  ASSERT_EQ(t.click("savegame", "save"), "");
  EXPECT_FALSE(t.visible("savegame"));
  EXPECT_TRUE(t.game.acceptsInput("main"));
  // readSaveLine returns the file's masked text, hence the masking on the expected side.
  EXPECT_EQ(readSaveLine(t.dir, 5), maskDigits(*composeSaveLine(t.state())));

  // Reopening shows slot 5 as a record, the frame hidden and the pick cleared again.
  ASSERT_EQ(t.click("main", "save1"), "");
  for (int i = 1; i <= SLOT_COUNT; ++i) EXPECT_EQ(t.slotPicture("savegame", i), Picture::record(i == 5));
  EXPECT_FALSE(t.control("savegame", "Line1").visible);
  EXPECT_EQ(t.state().saveSlot, 0);
}

// Saving over an existing record asks the same question as saving to an empty slot, and the file
// then holds the new money.
TEST(SaveScreen, SavingOverARecordAsksTheSameQuestion) {
  Playing t;
  t.click("main", "save1");
  t.click("savegame", "savenums", 1);
  t.answer({true});
  t.click("savegame", "save");
  t.state().money = 1234;
  t.click("main", "save1");
  EXPECT_EQ(t.slotPicture("savegame", 1), Picture::record(true));
  t.click("savegame", "savenums", 1);
  t.answer({true});
  t.click("savegame", "save");
  ASSERT_EQ(t.messages.records.size(), 2u);
  EXPECT_EQ(t.messages.records[0].text, t.messages.records[1].text);
  GameState back;
  ASSERT_TRUE(applySaveLine(*readSaveLine(t.dir, 1), back));
  EXPECT_EQ(back.money, 1234);
}

// `closes` tells whether the action should close the screen and give input back to the main
// window.
struct Way {
  const char* what;
  std::function<std::string(Playing&, const std::string& screen)> act;
  bool closes;
};

const Way SAVE_SCREEN_WAYS[] = {
    {"close mark", [](Playing& t, const std::string& s) { return t.click(s, "Image1"); }, true},
    {"cancel", [](Playing& t, const std::string& s) { return t.click(s, "Image2"); }, true},
    {"close box", [](Playing& t, const std::string& s) { return t.game.closeBox(s); }, true},
    {"right press on a slot",
     [](Playing& t, const std::string& s) { return t.press(s, "savenums", 2, 0, 0, MouseButton::Right); }, false},
};

TEST(SaveScreen, ClosesWithoutSaving) {
  for (const auto& w : SAVE_SCREEN_WAYS) {
    SCOPED_TRACE(w.what);
    Playing t;
    t.click("main", "save1");
    t.click("savegame", "savenums", 3);
    // A right press on a slot keeps the screen open; no way in this list writes a file or shows a
    // message.
    ASSERT_EQ(w.act(t, "savegame"), "");
    EXPECT_EQ(t.visible("savegame"), !w.closes);
    EXPECT_EQ(t.game.acceptsInput("main"), w.closes);
    EXPECT_TRUE(t.messages.records.empty());
    EXPECT_FALSE(fs::exists(slotFilePath(t.dir, 3)));
  }
}

// Slot 2 first gets another game's record. Then either a folder holding a file replaces the slot
// file, or the stamina gets a fifth digit. Either way the save must fail and keep the screen open
// with slot 2 still picked.
TEST(SaveScreen, FailedSaveSaysSoAndStaysOpen) {
  struct Case {
    const char* what;
    std::function<void(Playing&)> spoil;
  } cases[] = {
      {"a folder in place of the slot file",
       [](Playing& t) {
         fs::remove(slotFilePath(t.dir, 2));
         putFile(slotFilePath(t.dir, 2) / "kept", "");
       }},
      {"stamina beyond four digits", [](Playing& t) { t.state().stamina = 10000; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Playing t;
    saveOtherGame(t, 2, [](Game& g) { newGame(g, 7, "魔王寨", "旧档"); });
    c.spoil(t);
    const fs::path slot = slotFilePath(t.dir, 2);
    // Only the case that keeps a regular file has bytes to compare afterwards.
    const std::string before = fs::is_regular_file(slot) ? fileBytes(slot) : "";
    t.click("main", "save1");
    t.click("savegame", "savenums", 2);
    t.answer({true});
    t.click("savegame", "save");
    ASSERT_EQ(t.messages.records.size(), 2u);
    EXPECT_EQ(t.messages.records[1].text, "无法储存游戏进度！");
    EXPECT_FALSE(t.messages.records[1].yesNo);
    EXPECT_TRUE(t.visible("savegame"));
    EXPECT_TRUE(t.game.isModal("savegame"));
    EXPECT_EQ(t.state().saveSlot, 2);
    if (fs::is_directory(slot)) {
      EXPECT_TRUE(fs::exists(slot / "kept"));
    } else {
      EXPECT_EQ(fileBytes(slot), before);
    }
    // No temporary files may remain after a failed save.
    EXPECT_TRUE(slotTempFiles(t.dir).empty());
  }
}

// No leaves everything as it was. Yes hides the main window, makes the load screen modal and
// resets the stale loadSlot from 5 to 0.
TEST(LoadScreen, MainWindowQuestionGuardsTheLoadScreen) {
  Playing t;
  const GameState before = t.state();
  t.answer({false});
  ASSERT_EQ(t.click("main", "load1"), "");
  EXPECT_EQ(t.messages.records.at(0).text, "你确认要读取记录吗？没保存的数据将会丢失！");
  EXPECT_FALSE(t.visible("loadgame"));
  EXPECT_TRUE(t.game.acceptsInput("main"));
  EXPECT_EQ(t.state(), before);

  t.state().loadSlot = 5;
  t.openLoadFromMainWindow();
  EXPECT_FALSE(t.visible("main"));
  EXPECT_TRUE(t.visible("loadgame"));
  EXPECT_TRUE(t.game.isModal("loadgame"));
  EXPECT_EQ(t.state().loadSlot, 0);
}

// A 24-character name makes a line of 2155 characters: a record for the main
// window's load button only.
TEST(LoadScreen, LongLineIsARecordOnlyFromTheMainWindow) {
  // Slot 1 holds a short record and slot 3 the long one. Slot 3 counts as a record only on the
  // load screen opened by the main window's button, yet it loads when picked from the start
  // screen.
  Playing t;
  saveOtherGame(t, 1, [](Game& g) { newGame(g, 2, "方寸山", "短名"); });
  saveOtherGame(t, 3, [](Game& g) { newGame(g, 2, "方寸山", "一二三四五六七八九十一二三四五六七八九十一二三四"); });
  ASSERT_EQ(charCount(*readSaveLine(t.dir, 3)), 2155u);
  const bool heldFromMain[] = {true, false, true, false, false, false};
  const bool heldElsewhere[] = {true, false, false, false, false, false};

  t.click("main", "save1");
  for (int i = 1; i <= SLOT_COUNT; ++i) EXPECT_EQ(t.slotPicture("savegame", i), Picture::record(heldElsewhere[i - 1])) << i;
  t.click("savegame", "Image2");

  t.openLoadFromMainWindow();
  for (int i = 1; i <= SLOT_COUNT; ++i) EXPECT_EQ(t.slotPicture("loadgame", i), Picture::record(heldFromMain[i - 1])) << i;
  // Cancelling a load screen opened from the main window returns to the start screen.
  t.click("loadgame", "Image2");  // back to the start screen

  ASSERT_EQ(t.click("start", "Image3"), "");
  for (int i = 1; i <= SLOT_COUNT; ++i) EXPECT_EQ(t.slotPicture("loadgame", i), Picture::record(heldElsewhere[i - 1])) << i;
  // It loads all the same.
  t.click("loadgame", "savenums", 3);
  t.answer({true});
  t.click("loadgame", "load");
  EXPECT_EQ(t.state().playerName, "一二三四五六七八九十一二三四五六七八九十一二三四");
  EXPECT_TRUE(t.visible("main"));
}

TEST(LoadScreen, LoadShowsTheGameInTheMainWindow) {
  Playing t;
  saveOtherGame(t, 4, armedGame);
  // A second armed game gives the full state that was saved, for the comparisons below.
  GameState saved;
  {
    TestGame other;
    armedGame(other.game);
    saved = other.state();
  }
  // The title is not in the file, so it must survive the load.
  t.state().title = "辅佐王";
  const Picture pet = t.control("main", "playerpet").picture;

  t.openLoadFromMainWindow();
  t.click("loadgame", "savenums", 4);
  ASSERT_EQ(t.state().loadSlot, 4);
  // The expected state is the current state with only the saved fields taken from the armed game.
  GameState expected = t.state();
  copySavedFields(saved, expected);
  // No: nothing happens.
  t.answer({false});
  t.click("loadgame", "load");
  EXPECT_EQ(t.state().playerName, "阿砚");
  EXPECT_TRUE(t.visible("loadgame"));

  t.answer({true});
  ASSERT_EQ(t.click("loadgame", "load"), "");
  ASSERT_EQ(t.messages.records.size(), 2u);
  EXPECT_EQ(t.messages.records[1].text, "您确认要读取这条记录吗？");
  EXPECT_FALSE(t.visible("loadgame"));
  EXPECT_TRUE(t.visible("main"));
  EXPECT_FALSE(t.game.isModal("main"));
  EXPECT_TRUE(t.game.acceptsInput("main"));
  EXPECT_FALSE(t.visible("start"));

  // Stored fields from the slot, everything else as it was (what the main
  // window derives from them aside).
  GameState stored = t.state();
  // The derived fields are copied from expected, so this comparison covers only stored and
  // untouched fields; the derived ones are checked below.
  stored.attributes = expected.attributes;
  stored.workingFreePoints = expected.workingFreePoints;
  stored.stats = expected.stats;
  stored.shownStamina = expected.shownStamina;
  stored.race = expected.race;
  EXPECT_EQ(stored, expected);

  Screen& main = *t.game.screen("main");
  EXPECT_EQ(main.caption, "铸星记Offline - (东海一区[听潮阁] - 天兵9号[120])");
  EXPECT_EQ(t.control("main", "yx_name").text, "天兵9号");
  EXPECT_EQ(t.control("main", "yx_menpai").text, "天宫");
  EXPECT_EQ(t.control("main", "playerpic_j").picture, Picture::portrait(11));
  EXPECT_EQ(t.game.animationPath(), "datax/rwani/k5.lyr");
  EXPECT_EQ(t.control("main", "playermoney").text, "9999999999990000两");
  EXPECT_EQ(t.control("main", "yx_hl").text, "0/1465");
  EXPECT_EQ(t.control("main", "yx_tl").text, "1465/1465");
  EXPECT_EQ(t.control("main", "yx_rq").text, "9999");
  EXPECT_EQ(t.control("main", "yx_ql").text, "0");
  // Title and pet are not in the file.
  EXPECT_EQ(t.control("main", "playerch").text, "辅佐王");
  EXPECT_EQ(t.control("main", "playerpet").picture, pet);
  // Statistics of the loaded sect, bases and worn set.
  GameState recomputed = saved;
  recomputeStats(recomputed, "天宫");
  EXPECT_EQ(t.state().race, "仙");
  EXPECT_EQ(t.state().stats, recomputed.stats);
  EXPECT_EQ(t.state().attributes, recomputed.attributes);
  for (int j = 1; j <= EQUIPMENT_SLOTS; ++j) EXPECT_TRUE(t.control("main", "ongoods", j).visible) << j;
  // The worn weapon was made with gear(2, …), and its picture is item 2.
  EXPECT_EQ(t.control("main", "ongoods", 3).picture, Picture::item(2));
  // armedGame puts nothing in the bag, so bag slot 1 shows as empty.
  EXPECT_EQ(t.control("main", "playergoods", 1).picture, Picture::emptySlot());
}

// The old game's selection of bag slot 3 must be cleared by the load; otherwise "throw" would
// discard item 57 of the loaded game.
TEST(LoadScreen, SelectionOfTheReplacedGameCannotDiscardALoadedItem) {
  Playing t;
  t.state().inventory.set(3, makeBoughtItem(55));
  t.game.refresh();
  ASSERT_EQ(t.click("main", "playergoods", 3), "");
  ASSERT_EQ(t.state().selectedSlot, 3);
  saveOtherGame(t, 2, [](Game& g) {
    armedGame(g);
    g.state().inventory.set(3, makeBoughtItem(57));
  });

  t.openLoadFromMainWindow();
  t.click("loadgame", "savenums", 2);
  t.answer({true});
  ASSERT_EQ(t.click("loadgame", "load"), "");
  EXPECT_EQ(t.state().selectedSlot, 0);
  EXPECT_FALSE(t.control("main", "Line1").visible);
  t.click("main", "throw");
  EXPECT_EQ(*t.state().inventory.at(3), makeBoughtItem(57));
}

// From the start screen there is no main window until a load succeeds; the load creates it, shows
// it and leaves it non-modal.
TEST(LoadScreen, ContinueFromTheStartScreenCreatesTheMainWindow) {
  TestGame t;
  saveOtherGame(t, 2, [](Game& g) { newGame(g, 5, "盘丝洞", "狐狸"); });
  t.game.start();
  ASSERT_EQ(t.click("start", "Image3"), "");
  EXPECT_FALSE(t.game.screen("start")->visible);
  EXPECT_TRUE(t.game.isModal("loadgame"));
  EXPECT_EQ(t.game.screen("main"), nullptr);
  EXPECT_EQ(t.control("loadgame", "savenums", 2).picture, Picture::record(true));
  t.click("loadgame", "savenums", 2);
  t.answers.push(true);
  ASSERT_EQ(t.click("loadgame", "load"), "");
  ASSERT_NE(t.game.screen("main"), nullptr);
  EXPECT_TRUE(t.game.screen("main")->visible);
  EXPECT_FALSE(t.game.isModal("main"));
  EXPECT_TRUE(t.game.acceptsInput("main"));
  EXPECT_FALSE(t.game.screen("loadgame")->visible);
  EXPECT_EQ(t.state().playerName, "狐狸");
  EXPECT_EQ(t.control("main", "playerpic_j").picture, Picture::portrait(5));
  EXPECT_EQ(t.game.animationPath(), "datax/rwani/e0.lyr");
  EXPECT_EQ(t.control("main", "yx_ql").text, "890");
}

// Clicking load with nothing picked keeps the load screen open.
const Way LOAD_SCREEN_WAYS[] = {
    {"close mark", [](Playing& t, const std::string& s) { return t.click(s, "Image1"); }, true},
    {"cancel", [](Playing& t, const std::string& s) { return t.click(s, "Image2"); }, true},
    {"close box", [](Playing& t, const std::string& s) { return t.game.closeBox(s); }, true},
    {"click on load with nothing picked", [](Playing& t, const std::string& s) { return t.click(s, "load"); }, false},
};

// Closing a load screen opened from the main window shows the start screen as modal, keeps main
// hidden and changes nothing.
TEST(LoadScreen, ClosingLeadsToTheStartScreen) {
  for (const auto& w : LOAD_SCREEN_WAYS) {
    SCOPED_TRACE(w.what);
    Playing t;
    saveOtherGame(t, 1, [](Game& g) { newGame(g, 3, "化生寺", "书生"); });
    t.openLoadFromMainWindow();
    const GameState before = t.state();
    ASSERT_EQ(w.act(t, "loadgame"), "");
    EXPECT_EQ(t.visible("loadgame"), !w.closes);
    EXPECT_EQ(t.visible("start"), w.closes);
    EXPECT_EQ(t.game.isModal("start"), w.closes);
    EXPECT_FALSE(t.visible("main"));
    EXPECT_TRUE(t.messages.records.empty());
    EXPECT_EQ(t.state(), before);
  }
}

// Slot 6 has no file; beside it lies what a game killed while saving left:
// a whole record under a temporary name. It is no record of slot 6, and
// the rubbish beside slot 1's file does not spoil slot 1.
TEST(LoadScreen, SlotWithoutFileEndsInTheMessage) {
  Playing t;
  saveOtherGame(t, 1, [](Game& g) { newGame(g, 3, "化生寺", "书生"); });
  // A full copy of slot 1's record under a temporary name that starts with "6.sav" must not count
  // as a record for slot 6.
  fs::copy_file(slotFilePath(t.dir, 1), t.dir / "datax" / "6.sav.31337-5ca1ab1e0001.tmp");
  // A one-character temporary file beside slot 1 must not change how slot 1 shows.
  putFile(t.dir / "datax" / "1.sav.31338-5ca1ab1e0002.tmp", "+");
  t.click("main", "save1");
  EXPECT_EQ(t.slotPicture("savegame", 1), Picture::record(true));
  EXPECT_EQ(t.slotPicture("savegame", 6), Picture::record(false));
  t.click("savegame", "Image2");
  t.openLoadFromMainWindow();
  // A slot without a record can still be picked; only the load then fails with the missing-file
  // message.
  t.click("loadgame", "savenums", 6);
  EXPECT_EQ(t.slotPicture("loadgame", 1), Picture::record(true));
  EXPECT_EQ(t.slotPicture("loadgame", 6), Picture::record(false));
  const GameState before = t.state();
  t.answer({true});
  t.click("loadgame", "load");
  ASSERT_EQ(t.messages.records.size(), 2u);
  EXPECT_EQ(t.messages.records[1].text, "该文件不存在！请不要随意更改文件！");
  EXPECT_FALSE(t.messages.records[1].yesNo);
  EXPECT_EQ(t.state(), before);
  EXPECT_EQ(t.state().loadSlot, 6);
  EXPECT_TRUE(t.game.isModal("loadgame"));
}

}  // namespace
}  // namespace zxj::testing
