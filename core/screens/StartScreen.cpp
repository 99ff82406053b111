#include "screens/StartScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

StartScreen::StartScreen() : Screen("start") {}

void StartScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

}  // namespace zxj
