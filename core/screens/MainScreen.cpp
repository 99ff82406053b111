#include "screens/MainScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

MainScreen::MainScreen() : Screen("main") {}

void MainScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

}  // namespace zxj
