#pragma once
// The save screen `savegame` and the load screen `loadgame`: six slots in two
// rows of three, a green frame around the picked slot, an action button and
// a cancel button.
#include <cstddef>

#include "screens/Screen.h"

namespace zxj {

enum class SlotControl : ControlId {
  Slot = FIRST_OWN_CONTROL,  // savenums(1..6): the slot pictures
  SlotCaption,               // slotname(1..6) 存档一..存档六
  Action,                    // save 储存 / load 读取
  Cancel,                    // Image2 取消
  Close,                     // Image1
};

class SlotScreen : public Screen {
 public:
  // `names` is the screen's table (its action button is `save` or `load`)
  // and `word` the word on that button.
  SlotScreen(ScreenId id, std::span<const ControlName> names, const std::string& word);
  void onOpen(Context& g, ScreenId from, bool fresh) override;
};

class SaveScreen : public SlotScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Save;
  SaveScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
};

class LoadScreen : public SlotScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Load;
  LoadScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
};

// Readies a slot screen before it is shown: frame hidden, size reset, its
// slot variable (saveSlot or loadSlot) 0, and each slot picture a held
// record when the slot file holds a line of a record's length up to
// `bound`, else an empty one.
void prepareSlotScreen(Context& g, Screen& s, std::size_t bound);

}  // namespace zxj
