#include "screens/TitleScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

TitleScreen::TitleScreen() : Screen("chs") {}

void TitleScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openTitles(Game&) {}

}  // namespace zxj
