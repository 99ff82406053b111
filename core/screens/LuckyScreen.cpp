#include "screens/LuckyScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

LuckyScreen::LuckyScreen() : Screen("dagong") {}

void LuckyScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openLuckyWork(Game&) {}

}  // namespace zxj
