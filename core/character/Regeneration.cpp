#include "character/Regeneration.h"

namespace zxj {

void regenerationTick(GameState& s) {
  // 人气 is a whole number that time does not change; the tick only shows it.
  s.display.yx_rq = plainNumber(s.popularity);
  if (s.vitality < ENERGY_CAP) ++s.vitality;
  if (s.stamina < ENERGY_CAP) ++s.stamina;
  showVitality(s);
  showStamina(s);
}

}  // namespace zxj
