#pragma once
// The main window: the hub of a running game. Created once, at the first new
// game or load, and never discarded; restart and load only hide it.
#include "items/Inventory.h"
#include "outfit/Wearing.h"
#include "screens/Screen.h"

namespace zxj {

// The five attribute labels in button order: 体质 魔力 力量 耐力 敏捷.
inline const char* const ATTRIBUTE_LABELS[5] = {"yx_tz", "yx_ml", "yx_ll", "yx_nl", "yx_mj"};

class MainScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Main;
  MainScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onTick(Game& g, const std::string& timer) override;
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
  std::string refusedPress_;
};

}  // namespace zxj
