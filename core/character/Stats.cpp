#include "character/Stats.h"

#include <cmath>
#include <cstdint>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/Catalogues.h"

namespace zxj {

namespace {

struct RaceCoefficients {
  double a, b, c, d, e, f, g;
};

// A text that is no race counts as 魔.
RaceCoefficients coefficientsOf(const std::string& race) {
  switch (raceNamed(race).value_or(Race::Demon)) {
    case Race::Human: return {5, 2.6, 3, 2, 30, 0.667, 1.5};
    case Race::Immortal: return {4.5, 2.6, 3.5, 1.7, 30, 0.567, 1.6};
    case Race::Demon: break;
  }
  return {6, 2.6, 2.5, 2.3, 29, 0.767, 1.4};
}

// A sum of 16-bit fields; a sum that would leave the range stops growing.
struct Sum16 {
  int16_t v = 0;
  Sum16& operator+=(int16_t x) {
    addTo(v, x);
    return *this;
  }
};

// A sect's "+ n" on a statistic: only a whole value within the 16-bit
// range takes it, and only when the sum stays in that range.
void addSectBonus(double& stat, int n) {
  if (!std::isfinite(stat) || stat != std::floor(stat) || stat < INT16_MIN || stat > INT16_MAX) return;
  if (auto r = add16(static_cast<long long>(stat), n)) stat = *r;
}

}  // namespace

void recomputeStats(GameState& s, const std::string& sect) {
  auto f = [&](int slot, ItemField field) {
    const WornSlot* worn = s.equipment.at(slot);
    return static_cast<int16_t>(worn ? readField(worn->contents(), field) : 0);
  };
  auto attr = [&](int slot, int i) { return f(slot, attrBonusField(i)); };
  auto gem = [&](int slot, int i) { return f(slot, gemBonusField(i)); };

  // 1. Equipment sums.
  Sum16 hpE, mpE, hitE, dmgE, defE, spdE, dodgeE, spiritE, conE, strE, endE, agiE, magE;
  hpE += f(BELT, VALUE_A); hpE += f(CLOTHES, VALUE_B);
  mpE += f(HELMET, VALUE_B);
  hitE += f(WEAPON, VALUE_A); hitE += gem(HELMET, 4);
  dmgE += f(WEAPON, VALUE_B); dmgE += gem(HELMET, 5);
  defE += f(HELMET, VALUE_A); defE += f(CLOTHES, VALUE_A); defE += f(BOOTS, VALUE_A); defE += f(BELT, VALUE_B);
  spdE += gem(BELT, 1); spdE += gem(BOOTS, 1);
  dodgeE += gem(BELT, 2); dodgeE += gem(WEAPON, 2); dodgeE += gem(BOOTS, 2);
  spiritE += f(NECKLACE, VALUE_A); spiritE += gem(CLOTHES, 3);
  conE += attr(WEAPON, 1); conE += attr(CLOTHES, 1);
  strE += attr(WEAPON, 2); strE += attr(CLOTHES, 2);
  endE += attr(WEAPON, 3); endE += attr(CLOTHES, 3);
  agiE += attr(WEAPON, 4); agiE += attr(CLOTHES, 4); agiE += f(BOOTS, VALUE_B);
  magE += attr(WEAPON, 5); magE += attr(CLOTHES, 5);

  Sum16 conT, magT, strT, endT, agiT;
  conT += s.baseCon; conT += conE.v;
  magT += s.baseMag; magT += magE.v;
  strT += s.baseStr; strT += strE.v;
  endT += s.baseEnd; endT += endE.v;
  agiT += s.baseAgi; agiT += agiE.v;

  DerivedStats& d = s.stats;
  // 2. 躲避 (the open addend U is 0).
  const double U = 0;
  d.dodge = std::floor(U + 10 + 576 + dodgeE.v);
  // 3. 速度: the three bases are summed as integers first.
  Sum16 bases;
  bases += s.baseEnd; bases += s.baseCon; bases += s.baseStr;
  d.speed = std::floor(0.1 * bases.v + 0.7 * agiT.v + spdE.v);
  // 4. 灵力.
  d.spirit = static_cast<double>(
      static_cast<long long>(std::floor(0.3 * s.baseCon + 0.7 * magT.v + 0.4 * s.baseStr + 0.2 * s.baseEnd + 195)) +
      spiritE.v);
  // 5. The working attributes start again from base plus worn bonuses.
  s.attributes.set(1, conT.v);
  s.attributes.set(2, magT.v);
  s.attributes.set(3, strT.v);
  s.attributes.set(4, endT.v);
  s.attributes.set(5, agiT.v);
  // 6. Race.
  s.race = raceOfSect(sect);
  // 7. Race formulas.
  const auto k = coefficientsOf(s.race);
  d.blood = std::floor(((conT.v + conE.v) * k.a + 100 + hpE.v) * k.b);
  d.magic = std::floor(((magT.v + magE.v) * k.c + 80 + mpE.v) * k.b);
  d.hit = std::floor(strT.v * k.d + k.e + hitE.v);
  d.damage = std::floor(strT.v * k.f + 40 + dmgE.v + hitE.v / 3.0);
  d.defence = std::floor(endT.v * k.g + defE.v + 338);
  // 8. Sect adjustments; a text that is no sect has none.
  const SectInfo* row = sectNamed(sect);
  if (!row) return;
  if (row->hitBonus) addSectBonus(d.hit, row->hitBonus);
  addSectBonus(d.damage, row->damageBonus);
  switch (row->formula) {
    case SectFormula::None:
      break;
    case SectFormula::UnflooredSpeed: {
      const double U2 = 0;
      // Neither is floored: 速度 can show a fraction (883.5).
      d.dodge = U2 + 10 + dodgeE.v;
      d.speed = static_cast<double>(conT.v + endT.v + strT.v) + 0.7 * agiT.v + spdE.v + 273;
      break;
    }
    case SectFormula::HeavenlyBlood:
      d.blood = std::floor(((conT.v + conE.v) * 4.5 + 100 + hpE.v) * 3.08);
      break;
    case SectFormula::ManorMagic:
      d.magic = std::floor(((magT.v + magE.v) * 3.5 + 80 + mpE.v) * 3.4000000000000004);
      break;
  }
}

}  // namespace zxj
