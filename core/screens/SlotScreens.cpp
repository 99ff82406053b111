#include "screens/SlotScreens.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

SaveScreen::SaveScreen() : Screen("savegame") {}
void SaveScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}
LoadScreen::LoadScreen() : Screen("loadgame") {}
void LoadScreen::onMouse(Game&, const std::string&, int, const MouseEvent&) {}

void openSaveScreen(Game&) {}
void openLoadFromMain(Game&) {}
void openLoadFromStart(Game&) {}

}  // namespace zxj
