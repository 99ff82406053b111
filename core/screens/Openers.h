#pragma once
// How the main window and the start screen open the other screens. Each
// function prepares its screen as the game does and shows it.
#include <string>

namespace zxj {
class Game;
struct NewCharacter;

void openCreation(Game& g);        // start: new game  (screens/ComeScreen.cpp)
void openTitles(Game& g);          // main: playch     (screens/TitleScreen.cpp)
void openHelp(Game& g);            // main: help       (screens/HelpScreen.cpp)
void openShop(Game& g);            // main: shop       (screens/ShopScreen.cpp)
void openBench(Game& g);           // main: make       (screens/BenchScreen.cpp)
void openLuckyWork(Game& g);       // main: dagongs    (screens/LuckyScreen.cpp)
void openSaveScreen(Game& g);      // main: save1      (screens/SlotScreens.cpp)
void openLoadFromMain(Game& g);    // main: load1, after its question
void openLoadFromStart(Game& g);   // start: continue

// A confirmed new character: the game reset and the main window shown
// (screens/ComeScreen.cpp).
void beginNewGame(Game& g, const NewCharacter& c, const std::string& name);

}  // namespace zxj
