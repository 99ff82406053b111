#pragma once
// Shared pieces of the save tests: games set up as character creation leaves
// them, item texts, and raw file access.
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ItemText.h"

#include "TestGame.h"
#include "character/Creation.h"
#include "items/ItemCode.h"
#include "screens/ComeScreen.h"
#include "state/Catalogues.h"

namespace zxj::testing {

// A new game of character `character` in `sect`, exactly as creation starts it.
inline void newGame(Game& g, int character, const std::string& sect, const std::string& name) {
  auto who = characterByIndex(character);
  ASSERT_TRUE(who.has_value());
  g.state().gender = who->gender;
  Context ctx(g);
  g.apply(beginNewGame(
      ctx, NewCharacter{character, 1, sect, who->race, std::string("datax/rwani/") + who->animationLetter + "0.lyr"},
      name));
}

inline std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The fields a save carries, copied over; everything else stays.
inline void copySavedFields(const GameState& from, GameState& to) {
  to.playerName = from.playerName;
  to.gender = from.gender;
  to.sect = from.sect;
  to.characterName = from.characterName;
  to.animationCode = from.animationCode;
  to.money = from.money;
  to.popularity = from.popularity;
  to.stamina = from.stamina;
  to.vitality = from.vitality;
  to.baseCon = from.baseCon;
  to.baseMag = from.baseMag;
  to.baseStr = from.baseStr;
  to.baseEnd = from.baseEnd;
  to.baseAgi = from.baseAgi;
  to.freePoints = from.freePoints;
  to.equipment = from.equipment;
  to.inventory = from.inventory;
}

// 神天兵 of 天宫 with a full set worn, the weapon 五虎断魂 (animation 5),
// and odd numbers at the edges of their fields.
inline void armedGame(Game& g) {
  newGame(g, 11, "天宫", "天兵9号");
  GameState& s = g.state();
  s.equipment.set(1, gear(40, 3, 6, 120, 80, {}, {0, 0, 0, 12, 24, 0}, 4, 2, 1, 7, 1));
  s.equipment.set(2, gear(42, 0, 3, 150, 0, {}, {}, 0, 0, 0, 2));
  s.equipment.set(3, gear(2, 5, 9, 512, 430, {12, 0, 7, 0, 0}, {0, 16, 0, 0, 0, 0}, 20, 9, 11, 4, 2));
  s.equipment.set(4, gear(37, 1, 0, 200, 0, {0, 3, 0, 0, 5}));
  s.equipment.set(5, gear(39, 2, 0, 300, 90));
  s.equipment.set(6, gear(43, 4, 0, 60, 30, {}, {8, 0, 0, 0, 0, 0}));
  s.animationCode = "5";
  s.money = 999999999999.0;
  s.popularity = 9999;
  s.stamina = 1465;
  s.vitality = 0;
  s.baseCon = 9999;
  s.freePoints = 0;
}

}  // namespace zxj::testing
