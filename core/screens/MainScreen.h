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
  void onMouse(Game& g, ControlId control, int index, const MouseEvent& e) override;
  void onTick(Game& g, TimerId timer) override;
  void onCloseBox(Game& g) override;
  void sync(Game& g) override;

  // A loaded game's character: its portrait, and no selection frame.
  void showLoadedCharacter(int character);
  // A new character: portrait and pet, no frame, the window at its place.
  void showNewCharacter(int character, int pet);

  // The attribute the held add (point1) or remove (point2) button acts on.
  int addAttrIndex = 1;
  int removeAttrIndex = 1;

 private:
  void onPointButton(Game& g, bool add, int i, const MouseEvent& e);
  void showItemMove(Game& g, const ItemMove& m);
  // The point button whose press was refused; its click stays silent.
  struct PointButton {
    bool add = false;
    int attribute = 0;
    bool operator==(const PointButton&) const = default;
  };
  std::optional<PointButton> refusedPress_;
};

}  // namespace zxj
