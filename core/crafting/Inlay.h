#pragma once
// Gem inlay: a gem set into a weapon or piece of equipment raises its
// forging level by one and adds the gem's bonus to one of its numbers.
#include <optional>
#include <string>

namespace zxj {
class Game;

// Refusal texts of the slot kinds, and whether gem digit d suits item kind k.
bool gemSuits(int itemKind, int gemDigit);
std::string gemRefusal(int itemKind);

// The item text with gem digit d set at gem position 1 or 2, the level one
// higher and the gem's bonus added; nullopt when a number would outgrow
// its field or the gem does not suit the item.
std::optional<std::string> inlaidText(const std::string& itemText, int position, int gemDigit);

// The inlay button: orders the bench, checks the rules, inlays.
void inlayGem(Game& g);
// Empties the bench and puts the rewritten item into the bag.
void applyGem(Game& g, const std::string& itemText, int position, int gemDigit);

}  // namespace zxj
