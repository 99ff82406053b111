#include "Game.h"
#include "screens/BenchScreen.h"
#include "screens/ComeScreen.h"
#include "screens/HelpScreen.h"
#include "screens/LuckyScreen.h"
#include "screens/MainScreen.h"
#include "screens/ShopScreen.h"
#include "screens/SlotScreens.h"
#include "screens/StartScreen.h"
#include "screens/TitleScreen.h"

namespace zxj {

std::unique_ptr<Screen> makeScreen(const std::string& name) {
  if (name == "start") return std::make_unique<StartScreen>();
  if (name == "come") return std::make_unique<ComeScreen>();
  if (name == "main") return std::make_unique<MainScreen>();
  if (name == "chs") return std::make_unique<TitleScreen>();
  if (name == "helps") return std::make_unique<HelpScreen>();
  if (name == "shops") return std::make_unique<ShopScreen>();
  if (name == "hecheng") return std::make_unique<BenchScreen>();
  if (name == "dagong") return std::make_unique<LuckyScreen>();
  if (name == "savegame") return std::make_unique<SaveScreen>();
  if (name == "loadgame") return std::make_unique<LoadScreen>();
  return nullptr;
}

}  // namespace zxj
