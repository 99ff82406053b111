// Gem synthesis: success and failure by level, the top level, refusals.
#include <optional>

#include "CraftingSupport.h"
#include "crafting/Synthesis.h"
#include "screens/MainTexts.h"

namespace zxj::testing {
namespace {

constexpr double UNUSED = 0.77;  // queued last: must still be there afterwards

struct SynthCase {
  const char* name;
  int digit, level;
  std::optional<double> draw;  // none below level 7
  int resultLevel;
  const char* message;
};

const SynthCase SYNTHESES[] = {
    {"BoughtSunStones", 7, 1, std::nullopt, 2, "合成成功！"},
    {"LevelSixAlways", 5, 6, std::nullopt, 7, "合成成功！"},
    {"LevelSevenWins", 5, 7, 0.3, 8, "合成成功！"},
    {"LevelSevenLoses", 5, 7, 0.6, 7, "合成失败，损失了一块宝石！"},
    {"LevelNineWins", 5, 9, 0.2, 10, "合成成功！"},
    {"LevelElevenLoses", 1, 11, 0.5, 11, "合成失败，损失了一块宝石！"},
    {"LevelTwelveWins", 2, 12, 0.2, 13, "合成成功！"},
    {"LevelTwelveLoses", 2, 12, 0.3, 12, "合成失败，损失了一块宝石！"},
    {"LevelSixteenWins", 3, 16, 0.24, 17, "合成成功！"},
    {"LevelSixteenLoses", 3, 16, 0.25, 16, "合成失败，损失了一块宝石！"},
    {"LevelSeventeenWins", 4, 17, 0.1, 18, "合成成功！"},
    {"LevelSeventeenLoses", 4, 17, 0.17, 17, "合成失败，损失了一块宝石！"},
    {"LevelNineteenWins", 6, 19, 0.15, 20, "合成成功！"},
    {"LevelNineteenLoses", 6, 19, 0.5, 19, "合成失败，损失了一块宝石！"},
};

void PrintTo(const SynthCase& c, std::ostream* os) { *os << c.name; }

class Synthesis : public ::testing::TestWithParam<SynthCase> {};

// The rule: one gem of the next level, or of the same level when the draw
// loses, into the first free slot; the stamina and both gems are spent.
TEST_P(Synthesis, TwoEqualGemsGiveOneGem) {
  const SynthCase& c = GetParam();
  GameState s = benchState(gemItem(c.digit, c.level), gemItem(c.digit, c.level));
  s.inventory.set(1, bookItem(44));
  ScriptedRandom random;
  if (c.draw) random.push(*c.draw);
  random.push(UNUSED);

  EXPECT_EQ(synthesiseGems(s, random), c.message);
  EXPECT_EQ(random.pending(), 1u);
  const std::string result = bagText(s.inventory.get(2, BagSlot()));
  EXPECT_EQ(result, itemText(gemItem(c.digit, c.resultLevel)));
  EXPECT_EQ(result.substr(3, 2), zeroPad(c.resultLevel, 2));
  EXPECT_TRUE(isWellFormedItem(result));
  EXPECT_EQ(s.stamina, 180);
  EXPECT_EQ(s.vitality, 150);
  EXPECT_TRUE(!s.benchSlot1.has_value());
  EXPECT_TRUE(!s.benchSlot2.has_value());
}

// The screen: the gems laid from the bag, the message, the emptied bench,
// the new gem's picture and the stamina label.
TEST_F(BenchTest, SynthesisShowsTheNewGem) {
  const SynthCase& c = SYNTHESES[3];  // a loss still takes the gems off the bench
  s.inventory.set(1, bookItem(44));
  s.inventory.set(2, gemItem(c.digit, c.level));
  s.inventory.set(4, gemItem(c.digit, c.level));
  dblclick(2);
  dblclick(4);
  t.random.push(*c.draw);
  EXPECT_EQ(click("hechenggoods"), "");
  EXPECT_EQ(message(), c.message);
  EXPECT_EQ(s.inventory.get(2, BagSlot()), gemItem(c.digit, c.resultLevel));
  EXPECT_EQ(itemsInBag(), 2);
  EXPECT_EQ(mainTexts(s).yx_tl, "180/1465");
  EXPECT_EQ(mainTexts(s).yx_hl, "150/1465");
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_FALSE(t.control("hecheng", "hcgood2").visible);
  EXPECT_EQ(t.control("hecheng", "playergoods", 2).picture, Picture::item(50 + c.digit));
}

INSTANTIATE_TEST_SUITE_P(Table, Synthesis, ::testing::ValuesIn(SYNTHESES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenchTest, SynthesisWithExactlyTwentyStaminaLeavesNone) {
  s.stamina = 20;
  lay(gemItem(1, 1), gemItem(1, 1));
  click("hechenggoods");
  EXPECT_EQ(message(), "合成成功！");
  EXPECT_EQ(s.stamina, 0);
  EXPECT_EQ(mainTexts(s).yx_tl, "0/1465");
  EXPECT_EQ(s.inventory.get(1, BagSlot()), gemItem(1, 2));
}

struct SynthRefusal {
  const char* name;
  BagSlot one, two;
  int stamina;
  const char* message;
};

const SynthRefusal SYNTH_REFUSALS[] = {
    {"NothingOnSlotOne", {}, gemItem(7, 1), 200, "材料不全！"},
    {"NothingOnSlotTwo", gemItem(7, 1), {}, 200, "材料不全！"},
    {"LevelsDiffer", gemItem(3, 3), gemItem(3, 4), 200, "这样不能合成的哦！"},
    {"KindsDiffer", gemItem(3, 5), gemItem(4, 5), 200, "这样不能合成的哦！"},
    {"TwoEqualBooks", bookItem(46), bookItem(46), 200, "这样不能合成的哦！"},
    {"TwoIrons", ironItem(), ironItem(), 200, "这样不能合成的哦！"},
    {"BookAndGem", bookItem(44), gemItem(1, 1), 200, "这样不能合成的哦！"},
    {"TwoEqualWeapons", gear(16, 1, 0, 561, 483), gear(16, 1, 0, 561, 483), 200,
     "这样不能合成的哦！"},
    {"Tired", gemItem(2, 4), gemItem(2, 4), 19, "体力不支，无法合成！"},
    // The top level cannot grow: refused before the gems or stamina go.
    {"TopLevel", gemItem(6, 20), gemItem(6, 20), 200, "无法合成更高级的宝石了！"},
    {"TopLevelAndTired", gemItem(6, 20), gemItem(6, 20), 5, "无法合成更高级的宝石了！"},
};

void PrintTo(const SynthRefusal& c, std::ostream* os) { *os << c.name; }

class SynthesisRefused : public ::testing::TestWithParam<SynthRefusal> {};

// The rule: a refusal says why and changes nothing, drawing nothing.
TEST_P(SynthesisRefused, OnlyTheMessageChanges) {
  const SynthRefusal& c = GetParam();
  GameState s = benchState(c.one, c.two);
  s.stamina = static_cast<int16_t>(c.stamina);
  s.inventory.set(3, gemItem(5, 5));
  const GameState before = s;
  ScriptedRandom random;
  random.push(UNUSED);

  EXPECT_EQ(synthesiseGems(s, random), c.message);
  EXPECT_EQ(s, before);
  EXPECT_EQ(random.pending(), 1u);
}

// The screen: the refusal on the message line, the bench as it was.
TEST_F(BenchTest, ARefusedSynthesisShowsWhyAndKeepsTheBench) {
  for (const SynthRefusal& c : SYNTH_REFUSALS) {
    SCOPED_TRACE(c.name);
    expectRefused("hechenggoods", c.one, c.two, c.stamina, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SynthesisRefused, ::testing::ValuesIn(SYNTH_REFUSALS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenchTest, TopLevelGemsGoBackToTheBagOnClosing) {
  s.inventory.set(1, gemItem(7, 20));
  s.inventory.set(2, gemItem(7, 20));
  dblclick(1);
  dblclick(2);
  click("hechenggoods");
  click("Image1");
  EXPECT_EQ(s.inventory.get(1, BagSlot()), gemItem(7, 20));
  EXPECT_EQ(s.inventory.get(2, BagSlot()), gemItem(7, 20));
  EXPECT_EQ(s.stamina, 200);
}

TEST_F(BenchTest, OnlyGemsAreJoined) {
  lay(gemItem(1, 1), gemItem(1, 1));
  const GameState before = s;
  for (const Item& notAGem : {Item{}, bookItem(44), ironItem(), gear(16, 1, 0, 561, 483)}) {
    EXPECT_EQ(synthesiseGem(s, t.random, notAGem), "这样不能合成的哦！") << notAGem.kind;
    EXPECT_EQ(s, before) << notAGem.kind;
  }
}

}  // namespace
}  // namespace zxj::testing
