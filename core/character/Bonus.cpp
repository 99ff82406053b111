/*
 * Grants the help bonus: money rises, and stamina stops at the limit.
 */
#include "character/Bonus.h"

#include <algorithm>

namespace zxj {

void helpBonus(GameState& s) {
  s.money += 1000;
  if (s.stamina < BONUS_STAMINA_LIMIT)
    s.stamina = static_cast<int16_t>(std::min<int>(s.stamina + ENERGY_CAP, BONUS_STAMINA_LIMIT));
  showMoney(s);
}

}  // namespace zxj
