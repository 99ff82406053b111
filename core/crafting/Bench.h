#pragma once
// The crafting bench: two bench slots fed from the bag. Every item on the
// bench came out of the bag and goes back into it when taken off or when
// the bench closes.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace zxj {

// What a bench rule writes into the bench's message line hc_ms; nullopt
// leaves the line as it is.
using BenchMessage = std::optional<std::string>;

// Three spaces, then the seven gem names of three characters each.
extern const std::string GEM_NAMES_TEXT;
// Name of gem kind digit d: three characters at position 3d + 1 (d = 0 gives
// three spaces; a digit past the table gives the empty text).
std::string gemNameOfDigit(int d);

// Opening the bench: both bench slots emptied, no bag slot selected.
void clearBench(GameState& s);

struct Placed {
  std::string message;  // the new message line
  bool placed = false;  // the item left the bag
};
// Double click on bag slot `index` of the bench.
Placed placeOnBench(GameState& s, int index);
// Click on bench slot n (1 or 2): its item back into the bag.
void returnFromBench(GameState& s, int n);
// Closing the bench: whatever lies on it back into the bag.
void returnBenchItems(GameState& s);

}  // namespace zxj
