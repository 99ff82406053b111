#include "screens/StartScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

StartScreen::StartScreen() : Screen(ID) {
  const struct {
    const char* name;
    const char* caption;
    int top;
  } BUTTONS[] = {{"Image2", "開始游戲", 3000}, {"Image3", "讀取進度", 3720}, {"Image4", "退出游戲", 4440}};
  for (const auto& b : BUTTONS) {
    add(makePicture(b.name, -1, std::string("btn:") + b.caption, 5520, b.top, 1605, 585));
  }
}

void StartScreen::onMouse(Game& g, const std::string& control, int, const MouseEvent& e) {
  if (!isLeftClick(e)) return;
  if (control == "Image2") {
    openCreation(g);
  } else if (control == "Image3") {
    openLoadFromStart(g);
  } else if (control == "Image4") {
    g.quit();
  }
}

void StartScreen::onCloseBox(Game& g) { g.quit(); }

}  // namespace zxj
