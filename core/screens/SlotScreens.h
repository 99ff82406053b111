#pragma once
// The save screen `savegame` and the load screen `loadgame`: six slots in two
// rows of three, a green frame around the picked slot, an action button and
// a cancel button.
#include <cstddef>

#include "screens/Screen.h"

namespace zxj {

class SlotScreen : public Screen {
 public:
  // `action` is the action button's name (`save` or `load`) and `word` the
  // word on it.
  SlotScreen(ScreenId id, const std::string& action, const std::string& word);
};

class SaveScreen : public SlotScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Save;
  SaveScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

class LoadScreen : public SlotScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Load;
  LoadScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;
};

// Readies a slot screen before it is shown: frame hidden, size reset, its
// slot variable (saveSlot or loadSlot) 0, and each slot picture "have_r" when
// the slot file holds a line of a record's length up to `bound`, else
// "none_r".
void prepareSlotScreen(Game& g, Screen& s, std::size_t bound);

}  // namespace zxj
