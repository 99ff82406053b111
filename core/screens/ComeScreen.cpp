#include "screens/ComeScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

ComeScreen::ComeScreen() : Screen("come") {}

void ComeScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openCreation(Game&) {}

}  // namespace zxj
