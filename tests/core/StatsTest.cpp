// The derived statistics of the main window for every race and the sects
// whose adjustments differ, with no equipment and with one worn weapon.
#include <gtest/gtest.h>

#include "character/Stats.h"
#include "items/ItemCode.h"

using namespace zxj;

namespace {

struct StatsCase {
  const char* sect;
  int con, mag, str, end, agi;
  const char *blood, *magic, *hit, *damage, *defence, *speed, *dodge, *spirit, *race;
};

GameState withBases(const StatsCase& c) {
  GameState s;
  s.equipment.fill(EMPTY_EQUIPMENT);
  s.baseCon = static_cast<int16_t>(c.con);
  s.baseMag = static_cast<int16_t>(c.mag);
  s.baseStr = static_cast<int16_t>(c.str);
  s.baseEnd = static_cast<int16_t>(c.end);
  s.baseAgi = static_cast<int16_t>(c.agi);
  return s;
}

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
    recomputeStats(s, c.sect);
    const auto& d = s.display;
    EXPECT_EQ(d.yx_blood, c.blood);
    EXPECT_EQ(d.yx_magic, c.magic);
    EXPECT_EQ(d.yx_mz, c.hit);
    EXPECT_EQ(d.yx_sh, c.damage);
    EXPECT_EQ(d.yx_fy, c.defence);
    EXPECT_EQ(d.yx_sd, c.speed);
    EXPECT_EQ(d.yx_db, c.dodge);
    EXPECT_EQ(d.yx_mg, c.spirit);
    EXPECT_EQ(s.race, c.race);
    EXPECT_EQ(*d.attr.at(1), std::to_string(c.con));
    EXPECT_EQ(*d.attr.at(5), std::to_string(c.agi));
  }
}

TEST(RecomputeStats, WeaponConstitutionBonusCountsTwiceInBlood) {
  GameState s = withBases({"大唐官府", 165, 165, 165, 165, 165, "", "", "", "", "", "", "", "", ""});
  std::string weapon = "0110000" "0000" "0000" "000" "-010-000-000-000-000" "-000-000-000-000-000-000" "-000000";
  ASSERT_EQ(weapon.size(), 69u);
  s.equipment.set(3, weapon);
  recomputeStats(s, "大唐官府");
  EXPECT_EQ(*s.display.attr.at(1), "175");
  EXPECT_EQ(s.display.yx_blood, "2665/2665/2665");
}
