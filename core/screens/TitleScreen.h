#pragma once
// The title screen: the character's titles; a double-click wears one.
#include "screens/Screen.h"
#include "state/GameState.h"

namespace zxj {

enum class TitleControl : ControlId {
  Heading = FIRST_OWN_CONTROL,  // Label1 我的称谓（双击选择）
  List,                         // chss1: the titles
  Hide,                         // Image1 隐藏称谓
  Close,                        // Image2 关闭
};

class TitleScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Titles;
  TitleScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
  // A new character's titles fill the list; nothing is selected.
  void showTitles(const GameState& s);
};

}  // namespace zxj
