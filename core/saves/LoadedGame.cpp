#include "saves/LoadedGame.h"

#include "character/Animation.h"
#include "character/Stats.h"
#include "state/Catalogues.h"

namespace zxj {

std::optional<std::string> settleLoadedGame(GameState& s, int characterNumber) {
  auto& d = s.display;
  d.caption = mainCaption(s.playerName);
  d.yx_name = s.playerName;
  d.yx_menpai = s.sect;
  showMoney(s);
  showVitality(s);
  showStamina(s);
  d.yx_rq = plainNumber(s.popularity);
  d.yx_ql = plainNumber(s.freePoints);
  recomputeStats(s, s.sect);
  // A bag slot chosen in the game just replaced names nothing in this one:
  // the discard button must not throw away a loaded item.
  s.selectedSlot = 0;
  const auto c = characterByIndex(characterNumber);
  if (!c) return std::nullopt;
  return std::string("datax/rwani/") + c->animationLetter + s.animationCode + ".lyr";
}

}  // namespace zxj
