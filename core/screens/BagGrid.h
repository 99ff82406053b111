#pragma once
// The 24 bag pictures playergoods(1..24) that the main window, the shop and
// the crafting bench show: laid out from each screen's own table of places,
// drawn from the bag in the game state, and their mouse events.
#include <array>

#include "screens/ItemPanel.h"
#include "state/GameState.h"

namespace zxj {
class Context;

// Three rows of eight: slot k in row (k − 1) ÷ 8 and column (k − 1) mod 8.
struct BagLayout {
  std::array<int, 8> columnLefts;
  std::array<int, 3> rowTops;
};

void addBagGrid(Screen& s, const BagLayout& layout);
// Each picture shows its slot's item, or the empty slot.
void showBag(Screen& s, const GameState& st);
// A mouse event on bag picture i: a left click selects the slot and frames
// it, a press shows the description panel and a release hides it. True for
// a left double-click, which the screen answers itself.
bool bagEvent(Context& g, Screen& view, PanelVariant v, int i, const MouseEvent& e);
// The discard button of a screen with a bag: throws away the framed item.
void discardFramed(Context& g, Screen& view);

// A modal screen over the main window that shows the bag (the shop, the
// crafting bench): its bag follows the state, its close box closes it.
class BagScreen : public Screen {
 public:
  using Screen::Screen;
  Requests onCloseBox(Context& g) override { return close(g); }
  void sync(Context& g) override;

 protected:
  // Image1, a right-button press on the background, or the close box.
  virtual Requests close(Context& g) = 0;
};

}  // namespace zxj
