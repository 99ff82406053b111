#include "screens/HelpScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

HelpScreen::HelpScreen() : Screen("helps") {}

void HelpScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openHelp(Game&) {}

}  // namespace zxj
