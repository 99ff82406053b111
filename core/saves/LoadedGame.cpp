#include "saves/LoadedGame.h"

#include "character/Animation.h"
#include "character/Stats.h"
#include "state/Catalogues.h"

namespace zxj {

std::optional<std::string> settleLoadedGame(GameState& s, int characterNumber) {
  s.characterShown = true;
  showMoney(s);
  showStamina(s);
  s.workingFreePoints = s.freePoints;
  recomputeStats(s, s.sect);
  // A bag slot chosen in the game just replaced names nothing in this one:
  // the discard button must not throw away a loaded item.
  s.selectedSlot = 0;
  const auto c = characterByIndex(characterNumber);
  if (!c) return std::nullopt;
  return std::string("datax/rwani/") + c->animationLetter + s.animationCode + ".lyr";
}

}  // namespace zxj
