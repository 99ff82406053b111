#pragma once
// Gem inlay: a gem set into a weapon or piece of equipment raises its
// forging level by one and adds the gem's bonus to one of its numbers.
#include <optional>
#include <string>

#include "crafting/Bench.h"

namespace zxj {

// Refusal texts of the slot kinds, and whether gem digit d suits item kind k.
bool gemSuits(int itemKind, int gemDigit);
std::string gemRefusal(int itemKind);

// The item with gem digit d set at gem position 1 or 2, the level one
// higher and the gem's bonus added; nullopt when a number would outgrow
// its field or the gem does not suit the item.
std::optional<Item> inlaidItem(const Item& item, int position, int gemDigit);

// The inlay button: orders the bench, checks the rules, inlays.
BenchMessage inlayGem(GameState& s);
// inlayGem in its two steps: with both bench slots filled the lower kind
// goes to slot 1, an exchange that stays even when the inlay is refused
// (true when the slots were exchanged); then the checks and the inlay.
bool orderBenchForInlay(GameState& s);
BenchMessage inlayOrderedBench(GameState& s);
// Empties the bench and puts the rewritten item into the bag.
BenchMessage applyGem(GameState& s, const Item& item, int position, int gemDigit);

}  // namespace zxj
