#pragma once
// The main window: the hub of a running game. Created once, at the first new
// game or load, and never discarded; restart and load only hide it.
#include <optional>

#include "items/Inventory.h"
#include "outfit/Wearing.h"
#include "screens/MainControls.h"
#include "screens/Screen.h"

namespace zxj {

class MainScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Main;
  MainScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onTick(Context& g, TimerId timer) override;
  Requests onCloseBox(Context& g) override;
  void sync(Context& g) override;

  // A loaded game's character: its portrait, and no selection frame.
  void showLoadedCharacter(int character);
  // A new character: portrait and pet, no frame, the window at its place.
  void showNewCharacter(int character, int pet);

  // The attribute the held add (point1) or remove (point2) button acts on.
  int addAttrIndex = 1;
  int removeAttrIndex = 1;

 private:
  Requests onPointButton(Context& g, bool add, int i, const MouseEvent& e);
  static Requests itemMoveShown(const ItemMove& m);
  // The point button whose press was refused; its click stays silent.
  struct PointButton {
    bool add = false;
    int attribute = 0;
    bool operator==(const PointButton&) const = default;
  };
  std::optional<PointButton> refusedPress_;
};

}  // namespace zxj
