/*
 * Supplies the new-character rules: starting attributes by race, the typed name's check and the
 * state reset for a new game.
 */
#include "character/Creation.h"

#include "character/Stats.h"
#include "character/Titles.h"
#include "text/NameCheck.h"
#include "state/Catalogues.h"

namespace zxj {

// A text that is no race starts as 人.
std::array<int16_t, 5> startingBases(const std::string& race) {
  // Text naming no race falls back to 人, whose bases are 165 in all five.
  switch (raceNamed(race).value_or(Race::Human)) {
    case Race::Demon: return {167, 166, 166, 163, 163};
    case Race::Immortal: return {167, 160, 166, 167, 165};
    case Race::Human: break;
  }
  return {165, 165, 165, 165, 165};
}

NameCheck checkName(const std::string& typed) {
  std::string name = trimSpaces(typed);
  // A name of spaces only trims to empty and is refused as blank.
  if (name.empty()) return {std::nullopt, BLANK_NAME_MESSAGE};
  if (!nameFitsSaveFile(name)) return {std::nullopt, UNSAVABLE_NAME_MESSAGE};
  return {name, ""};
}

void startNewGame(GameState& s, const NewCharacter& c, const std::string& name) {
  const auto who = characterByIndex(c.character);
  // An index with no character leaves the state untouched.
  if (!who) return;

  s.animationCode = '0';  // a char: the literal "0" draws GCC 12's false -Wrestrict (GCC bug 105329)
  s.characterShown = true;
  s.sect = c.sect;
  s.playerName = name;
  s.characterName = who->name;
  giveNewTitles(s, c.sect);
  s.inventory.fill(BagSlot());
  s.equipment.fill(WornSlot::empty());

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
  showStamina(s);

  s.freePoints = 890;
  // The working pool starts equal to the committed one, so no change is pending.
  s.workingFreePoints = s.freePoints;

  s.popularity = 0;

  s.money = 2000;
  showMoney(s);

  // Runs last, once the bases, race and emptied equipment are in place.
  recomputeStats(s, s.sect);
}

}  // namespace zxj
