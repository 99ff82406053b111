// Free points: add, remove, hold, commit, and the refusals while worn.
#include "ShellSupport.h"
#include "character/Points.h"
#include "screens/Colours.h"
#include "screens/MainTexts.h"
#include "screens/MainScreen.h"

namespace zxj::testing {
namespace {

// playergoods/point buttons use 1-based attribute indexes while attributeLabel takes 0-based ones,
// hence k - 1. free() reads the shown free-point count and running() reports whether a named hold
// timer is active.
class CharacterPoints : public ::testing::Test {
 protected:
  void SetUp() override { newGame(t, 3, 1); }  // 逍遥生, 大唐官府, all 165
  std::string label(int k) { return text(t, "main", attributeLabel(k - 1)); }
  Colour colour(int k) { return t.control("main", attributeLabel(k - 1)).color; }
  std::string free() { return text(t, "main", "yx_ql"); }
  bool running(const char* timer) { return t.game.screen("main")->timer(timer)->running; }
  TestGame t;
};

// An add changes only the working values: the label shows 166 and the free count 889, while
// baseCon and freePoints keep 165 and 890 until a commit. The red colour marks a value above its
// base.
TEST_F(CharacterPoints, OneClickAddsAndOneClickTakesBack) {
  t.click("main", "point1", 1);
  EXPECT_EQ(label(1), "166");
  EXPECT_EQ(colour(1), zxj::colour::RED);
  EXPECT_EQ(free(), "889");
  EXPECT_TRUE(pendingAttributeChange(t.state()));
  EXPECT_EQ(t.state().baseCon, 165);
  EXPECT_EQ(t.state().freePoints, 890);

  t.click("main", "point2", 1);
  EXPECT_EQ(label(1), "165");
  EXPECT_EQ(colour(1), std::nullopt);
  EXPECT_EQ(free(), "890");
  EXPECT_FALSE(pendingAttributeChange(t.state()));
}

// Two adds and one remove leave 166, still red. The colour follows value against base, not the
// last button, so only the second remove, back to 165, clears it.
TEST_F(CharacterPoints, ColourStaysRedUntilBackAtTheBase) {
  t.click("main", "point1", 3);
  t.click("main", "point1", 3);
  t.click("main", "point2", 3);
  EXPECT_EQ(label(3), "166");
  EXPECT_EQ(colour(3), zxj::colour::RED);
  t.click("main", "point2", 3);
  EXPECT_EQ(colour(3), std::nullopt);
}

// Only ticks add while held: 10 ticks plus the later click add 11, giving 165 → 176 and 890 → 879.
// The second hold runs 50 ticks but can remove only those 11, because removal stops at the
// committed 165.
TEST_F(CharacterPoints, HoldingAddsOnEveryTickUntilRelease) {
  t.press("main", "point1", 2);
  EXPECT_TRUE(running("point_1"));
  t.game.tick("point_1", 10);
  t.release("main", "point1", 2);
  EXPECT_FALSE(running("point_1"));
  t.click("main", "point1", 2);
  EXPECT_EQ(label(2), "176");
  EXPECT_EQ(free(), "879");
  // A stopped timer does not fire.
  t.game.tick("point_1", 10);
  EXPECT_EQ(label(2), "176");

  t.press("main", "point2", 2);
  EXPECT_TRUE(running("point_2"));
  t.game.tick("point_2", 50);
  t.release("main", "point2", 2);
  EXPECT_FALSE(running("point_2"));
  EXPECT_EQ(label(2), "165");
  EXPECT_EQ(colour(2), std::nullopt);
  EXPECT_EQ(free(), "890");
}

// Both holds share the point_1 timer, yet each tick goes to the attribute whose button was
// pressed. Three ticks give 168, two give 167, and 890 - 5 = 885.
TEST_F(CharacterPoints, TheHeldButtonChoosesTheAttribute) {
  t.press("main", "point1", 5);
  t.game.tick("point_1", 3);
  t.release("main", "point1", 5);
  t.press("main", "point1", 4);
  t.game.tick("point_1", 2);
  t.release("main", "point1", 4);
  EXPECT_EQ(label(5), "168");
  EXPECT_EQ(label(4), "167");
  EXPECT_EQ(free(), "885");
}

// With two working free points only two of the eleven attempted adds succeed: 165 → 167 and the
// shown count drops to 0.
TEST_F(CharacterPoints, NoFreePointsNoChange) {
  t.state().workingFreePoints = 2;
  t.press("main", "point1", 1);
  t.game.tick("point_1", 10);
  t.release("main", "point1", 1);
  t.click("main", "point1", 1);
  EXPECT_EQ(label(1), "167");
  EXPECT_EQ(free(), "0");
}

// The screen after a commit: the labels show the new bases in the plain
// colour and 气血 its new value, without a message.
TEST_F(CharacterPoints, CommitMakesTheLabelsTheNewBase) {
  // Ten adds to attribute 1 and one to attribute 3, then changpoints commits them. The labels
  // return to the plain colour because base now equals value, and 气血 becomes (175 × 5 + 100) × 2.6
  // = 2535.
  for (int i = 0; i < 10; ++i) t.click("main", "point1", 1);
  t.click("main", "point1", 3);
  ASSERT_EQ(t.click("main", "changpoints"), "");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(colour(k), std::nullopt);
  EXPECT_EQ(label(1), "175");
  EXPECT_EQ(free(), "879");
  EXPECT_EQ(text(t, "main", "yx_blood"), "2535/2535/2535");
  EXPECT_TRUE(t.messages.records.empty());
}

// A commit with nothing added still recomputes 气血 from base 165: (165 × 5 + 100) × 2.6 = 2405. It
// also clears the raised flag left on attribute 4.
TEST_F(CharacterPoints, CommitWithNothingAddedRecomputesAndResetsColours) {
  t.state().stats.blood = 1;
  t.state().attributeRaised.set(4, true);
  t.click("main", "changpoints");
  EXPECT_EQ(text(t, "main", "yx_blood"), "2405/2405/2405");
  EXPECT_EQ(colour(4), std::nullopt);
}

// The rules on a new 逍遥生 of 大唐官府 (every attribute 165, 890 free).
class CharacterPointRules : public ::testing::Test {
 protected:
  void SetUp() override { newGame(t, 3, 1); }
  TestGame t;
  // s binds to the state of t, which works only because t is declared above it and so is built
  // first.
  GameState& s = t.state();
};

// At the committed value each remove is a no-op, and the whole state is compared, not just the
// attributes.
TEST_F(CharacterPointRules, RemovingAtTheCommittedValueDoesNothing) {
  const GameState before = s;
  for (int k = 1; k <= 5; ++k) removePointStep(s, k);
  EXPECT_EQ(s, before);
}

// Ten adds on 1 and one on 3 become bases 175 and 166, with 890 - 11 = 879 free.
TEST_F(CharacterPointRules, CommitMakesTheWorkingValuesTheNewBase) {
  for (int i = 0; i < 10; ++i) addPointStep(s, 1);
  addPointStep(s, 3);
  EXPECT_EQ(commitPoints(s), "");
  EXPECT_EQ(s.baseCon, 175);
  EXPECT_EQ(s.baseStr, 166);
  EXPECT_EQ(s.baseMag, 165);
  EXPECT_EQ(s.freePoints, 879);
  EXPECT_EQ(s.stats.blood, 2535);  // (175 × 5 + 100) × 2.6
  EXPECT_FALSE(pendingAttributeChange(s));
  // Committed points cannot be taken back.
  const GameState committed = s;
  removePointStep(s, 1);
  EXPECT_EQ(s, committed);
}

TEST_F(CharacterPointRules, CommitWithNothingAddedRecomputesAndClearsTheRaise) {
  s.stats.blood = 1;
  s.attributeRaised.set(4, true);
  EXPECT_EQ(commitPoints(s), "");
  EXPECT_EQ(s.stats.blood, 2405);
  EXPECT_FALSE(s.attributeRaised.get(4, true));
  EXPECT_EQ(s.freePoints, 890);
}

// One worn item in slot 6 makes commitPoints return COMMIT_WHILE_WORN. The pending add on
// attribute 2 stays uncommitted and nothing else moves.
TEST_F(CharacterPointRules, CommitIsRefusedWhileAnythingIsWorn) {
  addPointStep(s, 2);
  s.equipment.set(6, weaponOfKind(43));
  const GameState before = s;
  EXPECT_EQ(commitPoints(s), COMMIT_WHILE_WORN);
  EXPECT_EQ(s, before);
}

// Each add or remove, clicked or pressed, and the commit button each raise exactly one message
// without a yes/no choice. None of them starts a hold timer or alters state; changpoints is a
// single control, so its index is -1.
TEST_F(CharacterPoints, EverythingIsRefusedWhileAnythingIsWorn) {
  t.state().equipment.set(6, weaponOfKind(43));
  const GameState before = t.state();
  struct Case {
    const char* control;
    int index;
    MouseKind kind;
    const char* message;
  } cases[] = {
      {"point1", 1, MouseKind::Click, "请脱下装备再加点，不然会出错的！"},
      {"point2", 4, MouseKind::Click, "请脱下装备再加点，不然会出错的！"},
      {"point1", 1, MouseKind::Press, "请脱下装备再加点，不然会出错的！"},
      {"point2", 4, MouseKind::Press, "请脱下装备再加点，不然会出错的！"},
      {"changpoints", -1, MouseKind::Click, "请把装备全脱下来，再更改属性！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + (c.kind == MouseKind::Press ? " press" : " click"));
    t.messages.records.clear();
    t.game.mouse("main", c.control, c.index, {c.kind, MouseButton::Left, 0, 0});
    ASSERT_EQ(t.messages.records.size(), 1u);
    EXPECT_EQ(t.messages.records[0].text, c.message);
    EXPECT_FALSE(t.messages.records[0].yesNo);
    EXPECT_FALSE(running("point_1"));
    EXPECT_FALSE(running("point_2"));
    EXPECT_TRUE(t.state() == before);
  }
}

// A refused press followed by its release and the click on the same button and index reports once,
// not twice. A click on another index (3) after the refused press on 2 reports again, giving 2
// messages.
TEST_F(CharacterPoints, ARefusedPressAndItsClickTellThePlayerOnce) {
  t.state().equipment.set(1, weaponOfKind(37));
  for (const char* button : {"point1", "point2"}) {
    t.messages.records.clear();
    t.press("main", button, 2);
    t.release("main", button, 2);
    t.click("main", button, 2);
    EXPECT_EQ(t.messages.records.size(), 1u) << button;
  }
  // A click that no refused press began still answers.
  t.messages.records.clear();
  t.press("main", "point1", 2);
  t.release("main", "point1", 2);
  t.click("main", "point1", 3);
  EXPECT_EQ(t.messages.records.size(), 2u);
}

// Any item in slot 3 blocks the add; emptying the slot lets the very next click raise attribute 1
// to 166.
TEST_F(CharacterPoints, TakingTheItemOffLiftsTheRefusal) {
  t.state().equipment.set(3, weaponOfKind(16));
  t.click("main", "point1", 1);
  EXPECT_EQ(label(1), "165");
  t.state().equipment.set(3, WornSlot::empty());
  t.click("main", "point1", 1);
  EXPECT_EQ(label(1), "166");
}

// The raised flag from before the restart carries into the next game. Attribute 2 shows its base
// 165 yet stays red and counts as pending, until changpoints clears it.
TEST_F(CharacterPoints, RedLabelsSurviveANewGame) {
  t.click("main", "point1", 2);
  t.answers.queue = {Answer::Yes};
  t.click("main", "restart");
  newGame(t, 1, 1, "next");
  EXPECT_EQ(label(2), "165");
  EXPECT_EQ(colour(2), zxj::colour::RED);
  EXPECT_EQ(free(), "890");
  EXPECT_TRUE(pendingAttributeChange(t.state()));
  t.click("main", "changpoints");
  EXPECT_FALSE(pendingAttributeChange(t.state()));
}

// A bare state with base and value 100 and one free point: the second add fails for lack of
// points, and the second remove stops at the base.
TEST(CharacterPointSteps, StepsMoveWorkingValuesAndRaiseThem) {
  GameState s;
  s.baseEnd = 100;
  s.attributes.set(4, 100);
  s.workingFreePoints = 1;
  addPointStep(s, 4);
  addPointStep(s, 4);
  EXPECT_EQ(s.attributes.get(4, 0), 101);
  EXPECT_EQ(s.workingFreePoints, 0);
  EXPECT_TRUE(s.attributeRaised.get(4, false));
  removePointStep(s, 4);
  removePointStep(s, 4);
  EXPECT_EQ(s.attributes.get(4, 0), 100);
  EXPECT_EQ(s.workingFreePoints, 1);
  EXPECT_FALSE(s.attributeRaised.get(4, true));
  // Indexes outside 1..5 change nothing.
  const GameState before = s;
  addPointStep(s, 0);
  addPointStep(s, 6);
  removePointStep(s, 9);
  EXPECT_TRUE(s == before);
  // A value at the 16-bit top takes no more.
  s.attributes.set(2, 32767);
  addPointStep(s, 2);
  EXPECT_EQ(s.attributes.get(2, 0), 32767);
  EXPECT_EQ(s.workingFreePoints, 1);
  EXPECT_FALSE(s.attributeRaised.get(2, true));
}

}  // namespace
}  // namespace zxj::testing
