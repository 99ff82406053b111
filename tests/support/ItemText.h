#pragma once
// The one builder of items for the tests and the benchmarks, and their
// texts as the game's own codec writes them.
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

namespace zxj {

// The text of `item`; a fixture that does not fit the codec is a fault of
// the test and throws.
inline std::string itemText(const Item& item) {
  const auto text = encodeItem(item);
  if (!text) throw std::invalid_argument("item fixture of kind " + std::to_string(item.kind) + " does not fit");
  return *text;
}

// A piece of equipment as forging makes it (durability 500), field by
// field; bonuses, codes and inlaid gems are 0 unless given.
inline Item gear(int kind, int element, int level, int valueA, int valueB, std::array<int, 5> attr = {},
                 std::array<int, 6> gems = {}, int skill = 0, int effect = 0, int status = 0, int gem1 = 0,
                 int gem2 = 0) {
  return Item{.kind = kind, .element = element, .level = level, .gemKind1 = gem1, .gemKind2 = gem2,
              .valueA = valueA, .valueB = valueB, .durability = 500, .attrBonus = attr, .gemBonus = gems,
              .skill = skill, .effect = effect, .status = status};
}

// The text of a bag or bench slot, "" when it is empty.
inline std::string bagText(const BagSlot& slot) { return bagSlotText(slot).value_or("<no text>"); }
// The kind in a bag or bench slot, 0 when it is empty.
inline int kindOf(const BagSlot& slot) { return slot ? slot->kind : 0; }

// The item a text holds; a fixture that is no item text throws.
inline Item itemOf(std::string_view text) {
  const auto item = decodeItem(text);
  if (!item) throw std::invalid_argument("fixture is no item text: " + std::string(text));
  return *item;
}

// A gem of digit d (1..7) and `level`, as synthesis makes it.
inline Item gemItem(int digit, int level) { return Item{.kind = GEM_KIND_BASE + digit, .level = level}; }

// Failed checks print items and slots as the save file spells them.
inline void PrintTo(const Item& item, std::ostream* os) { *os << encodeItem(item).value_or("<no text>"); }
inline void PrintTo(const WornSlot& w, std::ostream* os) {
  *os << (w.neverFilled() ? "<never filled>" : w.isEmpty() ? "<empty>" : encodeItem(*w.item()).value_or("<no text>"));
}

}  // namespace zxj
