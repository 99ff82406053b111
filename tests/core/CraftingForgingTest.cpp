// Forging: the exact texts drawn from given r values, the refusals, the
// stamina cost, and the shares over many forgings.
#include <map>
#include <set>

#include "CraftingSupport.h"
#include "GameTables.h"
#include "crafting/Forging.h"
#include "items/ItemCatalogue.h"
#include "screens/MainTexts.h"

namespace zxj::testing {
namespace {

// Each plain template is the text of a plain forged item after its first seven characters, ending
// in eleven zero groups and a zero tail. The shares test counts an item as plain when its text
// from the eighth character on equals the template for its letter.
const std::string W = "05610483500" + zeroGroups(11) + "-000000";  // weapon
const std::string C = "02460000500" + zeroGroups(11) + "-000000";  // clothes
const std::string B = "03250084500" + zeroGroups(11) + "-000000";  // belt
const std::string H = "00840162500" + zeroGroups(11) + "-000000";  // helmet
const std::string S = "00840050500" + zeroGroups(11) + "-000000";  // boots
const std::string N = "01940000500" + zeroGroups(11) + "-000000";  // necklace

// One scripted forging. The character and gender go onto the state, and the book kind is laid with
// iron; ironFirst puts the iron on bench slot 1 instead of slot 2. The draws are queued in order,
// and expected is the full 69-character text.
struct ForgeCase {
  const char* name;
  const char* character;
  const char* gender;
  int book;
  bool ironFirst;
  std::vector<double> draws;
  std::string expected;
};

// Each draws list must be exactly as long as the forging consumes, because the test requires none
// left over. The plain weapon takes three draws (element, kind, roll) and other plain items take
// two (element, roll). A high roll, such as 0.88 or 0.9, leads into the longer drawn sequences.
const ForgeCase FORGINGS[] = {
    // element, kind (weapons), roll: plain items
    {"PlainWeapon", "剑侠客", "b", 44, false, {0.45, 0.55, 0.5}, "1530000" + W},
    {"PlainClothesMale", "逍遥生", "b", 45, false, {0.05, 0.0}, "3710000" + C},
    {"PlainClothesFemale", "飞燕女", "g", 45, false, {0.25, 0.3}, "3820000" + C},
    {"PlainBelt", "龙太子", "b", 46, false, {0.65, 0.7}, "3940000" + B},
    {"PlainHelmetMale", "巨魔王", "b", 47, false, {0.85, 0.8}, "4050000" + H},
    {"PlainHelmetFemale", "舞天姬", "g", 47, false, {0.15, 0.1}, "4110000" + H},
    {"PlainBootsIronFirst", "虎头怪", "b", 48, true, {0.5, 0.5}, "4330000" + S},
    {"PlainNecklace", "玄彩娥", "g", 49, false, {0.95, 0.2}, "4200000" + N},
    // element, kind, roll 8, kind again, values, bonuses, pair, codes
    {"DrawnWeapon",
     "剑侠客",
     "b",
     44,
     false,
     {0.95, 0.05, 0.9, 0.95, 0.505, 0.255, 0.51, 0.41, 0.35, 0.95, 0.125, 0.55, 0.99},
     "1350000" "06110508500" "-015-000-000-000-012" + zeroGroups(6) + "-030000"},
    {"DrawnWeaponOtherCharacter",
     "神天兵",
     "b",
     44,
     true,
     {0.0, 0.0, 0.9, 0.6, 0.0, 0.999, 0.0, 0.999, 0.0, 0.0, 0.0, 0.95},
     "0110000" "05610582500" "-000-029-000-000-000" + zeroGroups(6) + "-000000"},
    {"DrawnBeltWithFury",
     "龙太子",
     "b",
     46,
     false,
     {0.25, 0.99, 0.999, 0.0, 0.15, 0.95, 0.95, 0.92, 0.55},
     "3920000" "04840084500" + zeroGroups(11) + "-000907"},
    {"DrawnClothesFemale",
     "英女侠",
     "g",
     45,
     false,
     {0.35, 0.95, 0.995, 0.99, 0.0, 0.95, 0.5, 0.95, 0.999, 0.95, 0.999},
     "3820000" "03450000500" "-000-000-000-029-000" + zeroGroups(6) + "-000811"},
    {"DrawnHelmetMale",
     "巨魔王",
     "b",
     47,
     false,
     {0.75, 0.88, 0.5, 0.5, 0.95, 0.999, 0.0, 0.0},
     "4040000" "01040202500" + zeroGroups(11) + "-200000"},
    {"DrawnNecklace", "玄彩娥", "g", 49, false, {0.3, 0.9, 0.75, 0.0, 0.0, 0.0},
     "4200000" "02690000500" + zeroGroups(11) + "-000000"},
    {"DrawnBoots", "骨精灵", "g", 48, false, {0.0, 0.9, 0.999, 0.999, 0.0, 0.0, 0.95, 0.0},
     "4310000" "01230079500" + zeroGroups(11) + "-000001"},
};

// Lets gtest print only the case name for a failing parameter instead of the struct's bytes.
void PrintTo(const ForgeCase& c, std::ostream* os) { *os << c.name; }

// A smith with a gem in bag slot 1 and the materials on the bench.
GameState smith(const ForgeCase& c) {
  // Both bench orders reach forgeItem, so the material order does not matter. The gem in bag slot
  // 1 makes slot 2 the first free slot.
  GameState s = c.ironFirst ? benchState(ironItem(), bookItem(c.book)) : benchState(bookItem(c.book), ironItem());
  s.characterName = c.character;
  s.gender = c.gender;
  s.inventory.set(1, gemItem(2, 1));
  return s;
}

class Forging : public ::testing::TestWithParam<ForgeCase> {};

// The rule: the draws make the exact text, into the first free slot; the
// stamina and the materials are spent.
TEST_P(Forging, GivenDrawsMakeTheExactText) {
  const ForgeCase& c = GetParam();
  GameState s = smith(c);
  ScriptedRandom random;
  // ScriptedRandom hands these values back in the order they were pushed.
  for (double r : c.draws) random.push(r);

  EXPECT_EQ(forgeItem(s, random), "打造成功！");
  // With pending at zero, a table row with too many draws fails here rather than passing silently.
  EXPECT_EQ(random.pending(), 0u) << "every draw taken, no more";
  // Guards the table itself, so a miscounted expected text fails as a size error rather than a
  // confusing text mismatch.
  ASSERT_EQ(c.expected.size(), 69u);
  // Slot 2, because the gem from smith occupies slot 1.
  EXPECT_EQ(bagText(s.inventory.get(2, BagSlot())), c.expected);
  EXPECT_TRUE(isWellFormedItem(bagText(s.inventory.get(2, BagSlot()))));
  // Forging costs 20 stamina, so 200 becomes 180; vitality stays at benchState's 150.
  EXPECT_EQ(s.stamina, 180);
  EXPECT_EQ(s.vitality, 150);
  EXPECT_TRUE(!s.benchSlot1.has_value());
  EXPECT_TRUE(!s.benchSlot2.has_value());
}

// The screen: the materials laid from the bag, the message, the emptied
// bench, the new item's picture and the stamina label.
TEST_F(BenchTest, ForgingShowsTheNewItem) {
  // The PlainWeapon case run through the screen. Book and iron sit in bag slots 3 and 4, and
  // double-clicking moves them to the bench.
  const ForgeCase& c = FORGINGS[0];
  s.characterName = c.character;
  s.inventory.set(1, gemItem(2, 1));
  s.inventory.set(3, bookItem(c.book));
  s.inventory.set(4, ironItem());
  dblclick(3);
  dblclick(4);
  // The draws go into the game's own generator, since the click calls forgeItem internally.
  for (double r : c.draws) t.random.push(r);
  EXPECT_EQ(click("makegoods"), "");
  // The first free slot, not where the materials lay.
  EXPECT_EQ(bagText(s.inventory.get(2, BagSlot())), c.expected);
  // Two items: the gem and the new weapon. The materials left the bag when they were laid.
  EXPECT_EQ(itemsInBag(), 2);
  EXPECT_EQ(message(), "打造成功！");
  EXPECT_EQ(mainTexts(s).yx_tl, "180/1465");
  EXPECT_EQ(mainTexts(s).yx_hl, "150/1465");
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);
  EXPECT_FALSE(t.control("hecheng", "hcgood2").visible);
  // The picture in slot 2 must be the one for the kind read back from the expected text.
  EXPECT_EQ(t.control("hecheng", "playergoods", 2).picture, Picture::item(itemKind(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Table, Forging, ::testing::ValuesIn(FORGINGS),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  BagSlot one, two;
  int stamina;
  const char* message;
};

// Tired uses 19 stamina, one below the cost of 20; the exact-20 test below shows that equality is
// enough. TiredIronFirst checks the stamina test with the iron first and at zero.
const Refusal REFUSALS[] = {
    {"NothingOnSlotOne", {}, ironItem(), 200, "材料不全！"},
    {"NothingOnSlotTwo", bookItem(44), {}, 200, "材料不全！"},
    {"BenchEmpty", {}, {}, 200, "材料不全！"},
    {"TwoBooks", bookItem(44), bookItem(45), 200, "这样不能打造的哦！"},
    {"TwoIrons", ironItem(), ironItem(), 200, "这样不能打造的哦！"},
    {"GemAndIron", gemItem(1, 1), ironItem(), 200, "这样不能打造的哦！"},
    {"BookAndWeapon", bookItem(44), gear(16, 1, 0, 561, 483), 200, "这样不能打造的哦！"},
    {"Tired", bookItem(44), ironItem(), 19, "体力不支，无法打造！"},
    {"TiredIronFirst", ironItem(), bookItem(49), 0, "体力不支，无法打造！"},
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class ForgingRefused : public ::testing::TestWithParam<Refusal> {};

// The rule: a refusal says why and changes nothing, drawing nothing.
TEST_P(ForgingRefused, OnlyTheMessageChanges) {
  const Refusal& c = GetParam();
  // Only the bench contents and stamina differ per case; the rest comes from the first forging's
  // smith.
  GameState s = smith(FORGINGS[0]);
  s.stamina = static_cast<int16_t>(c.stamina);
  // A second bag item, so an unwanted bag change would show in the whole-state comparison.
  s.inventory.set(9, gemItem(4, 2));
  s.benchSlot1 = c.one;
  s.benchSlot2 = c.two;
  const GameState before = s;
  ScriptedRandom random;
  // Three draws, as many as a plain weapon takes; all three must remain.
  for (double r : {0.5, 0.5, 0.5}) random.push(r);

  EXPECT_EQ(forgeItem(s, random), c.message);
  EXPECT_EQ(s, before);
  EXPECT_EQ(random.pending(), 3u) << "nothing drawn";
}

// The screen: the refusal on the message line, the bench as it was.
TEST_F(BenchTest, ARefusedForgingShowsWhyAndKeepsTheBench) {
  for (const Refusal& c : REFUSALS) {
    SCOPED_TRACE(c.name);
    expectRefused("makegoods", c.one, c.two, c.stamina, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ForgingRefused, ::testing::ValuesIn(REFUSALS),
                         [](const auto& info) { return std::string(info.param.name); });

// Stamina equal to the cost is accepted and leaves exactly zero. Book 48 maps to kind 43, and the
// empty bag puts the item in slot 1.
TEST_F(BenchTest, ForgingWithExactlyTwentyStaminaLeavesNone) {
  s.stamina = 20;
  lay(bookItem(48), ironItem());
  click("makegoods");
  EXPECT_EQ(message(), "打造成功！");
  EXPECT_EQ(s.stamina, 0);
  EXPECT_EQ(mainTexts(s).yx_tl, "0/1465");
  EXPECT_EQ(kindOf(s.inventory.get(1, BagSlot())), 43);
}

TEST_F(BenchTest, GroupLettersFollowTheBookKind) {
  EXPECT_EQ(GROUP_LETTERS, "武衣腰盔靴链");
  // The state's gender is "b", so clothes and helmet books give 37 and 40. The Plain table rows
  // show "g" giving 38 and 41.
  const std::map<int, int> kindOfBook = {{44, 13}, {45, 37}, {46, 39}, {47, 40}, {48, 43}, {49, 42}};
  for (auto [book, kind] : kindOfBook) {
    SCOPED_TRACE(book);
    // The bag is cleared each round, so every result lands in slot 1 and the previous one does not
    // interfere.
    s.inventory.fill(BagSlot());
    lay(ironItem(), bookItem(book));
    t.draws({0.0, 0.99, 0.0});  // 剑侠客's sixth weapon is 13 斩妖泣血
    click("makegoods");
    EXPECT_EQ(kindOf(s.inventory.get(1, BagSlot())), kind);
  }
}

TEST(Forging, EveryCharacterForgesOnlyItsOwnSixWeapons) {
  for (const auto& [name, kinds] : CHARACTER_WEAPONS) {
    SCOPED_TRACE(name);
    std::set<int> seen;
    for (int k = 0; k < 6; ++k) {
      ScriptedRandom r;
      // (k + 0.5) / 6 falls in the middle of the k-th sixth. For example, k = 2 gives 2.5 / 6 ≈
      // 0.417, which selects index 2, so the six forgings reach each weapon once. The roll of 0.0
      // keeps the item plain.
      for (double v : {0.5, (k + 0.5) / 6, 0.0}) r.push(v);
      auto item = forgedItem(r, "武", name, "b");
      ASSERT_TRUE(item);
      seen.insert(item->kind);
    }
    EXPECT_EQ(seen, std::set<int>(kinds.begin(), kinds.end()));
    // The choices are the kinds as two digits each, in the table's order.
    std::string digits;
    // Kind 13 becomes "13", and a kind below ten gets a leading zero, as in 5 becoming "05".
    for (int k : kinds) digits += std::to_string(k / 10) + std::to_string(k % 10);
    EXPECT_EQ(weaponChoices(name), digits);
  }
}

// The refusal must leave the whole state untouched, bench included.
TEST_F(BenchTest, ACharacterWithoutWeaponsCannotForgeFromAWeaponBook) {
  s.characterName = "无名氏";
  lay(bookItem(44), ironItem());
  const GameState before = s;
  click("makegoods");
  EXPECT_EQ(message(), "这样不能打造的哦！");
  EXPECT_EQ(s, before);
}

// Over many forgings about 7 in 8 items are plain, weapons never carry a
// status, only belts carry effect 09, and every text is well formed.
TEST(ForgingShares, ManyForgingsKeepTheirShapes) {
  // A fixed seed, so every run sees the same sequence and the share bounds cannot fail on a chance
  // streak.
  SeededRandom r(20240607);
  const auto& jianxiaKinds = CHARACTER_WEAPONS[3].kinds;  // 剑侠客
  const std::set<int> jianxia(jianxiaKinds.begin(), jianxiaKinds.end());
  const std::map<std::string, std::string> plainOf = {{"武", W}, {"衣", C}, {"腰", B},
                                                      {"盔", H}, {"靴", S}, {"链", N}};
  const std::string letters[] = {"武", "衣", "腰", "盔", "靴", "链"};
  for (const auto& letter : letters) {
    SCOPED_TRACE(letter);
    // Belts alone must show effect 09 at least once, so they get more than three times the runs of
    // other letters.
    const int runs = letter == "腰" ? 20000 : 6000;
    int plain = 0, fury = 0;
    std::set<int> kinds;
    for (int i = 0; i < runs; ++i) {
      // Alternating genders lets both gender-chosen clothes and helmet kinds appear.
      const auto item = forgedItem(r, letter, "剑侠客", i % 2 ? "g" : "b");
      ASSERT_TRUE(item);
      const std::string text = itemText(*item);
      ASSERT_TRUE(isWellFormedItem(text)) << text;
      kinds.insert(item->kind);
      if (text.substr(7) == plainOf.at(letter)) ++plain;
      const int element = readField(*item, ELEMENT);
      if (letter == "链") EXPECT_EQ(element, 0);
      else ASSERT_TRUE(element >= 1 && element <= 5);
      if (letter == "武") ASSERT_EQ(readField(*item, STATUS), 0) << text;
      ASSERT_LE(readField(*item, SKILL), 20);
      ASSERT_LE(readField(*item, STATUS), 11);
      const int effect = readField(*item, EFFECT);
      if (effect == 9) ++fury;
      int nonZero = 0;
      for (int g = 1; g <= 5; ++g) {
        const int bonus = readField(*item, attrBonusField(g));
        ASSERT_LE(bonus, 29);
        nonZero += bonus != 0;
      }
      // Only weapons and clothes may carry attribute bonuses, at most two of the five, each at
      // most 29.
      ASSERT_LE(nonZero, (letter == "武" || letter == "衣") ? 2 : 0);
      // A freshly forged item never has gem bonuses; those only grow by inlay.
      for (int g = 1; g <= 6; ++g) ASSERT_EQ(readField(*item, gemBonusField(g)), 0);
    }
    // The bounds bracket 7/8 = 0.875. With 6000 runs the standard deviation is about √(0.875 ×
    // 0.125 / 6000) ≈ 0.0043, so each bound sits about eight deviations away.
    const double share = static_cast<double>(plain) / runs;
    EXPECT_GT(share, 0.84);
    EXPECT_LT(share, 0.91);
    if (letter == "腰") EXPECT_GT(fury, 0);
    else EXPECT_EQ(fury, 0);
    // Across 6000 weapons, every one of 剑侠客's six kinds must appear; clothes and helmets must show
    // both gender kinds.
    if (letter == "武") EXPECT_EQ(kinds, jianxia);
    if (letter == "衣") EXPECT_EQ(kinds, (std::set<int>{37, 38}));
    if (letter == "盔") EXPECT_EQ(kinds, (std::set<int>{40, 41}));
  }
}

TEST_F(BenchTest, ForgingThroughTheBenchUsesTheGamesGenerator) {
  t.random.seed(99);
  // Books cycle through 44 to 49 via i % 6. Resetting the bag and stamina each round keeps the
  // cost of 20 affordable and the result in slot 1.
  for (int i = 0; i < 40; ++i) {
    s.inventory.fill(BagSlot());
    s.stamina = 200;
    s.inventory.set(1, bookItem(44 + i % 6));
    s.inventory.set(2, ironItem());
    dblclick(1);
    dblclick(2);
    click("makegoods");
    ASSERT_EQ(message(), "打造成功！");
    ASSERT_EQ(itemsInBag(), 1);
    ASSERT_TRUE(isWellFormedItem(bagText(s.inventory.get(1, BagSlot())))) << bagText(s.inventory.get(1, BagSlot()));
  }
}

}  // namespace
}  // namespace zxj::testing
