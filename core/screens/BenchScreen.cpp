#include "screens/BenchScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

BenchScreen::BenchScreen() : Screen("hecheng") {}

void BenchScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openBench(Game&) {}

}  // namespace zxj
