// The derived statistics of the main window for every race and the sects
// whose adjustments differ, with no equipment, with one worn weapon, and
// which field of which worn slot feeds which statistic.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ItemText.h"
#include "character/Stats.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "screens/MainTexts.h"

using namespace zxj;

namespace {

// One worked case: the sect text, the five base attributes, the labels expected on the main window
// and the race the sect resolves to.
struct StatsCase {
  const char* sect;
  int con, mag, str, end, agi;
  const char *blood, *magic, *hit, *damage, *defence, *speed, *dodge, *spirit, *race;
};

// Builds a state with the character shown and every worn slot empty, so only the bases and the
// sect feed the statistics; each base is narrowed to int16_t.
GameState withBases(const StatsCase& c) {
  GameState s;
  s.characterShown = true;
  s.equipment.fill(WornSlot::empty());
  s.baseCon = static_cast<int16_t>(c.con);
  s.baseMag = static_cast<int16_t>(c.mag);
  s.baseStr = static_cast<int16_t>(c.str);
  s.baseEnd = static_cast<int16_t>(c.end);
  s.baseAgi = static_cast<int16_t>(c.agi);
  return s;
}

// The same bases give different results by sect: 大唐官府 and 女儿村 share all-165 bases and the same
// blood, but differ in hit, damage, speed and dodge. The last case has an empty sect text and
// resolves to 魔.
const StatsCase CASES[] = {
    {"大唐官府", 165, 165, 165, 165, 165, "2405/2405/2405", "1495/1495", "776", "886", "585", "165", "586", "459", "人"},
    {"女儿村", 165, 165, 165, 165, 165, "2405/2405/2405", "1495/1495", "360", "624", "585", "883.5", "10", "459", "人"},
    {"魔王寨", 167, 166, 166, 163, 163, "2865/2865/2865", "1287/1287", "410", "773", "566", "163", "586", "460", "魔"},
    {"龙宫", 167, 160, 166, 167, 165, "2213/2213/2213", "1664/1664", "312", "730", "605", "165", "586", "456", "仙"},
    {"天宫", 167, 160, 166, 167, 165, "2622/2622/2622", "1664/1664", "312", "660", "605", "165", "586", "456", "仙"},
    {"五庄观", 167, 160, 166, 167, 165, "2213/2213/2213", "2176/2176", "312", "815", "605", "165", "586", "456", "仙"},
    // A sect text that names no sect: 魔 coefficients, no adjustment.
    {"", 165, 165, 165, 165, 165, "2834/2834/2834", "1280/1280", "408", "166", "569", "165", "586", "459", "魔"},
};

}  // namespace

TEST(RecomputeStats, WorkedExamplesWithoutEquipment) {
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.sect);
    GameState s = withBases(c);
    // recomputeStats sets the race and the derived sums in the state; mainTexts turns them into
    // the labels checked here.
    recomputeStats(s, c.sect);
    const MainTexts d = mainTexts(s);
    EXPECT_EQ(d.yx_blood, c.blood);
    EXPECT_EQ(d.yx_magic, c.magic);
    EXPECT_EQ(d.yx_mz, c.hit);
    EXPECT_EQ(d.yx_sh, c.damage);
    EXPECT_EQ(d.yx_fy, c.defence);
    EXPECT_EQ(d.yx_sd, c.speed);
    EXPECT_EQ(d.yx_db, c.dodge);
    EXPECT_EQ(d.yx_mg, c.spirit);
    EXPECT_EQ(s.race, c.race);
    // With nothing worn, the shown attributes equal the bases.
    EXPECT_EQ(*d.attr.at(1), std::to_string(c.con));
    EXPECT_EQ(*d.attr.at(5), std::to_string(c.agi));
  }
}

TEST(RecomputeStats, WeaponConstitutionBonusCountsTwiceInBlood) {
  GameState s = withBases({"大唐官府", 165, 165, 165, 165, 165, "", "", "", "", "", "", "", "", ""});
  // A 69-character weapon. Its first dash group, -010, raises constitution by 10, so attribute 1
  // reads 175.
  std::string weapon = "0110000" "0000" "0000" "000" "-010-000-000-000-000" "-000-000-000-000-000-000" "-000000";
  ASSERT_EQ(weapon.size(), 69u);
  s.equipment.set(3, itemOf(weapon));
  recomputeStats(s, "大唐官府");
  EXPECT_EQ(*mainTexts(s).attr.at(1), "175");
  // Blood rises by 260 for 10 points, which is the same 26 per point as the 30-point constitution
  // cases in SLOT_FIELDS (3185 - 2405 = 780).
  EXPECT_EQ(mainTexts(s).yx_blood, "2665/2665/2665");
}

