#pragma once
// The one builder of item texts for the tests and the benchmarks: an Item
// written by the game's own codec.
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

// A gem of digit d (1..7) and `level`, as synthesis makes it.
inline std::string gemText(int digit, int level) {
  return itemText({.kind = GEM_KIND_BASE + digit, .level = level});
}

}  // namespace zxj
