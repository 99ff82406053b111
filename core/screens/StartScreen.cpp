/*
 * Builds the start screen's three grand buttons and turns left clicks on them into requests: open
 * the new-game route, open the continue route, or quit. The close box quits too.
 */
#include "screens/StartScreen.h"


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
    // The buttons share left 5520 and size 1605×585 and stand 720 apart, which leaves 135 between
    // one button's bottom and the next one's top.
    add(makePicture(b.name, -1, Picture::button(b.caption, ButtonStyle::Grand), 5520, b.top, 1605, 585));
  }
}

Requests StartScreen::onMouse(Context&, ControlId control, int, const MouseEvent& e) {
  Requests r;
  if (!isLeftClick(e)) return r;
  switch (C(control)) {
    case C::NewGame: return r.open(Route::NewGame);
    case C::Continue: return r.open(Route::Continue);
    case C::Quit: return r.quit();
    default: return r;
  }
}

Requests StartScreen::onCloseBox(Context&) { return Requests().quit(); }

}  // namespace zxj