namespace {

// One worn item whose only non-zero field is `field` = 30, and the labels it
// moves away from the 人 大唐官府 165s; every other label stays as without it.
struct SlotFieldCase {
  int slot;
  ItemField field;
  std::vector<std::pair<const char*, const char*>> moved;
};

// Worked against the 大唐官府 baseline: 30 in WEAPON VALUE_A lifts hit from 776 to 806 and damage from
// 886 to 896, and 30 in attrBonusField(1) lifts constitution to 195 and blood from 2405 to 3185. A
// case with an empty list expects the full baseline back.
const SlotFieldCase SLOT_FIELDS[] = {
    {BELT, VALUE_A, {{"yx_blood", "2483/2483/2483"}}},
    {CLOTHES, VALUE_B, {{"yx_blood", "2483/2483/2483"}}},
    {HELMET, VALUE_B, {{"yx_magic", "1573/1573"}}},
    {WEAPON, VALUE_A, {{"yx_mz", "806"}, {"yx_sh", "896"}}},
    {HELMET, gemBonusField(4), {{"yx_mz", "806"}, {"yx_sh", "896"}}},
    {WEAPON, VALUE_B, {{"yx_sh", "916"}}},
    {HELMET, gemBonusField(5), {{"yx_sh", "916"}}},
    {HELMET, VALUE_A, {{"yx_fy", "615"}}},
    {CLOTHES, VALUE_A, {{"yx_fy", "615"}}},
    {BOOTS, VALUE_A, {{"yx_fy", "615"}}},
    {BELT, VALUE_B, {{"yx_fy", "615"}}},
    {BELT, gemBonusField(1), {{"yx_sd", "195"}}},
    {BOOTS, gemBonusField(1), {{"yx_sd", "195"}}},
    {BELT, gemBonusField(2), {{"yx_db", "616"}}},
    {WEAPON, gemBonusField(2), {{"yx_db", "616"}}},
    {BOOTS, gemBonusField(2), {{"yx_db", "616"}}},
    {NECKLACE, VALUE_A, {{"yx_mg", "489"}}},
    {CLOTHES, gemBonusField(3), {{"yx_mg", "489"}}},
    {WEAPON, attrBonusField(1), {{"yx_tz", "195"}, {"yx_blood", "3185/3185/3185"}}},
    {CLOTHES, attrBonusField(1), {{"yx_tz", "195"}, {"yx_blood", "3185/3185/3185"}}},
    {WEAPON, attrBonusField(2), {{"yx_ll", "195"}, {"yx_mz", "836"}, {"yx_sh", "906"}}},
    {CLOTHES, attrBonusField(2), {{"yx_ll", "195"}, {"yx_mz", "836"}, {"yx_sh", "906"}}},
    {WEAPON, attrBonusField(3), {{"yx_nl", "195"}, {"yx_fy", "630"}}},
    {CLOTHES, attrBonusField(3), {{"yx_nl", "195"}, {"yx_fy", "630"}}},
    {WEAPON, attrBonusField(4), {{"yx_mj", "195"}, {"yx_sd", "186"}}},
    {CLOTHES, attrBonusField(4), {{"yx_mj", "195"}, {"yx_sd", "186"}}},
    {BOOTS, VALUE_B, {{"yx_mj", "195"}, {"yx_sd", "186"}}},
    {WEAPON, attrBonusField(5), {{"yx_ml", "195"}, {"yx_magic", "1963/1963"}, {"yx_mg", "480"}}},
    {CLOTHES, attrBonusField(5), {{"yx_ml", "195"}, {"yx_magic", "1963/1963"}, {"yx_mg", "480"}}},
    // Fields that no sum takes, 气血 gems of every slot among them.
    {NECKLACE, VALUE_B, {}},
    {HELMET, attrBonusField(1), {}},
    {BELT, attrBonusField(2), {}},
    {BOOTS, attrBonusField(5), {}},
    {WEAPON, gemBonusField(1), {}},
    {WEAPON, gemBonusField(3), {}},
    {CLOTHES, gemBonusField(2), {}},
    {NECKLACE, gemBonusField(4), {}},
    {BOOTS, gemBonusField(3), {}},
    {HELMET, gemBonusField(1), {}},
    {WEAPON, gemBonusField(6), {}},
    {CLOTHES, gemBonusField(6), {}},
    {BELT, gemBonusField(6), {}},
    {HELMET, gemBonusField(6), {}},
};

// Gathers the 13 labels under their control names, with attributes 1 to 5 as yx_tz, yx_ml, yx_ll,
// yx_nl and yx_mj, so one map comparison checks every label at once.
std::map<std::string, std::string> shownStats(const GameState& s) {
  const MainTexts d = mainTexts(s);
  return {{"yx_tz", *d.attr.at(1)}, {"yx_ml", *d.attr.at(2)}, {"yx_ll", *d.attr.at(3)}, {"yx_nl", *d.attr.at(4)},
          {"yx_mj", *d.attr.at(5)}, {"yx_blood", d.yx_blood},  {"yx_magic", d.yx_magic}, {"yx_mz", d.yx_mz},
          {"yx_sh", d.yx_sh},       {"yx_fy", d.yx_fy},        {"yx_sd", d.yx_sd},       {"yx_db", d.yx_db},
          {"yx_mg", d.yx_mg}};
}

}  // namespace

TEST(RecomputeStats, EachSlotFieldFeedsItsOwnSums) {
  // The baseline is the first case with nothing worn; it is computed once and copied for each
  // case.
  GameState bare = withBases(CASES[0]);
  recomputeStats(bare, "大唐官府");
  const auto baseline = shownStats(bare);
  for (const auto& c : SLOT_FIELDS) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + ", position " + std::to_string(c.field.pos));
    GameState s = withBases(CASES[0]);
    Item item;
    // A fresh Item receives the single value 30; if writeField fails, the test stops.
    ASSERT_TRUE(writeField(item, c.field, 30));
    s.equipment.set(c.slot, item);
    recomputeStats(s, "大唐官府");
    auto want = baseline;
    // Only the listed labels are overwritten; every other label must still equal the baseline.
    for (auto [label, text] : c.moved) want[label] = text;
    EXPECT_EQ(shownStats(s), want);
  }
}
