#pragma once
// The item description panel shown while a mouse button is held on an item.
#include "screens/Screen.h"

namespace zxj {
class Game;

enum class PanelVariant { MainInventory, MainEquipment, Shop, Bench };

// Adds the panel's controls (backpic, sx_good, sxshow(0..10)), hidden, to a screen.
void addDescriptionPanel(Screen& s);
// A press on bag picture / worn picture `slot` of the screen: shows the panel.
void pressItem(Game& g, Screen& s, PanelVariant v, int slot, const MouseEvent& e);
// The release: hides the panel.
void releaseItem(Screen& s);
// Fills the panel's texts and positions for the slot.
void showItemDescription(Game& g, Screen& s, PanelVariant v, int slot);

}  // namespace zxj
