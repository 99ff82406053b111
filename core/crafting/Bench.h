#pragma once
// The crafting bench: two bench slots fed from the bag, its message line
// and the slot pictures. Every item on the bench came out of the bag and
// goes back into it when taken off or when the bench closes.
#include <string>

namespace zxj {
class Game;
class Screen;

// Three spaces, then the seven gem names of three characters each.
extern const std::string GEM_NAMES_TEXT;
// Name of gem kind digit d: three characters at position 3d + 1 (d = 0 gives
// three spaces; a digit past the table gives the empty text).
std::string gemNameOfDigit(int d);

// The bench screen, created hidden on first use.
Screen& benchScreen(Game& g);
// Writes the bench message line hc_ms.
void setBenchMessage(Game& g, const std::string& text);
// Shows on hcgood1/hcgood2 the icons of what lies on the bench, hides an
// empty slot's picture.
void showBenchSlots(Game& g);
// Hides the selection frame Line1..Line4 of the bench.
void hideSelectionFrame(Game& g);

// Main window `make`: empties the bench and shows it modally.
void openBench(Game& g);  // declared in screens/Openers.h as well
// Double click on bag picture `index` of the bench.
void placeOnBench(Game& g, int index);
// Click on hcgood1 (n = 1) or hcgood2 (n = 2).
void returnFromBench(Game& g, int n);
// Image1, a right-button press on the background, or the close box.
void closeBench(Game& g);

}  // namespace zxj
