// The replay driver's protocol: what it prints for each kind of line, and
// that a refused line changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "Replay.h"
#include "items/ItemCode.h"
#include "state/Text.h"

namespace zxj::replay {
namespace {

// Each test gets its own driver on a folder of its own in the system temp directory. SetUp builds
// both and TearDown removes them, so no test sees files that another one saved.
struct Driver : ::testing::Test {
  // The driver's data folder. The first test shows that the driver creates datax/rwani inside it.
  std::filesystem::path dir;
  // The driver is owned here so that TearDown can destroy it before deleting its folder, and so
  // that tests can swap in a fresh one.
  std::unique_ptr<Replay> r;

  void SetUp() override {
    // The generator is static, so every fixture instance shares one sequence. Two tests in the
    // same process therefore draw different numbers and get different folders.
    static std::mt19937_64 gen{std::random_device{}()};
    // Uniqueness rests only on a 64-bit random suffix. Nothing checks whether the folder already
    // exists.
    dir = std::filesystem::temp_directory_path() / ("zxj-replay-" + std::to_string(gen()));
    // The driver sets up its folder when it is constructed, before any line is fed.
    r = std::make_unique<Replay>(dir);
  }
  void TearDown() override {
    // The driver is destroyed first, and only then is its folder deleted.
    r.reset();
    std::error_code ec;
    // The error_code overload makes a failed removal leave the folder behind quietly instead of
    // throwing out of TearDown.
    std::filesystem::remove_all(dir, ec);
  }
  // Feeds one line and expects exactly one output object.
  Json one(const std::string& line) {
    // feed returns one string per printed line. A line that is taken silently returns an empty
    // vector.
    auto out = r->feed(line);
    // EXPECT rather than ASSERT lets the test go on after a count mismatch. The offending line is
    // streamed with the failure.
    EXPECT_EQ(out.size(), 1u) << line;
    // With no output this returns a null Json, so later comparisons fail cleanly instead of
    // reading front() of an empty vector.
    return out.empty() ? Json() : Json::parse(out.front());
  }
  // A dump line always yields exactly one object, so it goes through one().
  Json dump() { return one(R"({"op":"dump"})"); }
  // The main window shown, as after a new game, with lucky work's numbers.
  void mainWindow() {
    // Sets the state directly instead of playing through the start and name screens. Lucky work
    // starts from these numbers: vitality 200 falls to 180 and money 2000 falls to 1800.
    Game& g = r->game();
    g.state().characterShown = true;
    g.state().money = 2000;
    g.state().vitality = 200;
    g.state().stamina = 200;
    // The main screen is ensured first, then start is hidden, then main is shown. This mirrors the
    // step from the start screen into the game.
    g.ensure(ScreenId::Main);
    g.hide(ScreenId::Start);
    g.show(ScreenId::Main, false);
  }
};

TEST_F(Driver, StartsOnTheStartScreenWithItsDataFolder) {
  // The driver creates this folder on construction, before any line is fed.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "datax" / "rwani"));
  Json d = dump();
  EXPECT_EQ(d["screens"]["start"]["visible"], true);
  EXPECT_EQ(d["screens"]["start"]["active"], true);
  // These sizes fix the dump's shape: 24 bag slots, 40 titles, 14 shop prices and 5 attribute
  // displays. Resizing any of them in the state changes what scripts see.
  EXPECT_EQ(d["state"]["saveSlot"], 0);
  EXPECT_EQ(d["state"]["inventory"].size(), 24u);
  EXPECT_EQ(d["state"]["titles"].size(), 40u);
  EXPECT_EQ(d["state"]["shopPrices"].size(), 14u);
  EXPECT_EQ(d["state"]["display"]["attr"].size(), 5u);
  EXPECT_EQ(d["messages"], Json::array());
  // One line per dump, keys in the documented order.
  auto out = r->feed(R"({"op":"dump"})");
  ASSERT_EQ(out.size(), 1u);
  // The driver's output is line-based, so a dump must never contain a raw newline.
  EXPECT_EQ(out[0].find('\n'), std::string::npos);
  // rfind with position 0 is a starts-with test. The dump must open with state, and state must
  // open with gender.
  EXPECT_EQ(out[0].rfind(R"({"state":{"gender":)", 0), 0u);
}

// Every line here is refused with one error, and the game is as before.
TEST_F(Driver, RefusedLinesPrintOneErrorAndChangeNothing) {
  // The main window is shown so that each event below is well formed apart from the one flaw it
  // carries.
  mainWindow();
  // The lines cover text that is not JSON, a non-object, a missing or non-string op, and an
  // unknown op. They also cover missing or bad event fields, a fractional index, an unknown
  // control, slot 25 (past the 24 slots), and screens that are hidden or not open. Then come type
  // and select on a control that refuses them, draws outside [0,1) or not numbers, a bad answer, a
  // negative seed, an unknown timer, a zero count, a close on an unopened screen, and bad key
  // lines.
  const char* lines[] = {
      "not json",
      "[1,2]",
      "{}",
      R"({"op":5})",
      R"({"op":"fly"})",
      R"({"op":"event","control":"shop","kind":"click"})",
      R"({"op":"event","screen":"main","control":"shop"})",
      R"({"op":"event","screen":"main","control":"shop","kind":"wiggle"})",
      R"({"op":"event","screen":"main","control":"shop","kind":"click","button":"thumb"})",
      R"({"op":"event","screen":"main","control":"shop","kind":"click","x":"a"})",
      R"({"op":"event","screen":"main","control":"playergoods","index":1.5,"kind":"click"})",
      R"({"op":"event","screen":"main","control":"nosuch","kind":"click"})",
      R"({"op":"event","screen":"main","control":"playergoods","index":25,"kind":"click"})",
      R"({"op":"event","screen":"start","control":"Image2","kind":"click"})",
      R"({"op":"event","screen":"dagong","control":"Command1","kind":"click"})",
      R"({"op":"type","screen":"main","control":"yx_name","text":"x"})",
      R"({"op":"select","screen":"main","control":"yx_name"})",
      R"({"op":"draws","queue":[0.5,1.0]})",
      R"({"op":"draws","queue":[-0.1]})",
      R"({"op":"draws","queue":["0.5"]})",
      R"({"op":"draws","queue":0.5})",
      R"({"op":"answers","queue":["yes","maybe"]})",
      R"({"op":"seed","value":-1})",
      R"({"op":"tick","timer":"clock"})",
      R"({"op":"tick","timer":"rqtime","count":0})",
      R"({"op":"close","screen":"dagong"})",
      R"({"op":"key","screen":"main","key":"Pause"})",
      R"({"op":"key","screen":"main"})",
      R"({"op":"key","screen":"main","key":"Tab","kind":"click"})",
      R"({"op":"key","screen":"start","key":"Return"})",
  };
  // One dump before and one after show that the refused lines left no trace.
  const Json before = dump();
  for (const char* line : lines) {
    // Through one(), each refusal must also be exactly one printed line.
    Json out = one(line);
    EXPECT_TRUE(out.contains("error")) << line << " → " << out.dump();
    EXPECT_TRUE(out["error"].is_string() && !out["error"].get<std::string>().empty()) << line;
  }
  // The whole dump must match: state, screens and messages alike.
  EXPECT_EQ(dump(), before);
  // The draws line [0.5,1.0] has a valid first value. An empty queue here shows that a queue line
  // is taken whole or not at all.
  EXPECT_EQ(r->pendingDraws(), 0u);
  EXPECT_EQ(r->pendingAnswers(), 0u);
  // A refused line never ends the game.
  EXPECT_FALSE(r->ended());
}

// Dumps show each screen's focus once a key has been taken, never before:
// scripts that play by mouse print what they always printed.
TEST_F(Driver, DumpsShowTheFocusOnceAKeyIsTaken) {
  mainWindow();
  // Before any key is taken, dumps carry no focus field.
  EXPECT_FALSE(dump()["screens"]["main"].contains("focus"));
  // A key sent to the hidden start screen is refused and does not count as taking a key.
  EXPECT_TRUE(one(R"({"op":"key","screen":"start","key":"Tab"})").contains("error"));
  EXPECT_FALSE(dump()["screens"]["main"].contains("focus"));
  // Accepted key lines print nothing. Tab is sent as a press followed by a release.
  EXPECT_TRUE(r->feed(R"({"op":"key","screen":"main","key":"Tab","kind":"press"})").empty());
  EXPECT_TRUE(r->feed(R"({"op":"key","screen":"main","key":"Tab","kind":"release"})").empty());
  const Json d = dump();
  // Once one key is taken, focus appears on every screen, including start, which received no key.
  EXPECT_EQ(d["screens"]["main"]["focus"], "playch");
  EXPECT_EQ(d["screens"]["start"]["focus"], "Image2");
}

// While a modal screen is up, the windows behind it take no input at all,
// their close boxes included.
TEST_F(Driver, WindowsBehindAModalScreenRefuseEverything) {
  mainWindow();
  // Clicking dagongs opens lucky work as a modal screen. The lucky-work test shows modal true for
  // it.
  ASSERT_TRUE(r->feed(R"({"op":"event","screen":"main","control":"dagongs","kind":"click"})").empty());
  // The lines include main's close box and a right press on its background. On the lucky-work
  // screen itself, that right press would close it.
  const char* lines[] = {
      R"({"op":"close","screen":"main"})",
      R"({"op":"event","screen":"main","control":"shop","kind":"click"})",
      R"({"op":"event","screen":"main","control":"background","kind":"press","button":"right"})",
  };
  const Json before = dump();
  for (const char* line : lines) {
    Json out = one(line);
    EXPECT_TRUE(out.contains("error")) << line << " → " << out.dump();
    EXPECT_TRUE(out["error"].is_string() && !out["error"].get<std::string>().empty()) << line;
  }
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(r->pendingDraws(), 0u);
  EXPECT_EQ(r->pendingAnswers(), 0u);
  EXPECT_FALSE(r->ended());
}

TEST_F(Driver, BlankLinesAreSkippedAndTakenLinesPrintNothing) {
  EXPECT_TRUE(r->feed("").empty());
  // A line of only spaces and a carriage return counts as blank.
  EXPECT_TRUE(r->feed("   \r").empty());
  EXPECT_TRUE(r->feed(R"({"op":"draws","queue":[0.1,0.2]})").empty());
  EXPECT_TRUE(r->feed(R"({"op":"answers","queue":["yes","no"]})").empty());
  EXPECT_TRUE(r->feed(R"({"op":"seed","value":7})").empty());
  // A tick is taken even before the main window is shown.
  EXPECT_TRUE(r->feed(R"({"op":"tick","timer":"rqtime","count":3})").empty());
  // Nothing has asked for a draw or an answer yet, so both queues keep their two entries each.
  EXPECT_EQ(r->pendingDraws(), 2u);
  EXPECT_EQ(r->pendingAnswers(), 2u);
}

TEST_F(Driver, AQuestionWithoutAnAnswerIsRefusedUntilOneIsQueued) {
  mainWindow();
  // The exit control asks a yes/no question. With no answer queued, the click is refused and the
  // error quotes the question.
  Json out = one(R"({"op":"event","screen":"main","control":"exit","kind":"click"})");
  ASSERT_TRUE(out.contains("error"));
  EXPECT_NE(out["error"].get<std::string>().find("真的要退出游戏吗？"), std::string::npos);
  // The refused question leaves no message record behind.
  EXPECT_EQ(dump()["messages"], Json::array());

  // Answers are used in queue order: "no" goes to the next question and "yes" is kept for the one
  // after.
  EXPECT_TRUE(r->feed(R"({"op":"answers","queue":["no","yes"]})").empty());
  // Answered "no", the exit is cancelled and the click prints nothing.
  EXPECT_TRUE(r->feed(R"({"op":"event","screen":"main","control":"exit","kind":"click"})").empty());
  Json d = dump();
  ASSERT_EQ(d["messages"].size(), 1u);
  // Each asked question is recorded with its text, title, button set and the answer it got.
  EXPECT_EQ(d["messages"][0],
            (Json{{"text", "真的要退出游戏吗？"}, {"title", "铸星记"}, {"buttons", "yesno"}, {"answer", "no"}}));
  // A dump clears the message log, so each message shows up in exactly one dump.
  EXPECT_EQ(dump()["messages"], Json::array());  // cleared by the dump

  // The second click uses the queued "yes" and the game ends, printing exited instead of nothing.
  EXPECT_EQ(one(R"({"op":"event","screen":"main","control":"exit","kind":"click"})"), (Json{{"exited", true}}));
  EXPECT_TRUE(r->ended());
  // After the game ends, every line prints nothing, dumps and unparseable text included.
  EXPECT_TRUE(r->feed(R"({"op":"dump"})").empty());
  EXPECT_TRUE(r->feed("garbage").empty());
}

// The save question without an answer: taken as No, so no file is written,
// and the driver reports the line as refused.
TEST_F(Driver, AnUnansweredSaveQuestionWritesNothing) {
  mainWindow();
  // save1 opens the save screen, and index 2 selects the third slot.
  for (const char* line : {R"({"op":"event","screen":"main","control":"save1","kind":"click"})",
                           R"({"op":"event","screen":"savegame","control":"savenums","index":2,"kind":"click"})"})
    ASSERT_TRUE(r->feed(line).empty()) << line;
  const Json before = dump();
  // Saving asks whether to write or overwrite the slot. With no answer queued, this is treated as
  // No and the line is refused.
  Json out = one(R"({"op":"event","screen":"savegame","control":"save","kind":"click"})");
  ASSERT_TRUE(out.contains("error"));
  EXPECT_NE(out["error"].get<std::string>().find("在这记录或覆盖这条记录，是吗？"), std::string::npos);
  // Slot index 2 would be written as datax/2.sav.
  EXPECT_FALSE(std::filesystem::exists(dir / "datax" / "2.sav"));
  EXPECT_EQ(dump(), before);
}

// A question left for later waits as in the real windows: inputs to the
// windows are refused, ticks run, and `answer` decides it.
TEST_F(Driver, AQuestionLeftForLaterWaitsForItsAnswer) {
  // Clicking Image2, typing a name into come's Text1 and clicking enter reaches the main window.
  // The queued "later" then leaves the save question open.
  for (const char* line : {R"({"op":"event","screen":"start","control":"Image2","kind":"click"})",
                           R"({"op":"type","screen":"come","control":"Text1","text":"星河"})",
                           R"({"op":"event","screen":"come","control":"enter","kind":"click"})",
                           R"({"op":"event","screen":"main","control":"save1","kind":"click"})",
                           R"({"op":"event","screen":"savegame","control":"savenums","index":2,"kind":"click"})",
                           R"({"op":"answers","queue":["later"]})",
                           R"({"op":"event","screen":"savegame","control":"save","kind":"click"})"})
    ASSERT_TRUE(r->feed(line).empty()) << line;
  // An open question has no message record until it is answered.
  EXPECT_EQ(dump()["messages"], Json::array());  // nothing answered yet
  const Json waiting = dump();
  // While the question is open, input to its screen is refused with a fixed text, close box
  // included.
  EXPECT_EQ(one(R"({"op":"event","screen":"savegame","control":"Image1","kind":"click"})"),
            (Json{{"error", "a message box is open"}}));
  EXPECT_EQ(one(R"({"op":"close","screen":"savegame"})"), (Json{{"error", "a message box is open"}}));
  EXPECT_EQ(dump(), waiting);
  // Three seconds pass while the question waits; the save holds them.
  EXPECT_TRUE(r->feed(R"({"op":"tick","timer":"rqtime"})").empty());
  EXPECT_EQ(dump()["state"]["stamina"], 201);
  // Nothing is written before the answer arrives.
  EXPECT_FALSE(std::filesystem::exists(dir / "datax" / "2.sav"));
  // Answering yes writes the slot file and closes the save screen.
  EXPECT_TRUE(r->feed(R"({"op":"answer","value":"yes"})").empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "datax" / "2.sav"));
  Json d = dump();
  EXPECT_EQ(d["screens"]["savegame"]["visible"], false);
  ASSERT_EQ(d["messages"].size(), 1u);
  EXPECT_EQ(d["messages"][0]["answer"], "yes");
  // With nothing waiting, an answer is refused; a bad one too.
  EXPECT_EQ(one(R"({"op":"answer","value":"yes"})"), (Json{{"error", "no question is waiting for an answer"}}));
  EXPECT_EQ(one(R"({"op":"answer","value":"maybe"})"), (Json{{"error", R"(an answer is "yes" or "no")"}}));
  EXPECT_EQ(one(R"({"op":"answer"})"), (Json{{"error", R"(missing field "value")"}}));
}

// On the start screen, Image4 ends the game at once.
TEST_F(Driver, QuitOnTheStartScreenEndsTheGame) {
  EXPECT_EQ(one(R"({"op":"event","screen":"start","control":"Image4","kind":"click"})"), (Json{{"exited", true}}));
  EXPECT_TRUE(r->ended());
}

// Unlike the exit control, main's close box ends the game without asking anything.
TEST_F(Driver, TheMainWindowsCloseBoxEndsTheGameWithoutAQuestion) {
  mainWindow();
  EXPECT_EQ(one(R"({"op":"close","screen":"main"})"), (Json{{"exited", true}}));
}

TEST_F(Driver, LuckyWorkPlaysFromScriptedDrawsAndDumpsItsControls) {
  mainWindow();
  EXPECT_TRUE(r->feed(R"({"op":"event","screen":"main","control":"dagongs","kind":"click"})").empty());
  // Command1 starts the lucky-work run. That costs 20 vitality, 200 to 180, and starts the jisi
  // timer.
  EXPECT_TRUE(r->feed(R"({"op":"event","screen":"dagong","control":"Command1","kind":"click"})").empty());
  Json d = dump();
  const Json& lucky = d["screens"]["dagong"];
  EXPECT_EQ(lucky["modal"], true);
  EXPECT_EQ(lucky["timers"]["jisi"], true);
  EXPECT_EQ(lucky["controls"]["Command1"]["text"], "停止");
  EXPECT_EQ(lucky["controls"]["Command1"]["picture"], "btn:停止");
  EXPECT_EQ(lucky["controls"]["light(4)"]["color"], "#FF0000");
  EXPECT_EQ(lucky["controls"]["light(6)"]["color"], "#C0C0FF");
  EXPECT_EQ(lucky["controls"]["Label1"]["color"], "#FFFF00");
  EXPECT_EQ(lucky["controls"]["Image1"]["picture"], "close");
  EXPECT_EQ(d["screens"]["main"]["active"], false);
  // This assert checks the 20-point start cost: 200 minus 20 is 180.
  EXPECT_EQ(d["state"]["vitality"], 180);

  // The light follows the draws; a refused event on the main window below
  // draws nothing.
  EXPECT_TRUE(r->feed(R"({"op":"draws","queue":[0.4,0.75,0.7]})").empty());
  EXPECT_TRUE(r->feed(R"({"op":"tick","timer":"jisi"})").empty());
  // A refused event is checked before anything is drawn, so it uses up none of the queued values.
  EXPECT_TRUE(one(R"({"op":"event","screen":"main","control":"dagongs","kind":"click"})").contains("error"));
  d = dump();
  EXPECT_EQ(d["screens"]["dagong"]["controls"]["light(3)"]["visible"], true);
  EXPECT_EQ(d["screens"]["dagong"]["controls"]["light(1)"]["visible"], false);

  // Stop: activity 5, luck 7 cuts a tenth; money prints as a whole number.
  EXPECT_TRUE(r->feed(R"({"op":"event","screen":"dagong","control":"Command1","kind":"click"})").empty());
  d = dump();
  // Money held as a whole value dumps as "1800", not "1800.0".
  EXPECT_EQ(d["state"]["money"].dump(), "1800");
  // The money display shows ten thousand times the money: 1800 shows as 18000000.
  EXPECT_EQ(d["state"]["display"]["playermoney"], "18000000两");
  EXPECT_EQ(d["screens"]["dagong"]["controls"]["Label1"]["text"], "刷车迟副本，居然挂了！损失10%金钱！");
  EXPECT_EQ(d["screens"]["dagong"]["controls"]["light(5)"]["visible"], true);

  // Right press on the background closes it and gives the main window back.
  EXPECT_TRUE(
      r->feed(R"({"op":"event","screen":"dagong","control":"background","kind":"press","button":"right","x":50})")
          .empty());
  d = dump();
  EXPECT_EQ(d["screens"]["dagong"]["visible"], false);
  EXPECT_EQ(d["screens"]["main"]["active"], true);
}

// A dblclick where a double-click has no use of its own is the second
// press, and the release after it the click; "middle" is a button.
TEST_F(Driver, ADoubleClickOnABuyButtonBuysAtItsRelease) {
  mainWindow();
  const char* lines[] = {
      R"({"op":"event","screen":"main","control":"shop","kind":"click"})",
      R"({"op":"event","screen":"shops","control":"shopgoods","index":12,"kind":"click"})",
      R"({"op":"event","screen":"shops","control":"buygoods","kind":"click"})",
      R"({"op":"event","screen":"shops","control":"buygoods","kind":"dblclick"})",
  };
  // Opening the shop, picking index 12 and clicking buy costs 1, so 2000 becomes 1999. The
  // dblclick only acts as a second press.
  for (const char* line : lines) ASSERT_TRUE(r->feed(line).empty()) << line;
  EXPECT_EQ(dump()["state"]["money"], 1999);
  // The release after the dblclick completes a second click and buys again, bringing money to
  // 1998.
  ASSERT_TRUE(r->feed(R"({"op":"event","screen":"shops","control":"buygoods","kind":"release"})").empty());
  EXPECT_EQ(dump()["state"]["money"], 1998);

  // Places the bought item made from code 55 straight into slot 24. refresh() then updates the
  // controls from the state.
  r->game().state().inventory.set(24, makeBoughtItem(55));
  r->game().refresh();
  // A middle press on the slot opens the detail panel, backpic, which names the item.
  ASSERT_TRUE(
      r->feed(R"({"op":"event","screen":"shops","control":"playergoods","index":24,"kind":"press","button":"middle"})")
          .empty());
  Json d = dump();
  EXPECT_EQ(d["screens"]["shops"]["controls"]["backpic"]["visible"], true);
  EXPECT_EQ(d["screens"]["shops"]["controls"]["sxshow(0)"]["text"], "神秘石");
}

TEST_F(Driver, ControlsDumpTheFieldsOfTheirKind) {
  mainWindow();
  // Money is not limited to whole numbers: 2.5 dumps as 2.5.
  r->game().state().money = 2.5;
  Json d = dump();
  EXPECT_EQ(d["state"]["money"], 2.5);
  const Json& main = d["screens"]["main"]["controls"];
  const Json& line = main["Line1"];
  // Each control kind has its own field set. A line has endpoints and visibility but no left or
  // top.
  EXPECT_EQ(line["kind"], "line");
  for (const char* k : {"x1", "y1", "x2", "y2", "visible"}) EXPECT_TRUE(line.contains(k)) << k;
  EXPECT_FALSE(line.contains("left"));
  const Json& slot = main["playergoods(1)"];
  EXPECT_EQ(slot["kind"], "picture");
  for (const char* k : {"picture", "visible", "left", "top", "width", "height"}) EXPECT_TRUE(slot.contains(k)) << k;
  // Bag slot 1 sits at left 510, top 4290. These are the raw layout numbers, not scaled.
  EXPECT_EQ(slot["left"], 510);
  EXPECT_EQ(slot["top"], 4290);
  const Json& label = main["yx_hl"];
  EXPECT_TRUE(label.contains("text"));
  EXPECT_TRUE(label["color"].is_string());
}

TEST_F(Driver, SeedMakesTheDrawsAfterTheQueueRepeatable) {
  auto lightAfterTicks = [&](int seed) {
    // TearDown and SetUp give each run a new driver on a new folder, so runs share no state.
    TearDown();  // a fresh driver for each run
    SetUp();
    mainWindow();
    // With no draws queued, every draw comes from the generator seeded here.
    r->feed(R"({"op":"seed","value":)" + std::to_string(seed) + "}");
    r->feed(R"({"op":"event","screen":"main","control":"dagongs","kind":"click"})");
    r->feed(R"({"op":"event","screen":"dagong","control":"Command1","kind":"click"})");
    std::string lit;
    // Over 20 ticks, the number of each visible light is appended after every tick.
    for (int t = 0; t < 20; ++t) {
      r->feed(R"({"op":"tick","timer":"jisi"})");
      Json d = dump();
      for (int i = 1; i <= 6; ++i)
        if (d["screens"]["dagong"]["controls"]["light(" + std::to_string(i) + ")"]["visible"] == true)
          lit += std::to_string(i);
    }
    return lit;
  };
  const std::string a = lightAfterTicks(5), b = lightAfterTicks(5), c = lightAfterTicks(6);
  // One light is lit after every tick, which gives 20 digits.
  EXPECT_EQ(a.size(), 20u);
  EXPECT_EQ(a, b);
  // A different seed changes the sequence, at least for these two seeds.
  EXPECT_NE(a, c);
}

// Thousands of random inputs on whatever screen takes input: every output
// is one JSON object, the game never breaks, and the bag and worn items
// always hold whole item texts.
TEST_F(Driver, RandomPlayKeepsTheGameWhole) {
  // A fixed seed makes the walk, and so any failure, repeat on every run.
  std::mt19937 gen(20240611);
  // Returns a value in [0, n) by taking the remainder of the raw draw.
  auto chance = [&](std::size_t n) { return static_cast<std::size_t>(gen() % n); };
  // click appears three times, so half of the pointer events are clicks.
  const char* kinds[] = {"click", "click", "click", "dblclick", "press", "release"};
  const char* timers[] = {"rqtime", "point_1", "point_2", "jisi"};
  std::set<std::string> visited;
  for (int step = 0; step < 5000; ++step) {
    // A new driver on the same folder plays on with the saves already written.
    if (r->ended()) r = std::make_unique<Replay>(dir);  // the game is started again
    Game& g = r->game();
    // Every item still has its text: no rule made numbers its fields cannot hold.
    for (const auto& item : g.state().inventory) ASSERT_TRUE(bagSlotText(item).has_value()) << "step " << step;
    for (const auto& item : g.state().equipment) ASSERT_TRUE(wornSlotText(item).has_value()) << "step " << step;
    // Money must never go negative, whatever the walk does.
    ASSERT_GE(g.state().money, 0) << "step " << step;
    // Every 100 steps, a dump is checked to parse as an object. The event outputs below never
    // include dumps.
    if (step % 100 == 0) {
      auto out = r->feed(R"({"op":"dump"})");
      ASSERT_EQ(out.size(), 1u);
      ASSERT_TRUE(nlohmann::json::parse(out.front(), nullptr, false).is_object());
    }

    std::vector<std::string> active;
    // Screens behind a modal screen do not accept input, so only the screens that can be played
    // are picked.
    for (const std::string& n : g.existingScreens())
      if (g.acceptsInput(n)) active.push_back(n);
    ASSERT_FALSE(active.empty()) << "step " << step << ": no screen takes input";
    const std::string screen = active[chance(active.size())];
    visited.insert(screen);
    const Screen& sc = *g.screen(screen);
    // The nullptr entry stands for the background, which makes it as likely as any one visible
    // control.
    std::vector<const Control*> shown{nullptr}, buttons;  // nullptr: the background
    for (const Control& c : sc.controls) {
      if (!c.visible) continue;
      shown.push_back(&c);
      if (c.picture.kind == PictureKind::Button) buttons.push_back(&c);
      // A name typed now and then lets the walk get past character creation.
      if (c.kind == ControlKind::TextBox && c.text.empty() && chance(2))
        r->feed(Json{{"op", "type"}, {"screen", screen}, {"control", c.name}, {"text", "名" + std::to_string(step)}}
                    .dump());
    }
    // Half the time a button, so the walk opens the other screens.
    const Control* c = !buttons.empty() && chance(2) ? buttons[chance(buttons.size())] : shown[chance(shown.size())];
    Json op{{"op", "event"}, {"screen", screen}, {"control", c ? c->name : BACKGROUND}};
    // Array members carry their index. A negative index marks a plain control.
    if (c && c->index >= 0) op["index"] = c->index;
    // Each of three cases comes up 1 time in 20: a tick of 1 to 5, typing into a text box, and
    // selecting a list row. Everything else is a pointer event.
    const std::size_t what = chance(20);
    if (what == 0) {
      op = Json{{"op", "tick"}, {"timer", timers[chance(4)]}, {"count", 1 + chance(5)}};
    } else if (what == 1 && c && c->kind == ControlKind::TextBox) {
      op["op"] = "type";
      op["text"] = (chance(3) ? "名" : " ") + std::to_string(step);
    } else if (what == 2 && c && c->kind == ControlKind::ListBox) {
      op["op"] = "select";
      // An empty list gets row -1, to exercise that refusal.
      op["row"] = c->rows.empty() ? -1 : static_cast<int>(chance(c->rows.size()));
    } else {
      op["kind"] = kinds[chance(6)];
      // One event in 8 uses the right button. The coordinates fall within 0 to 599.
      if (chance(8) == 0) op["button"] = "right";
      op["x"] = chance(600);
      op["y"] = chance(600);
    }
    // Each input gets a fresh answer: "no" 7 times in 8, which keeps exits and overwrites rare.
    r->feed(Json{{"op", "answers"}, {"queue", {chance(8) ? "no" : "yes"}}}.dump());
    // Two draws in [0, 0.999] are queued for each input, well inside the accepted range.
    r->feed(Json{{"op", "draws"}, {"queue", {chance(1000) / 1000.0, chance(1000) / 1000.0}}}.dump());
    // Apart from dumps, the driver prints only errors or an exit. Any other object fails the walk.
    for (const std::string& out : r->feed(op.dump())) {
      Json o = Json::parse(out, nullptr, false);
      ASSERT_TRUE(o.is_object()) << out;
      ASSERT_TRUE(o.contains("error") || o.contains("exited")) << out;
    }
  }
  // The walk reached the game proper, not just the start screen.
  std::string seen;
  for (const auto& v : visited) seen += v + " ";
  std::cout << "screens played: " << seen << "\n";
  // The walk must reach all six of these screens, not stay on the start screen.
  for (const char* s : {"start", "come", "main", "shops", "hecheng", "dagong"}) EXPECT_TRUE(visited.count(s)) << seen;
}

}  // namespace
}  // namespace zxj::replay
