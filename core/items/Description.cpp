#include "items/Description.h"

#include "Game.h"

namespace zxj {

void addDescriptionPanel(Screen&) {}
void pressItem(Game&, Screen&, PanelVariant, int, const MouseEvent&) {}
void releaseItem(Screen&) {}
void showItemDescription(Game&, Screen&, PanelVariant, int) {}

}  // namespace zxj
