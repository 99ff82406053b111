#pragma once
// The start screen: new game, continue a saved game, quit.
#include "screens/Screen.h"

namespace zxj {

enum class StartControl : ControlId {
  NewGame = FIRST_OWN_CONTROL,  // Image2 開始游戲
  Continue,                     // Image3 讀取進度
  Quit,                         // Image4 退出游戲
};

class StartScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Start;
  StartScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
};

}  // namespace zxj
