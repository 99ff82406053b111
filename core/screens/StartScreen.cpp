#include "screens/StartScreen.h"

#include "Game.h"
#include "screens/Openers.h"

namespace zxj {

namespace {
using C = StartControl;
constexpr ControlName NAMES[] = {{C::NewGame, "Image2"}, {C::Continue, "Image3"}, {C::Quit, "Image4"}};
}  // namespace

StartScreen::StartScreen() : Screen(ID, NAMES) {
  const struct {
    const char* name;
    const char* caption;
    int top;
  } BUTTONS[] = {{"Image2", "開始游戲", 3000}, {"Image3", "讀取進度", 3720}, {"Image4", "退出游戲", 4440}};
  // The start screen's buttons are the grand ones.
  for (const auto& b : BUTTONS) {
    add(makePicture(b.name, -1, Picture::button(b.caption, ButtonStyle::Grand), 5520, b.top, 1605, 585));
  }
}

void StartScreen::onMouse(Game& g, ControlId control, int, const MouseEvent& e) {
  if (!isLeftClick(e)) return;
  switch (C(control)) {
    case C::NewGame:
      openCreation(g);
      break;
    case C::Continue:
      openLoadFromStart(g);
      break;
    case C::Quit:
      g.quit();
      break;
    default:
      break;
  }
}

void StartScreen::onCloseBox(Game& g) { g.quit(); }

}  // namespace zxj
