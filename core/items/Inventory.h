#pragma once
// Selecting, wearing, taking off and discarding bag items; shared by the
// main window, the shop and the crafting bench.
#include "items/Description.h"

namespace zxj {
class Game;
class Screen;

// Click on bag picture i of `view` (its playergoods and frame Line1..Line4).
void selectSlot(Game& g, Screen& view, int i);
// Double-click on bag picture i of the main window.
void wearItem(Game& g, int i);
// Double-click on worn picture s (1..6) of the main window.
void takeOffItem(Game& g, int s);
// The discard button of `view`.
void discardItem(Game& g, Screen& view);

// A mouse event on bag picture i of a screen that shows the bag: a left
// click selects, a press shows the description panel and a release hides
// it; a left double-click runs `onDoubleClick` when the screen has one.
void bagPictureEvent(Game& g, Screen& view, PanelVariant v, int i, const MouseEvent& e,
                     void (*onDoubleClick)(Game&, int) = nullptr);

}  // namespace zxj
