// The animation file chosen after a weapon change.
#include "GameTables.h"
#include "ShellSupport.h"
#include "character/Animation.h"
#include "state/Catalogues.h"

namespace zxj::testing {
namespace {

// One row of the table: chooseAnimation gets text while a weapon of weaponKind sits in equipment
// slot 3. An empty path means the call must return nullopt and leave animationCode as it was.
struct AnimationCase {
  const char* text;  // character name + mode digit
  int weaponKind;    // 0: weapon slot empty
  const char* path;  // "" : nothing changes
  const char* code;
};

// With mode digit 1, a weapon of the character's own kind gives that kind's digit. A foreign
// weapon or an empty hand gives digit 0, and mode digit 0 gives 0 even with her weapon on. Mode
// digit 2 or a missing name changes nothing at all.
const AnimationCase CASES[] = {
    {"神天兵1", 2, "datax/rwani/k5.lyr", "5"},   // 五虎断魂
    {"飞燕女1", 28, "datax/rwani/a4.lyr", "4"},  // 连理双树
    {"飞燕女0", 28, "datax/rwani/a0.lyr", "0"},  // taken off
    {"飞燕女1", 2, "datax/rwani/a0.lyr", "0"},   // not one of hers
    {"飞燕女1", 0, "datax/rwani/a0.lyr", "0"},   // nothing in the hand
    {"龙太子1", 6, "datax/rwani/l6.lyr", "6"},
    {"龙太子1", 1, "datax/rwani/l1.lyr", "1"},
    {"英女侠1", 34, "datax/rwani/b6.lyr", "6"},
    {"虎头怪1", 11, "datax/rwani/h6.lyr", "6"},
    {"逍遥生1", 16, "datax/rwani/c1.lyr", "1"},
    {"骨精灵1", 31, "datax/rwani/f2.lyr", "2"},
    {"飞燕女2", 28, "", ""},  // another mode digit does nothing
    {"1", 28, "", ""},         // no character name
    {"", 28, "", ""},
};

TEST(CharacterAnimation, ChooseAnimationTable) {
  for (const auto& c : CASES) {
    SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.weaponKind));
    GameState s;
    // "x" is a code no row expects, so the else branch notices any write to animationCode.
    s.animationCode = "x";
    // Every slot is emptied first so that only the weapon set below can steer the choice; kind 0
    // leaves slot 3 empty too.
    s.equipment.fill(WornSlot::empty());
    if (c.weaponKind) s.equipment.set(3, weaponOfKind(c.weaponKind));
    const auto path = chooseAnimation(s, c.text);
    // *c.path is non-zero only for a non-empty expected path, which picks the "something changes"
    // branch.
    if (*c.path) {
      EXPECT_EQ(path, c.path);
      EXPECT_EQ(s.animationCode, c.code);
    } else {
      EXPECT_EQ(path, std::nullopt);
      EXPECT_EQ(s.animationCode, "x");
    }
  }
}

// Every character's own six weapons give digits 1..6 in order.
TEST(CharacterAnimation, EachCharactersSixWeapons) {
  // Characters 1..12 are walked in index order, and the ASSERT ties row p-1 of CHARACTER_WEAPONS
  // and ANIMATION_LETTERS to characterByIndex(p). A reordered table stops the loop before the
  // digit checks run.
  for (int p = 1; p <= 12; ++p) {
    const std::string name = characterByIndex(p)->name;
    ASSERT_EQ(name, CHARACTER_WEAPONS[static_cast<std::size_t>(p - 1)].character);
    for (int d = 1; d <= 6; ++d) {
      GameState s;
      s.equipment.fill(WornSlot::empty());
      s.equipment.set(3, weaponOfKind(CHARACTER_WEAPONS[static_cast<std::size_t>(p - 1)].kinds[static_cast<std::size_t>(d - 1)]));
      const auto path = chooseAnimation(s, name + "1");
      EXPECT_EQ(s.animationCode, std::to_string(d)) << name << " digit " << d;
      // The expected path is built by animationFile from the character's letter and the digit d,
      // so the file name and the stored code must agree.
      EXPECT_EQ(path, animationFile(ANIMATION_LETTERS[static_cast<std::size_t>(p - 1)], d));
    }
  }
}

TEST(CharacterAnimation, TheMainWindowFigurePlaysTheChosenFile) {
  TestGame t;
  // Character 11 with a kind-2 weapon in bag slot 1 should reach the same file the first CASES row
  // expects for kind 2. This time it goes through the main window's double-click instead of
  // calling chooseAnimation directly.
  newGame(t, 11, 1);
  t.state().inventory.set(1, weaponOfKind(2));
  ASSERT_EQ(t.dblclick("main", "playergoods", 1), "");
  EXPECT_EQ(t.game.animationPath(), "datax/rwani/k5.lyr");
  // The figure control's text must carry the same path as animationPath, so the screen shows the
  // file that was chosen.
  EXPECT_EQ(t.control("main", "playerpic_d").text, "datax/rwani/k5.lyr");
}

}  // namespace
}  // namespace zxj::testing
