/*
 * Each tick raises 活力 and 体力 by one while below ENERGY_CAP, then calls showStamina.
 */
#include "character/Regeneration.h"

namespace zxj {

void regenerationTick(GameState& s) {
  if (s.vitality < ENERGY_CAP) ++s.vitality;
  if (s.stamina < ENERGY_CAP) ++s.stamina;
  showStamina(s);
}

}  // namespace zxj
