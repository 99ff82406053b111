#pragma once
// The help screen: a fixed text about the game, and a hidden bonus spot.
#include <string>

#include "screens/Screen.h"

namespace zxj {

// The help text: its 42 lines, each preceded by CR LF.
std::string helpText();

enum class HelpControl : ControlId {
  Text = FIRST_OWN_CONTROL,  // Text1: the help text
  Picture,                   // Image1: the picture beside it
  Close,                     // Image2
  Bonus,                     // Image3: the invisible spot under the text
  Credit1,                   // Label1..Label3: the lines at the bottom
  Credit2,
  Credit3,
};

class HelpScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Help;
  HelpScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
};

}  // namespace zxj
