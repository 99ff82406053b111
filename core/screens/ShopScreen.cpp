#include "screens/ShopScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

ShopScreen::ShopScreen() : Screen("shops") {}

void ShopScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openShop(Game&) {}

}  // namespace zxj
