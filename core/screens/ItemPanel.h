#pragma once
// The item description panel of a screen (backpic, sx_good, sxshow(0..10)):
// shown while a mouse button is held on an item.
#include "screens/Screen.h"

namespace zxj {
class Context;

enum class PanelVariant { MainInventory, MainEquipment, Shop, Bench };

// Adds the panel's controls, hidden, to a screen. Controls later in the
// list draw on top, so call it after the screen's other controls; if it
// already has a panel, the panel is moved to the end instead (so calling it
// again at the end of a constructor is safe).
void addDescriptionPanel(Screen& s);
// A press on bag picture / worn picture `slot` of the screen: shows the panel.
void pressItem(Context& g, Screen& s, PanelVariant v, int slot, const MouseEvent& e);
// The release: hides the panel.
void releaseItem(Screen& s);
// Fills the panel's texts and positions for the slot.
void showItemDescription(Context& g, Screen& s, PanelVariant v, int slot);

}  // namespace zxj
