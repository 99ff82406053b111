#include "character/Creation.h"

#include "Game.h"
#include "character/Stats.h"
#include "character/Titles.h"
#include "saves/NameCheck.h"
#include "screens/MainScreen.h"
#include "state/Catalogues.h"

namespace zxj {

std::array<int16_t, 5> startingBases(const std::string& race) {
  if (race == "魔") return {167, 166, 166, 163, 163};
  if (race == "仙") return {167, 160, 166, 167, 165};
  return {165, 165, 165, 165, 165};
}

std::optional<std::string> acceptName(Game& g, const std::string& typed) {
  std::string name = trimSpaces(typed);
  if (name.empty()) {
    g.inform(BLANK_NAME_MESSAGE);
    return std::nullopt;
  }
  if (!nameFitsSaveFile(name)) {
    g.inform(UNSAVABLE_NAME_MESSAGE);
    return std::nullopt;
  }
  return name;
}

void startNewGame(Game& g, const NewCharacter& c, const std::string& name) {
  GameState& s = g.state();
  auto& d = s.display;
  const auto who = characterByIndex(c.character);
  if (!who) return;

  s.animationCode = "0";

  Screen& main = g.ensure(ScreenId::Main);
  main.at("playerpet").picture = "pet:" + std::to_string(c.pet);
  main.at("playerpic_j").picture = "portrait:" + std::to_string(c.character);
  // The frame of a bag slot chosen in the game before names nothing now.
  hideFrame(main);
  d.yx_name = name;
  d.yx_menpai = c.sect;

  s.sect = c.sect;
  s.playerName = name;
  s.characterName = who->name;

  giveNewTitles(g, c.sect);

  s.inventory.fill("");
  s.equipment.fill(EMPTY_EQUIPMENT);
  g.refreshItemIcons();

  g.setAnimation(c.animationPath);

  s.race = c.race;
  const auto bases = startingBases(c.race);
  s.baseCon = bases[0];
  s.baseMag = bases[1];
  s.baseStr = bases[2];
  s.baseEnd = bases[3];
  s.baseAgi = bases[4];

  s.selectedSlot = 0;
  s.vitality = 200;
  s.stamina = 200;
  showVitality(s);
  showStamina(s);

  s.freePoints = 890;
  d.yx_ql = plainNumber(s.freePoints);

  s.popularity = 0;
  d.yx_rq = plainNumber(s.popularity);

  s.money = 2000;
  showMoney(s);

  recomputeStats(s, s.sect);

  g.discard(ScreenId::Come);

  main.left = MAIN_LEFT;
  main.top = MAIN_TOP;
  main.width = MAIN_WIDTH;
  main.height = MAIN_HEIGHT;
  d.caption = "铸星记Offline - (东海一区[听潮阁] - " + name + "[120])";
  g.show(ScreenId::Main, false);
}

}  // namespace zxj
