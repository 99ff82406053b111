#pragma once
// Forging: one guide book and one refined iron become a random level-150
// weapon or piece of equipment.
#include <optional>
#include <string>

#include "crafting/Bench.h"

namespace zxj {
class Random;

// Group letter of book kind k is the character at position k - 43.
extern const std::string GROUP_LETTERS;  // 武衣腰盔靴链
// Ten pairs of attribute bonus groups, two digits each.
extern const std::string ATTR_PAIRS;

// The six weapon kinds a character forges, as twelve digits, keyed by the
// first character of the character's name; nullopt for an unknown name.
std::optional<std::string> weaponChoices(const std::string& characterName);

// Builds a forged item of group `groupLetter`, taking every draw from `r`
// in the game's fixed order. nullopt (and no draw made) when the letter is
// not a group or a weapon is asked of a character without weapons.
std::optional<Item> forgedItem(Random& r, const std::string& groupLetter, const std::string& characterName,
                               const std::string& gender);

// The forge button: checks the bench for one book and one iron.
BenchMessage forgeItem(GameState& s, Random& r);
// Spends the stamina and the materials and puts the new item in the bag.
BenchMessage forgeEquipment(GameState& s, Random& r, const std::string& groupLetter);

}  // namespace zxj
