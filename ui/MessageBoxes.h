#pragma once
// The game's message boxes as Qt message boxes titled 铸星记.
#include <functional>

#include "Game.h"

namespace zxj::ui {

class MessageBoxes : public Dialogs {
 public:
  // Runs just before a box opens (the windows redraw what the game has
  // changed so far, as they would behind any box).
  std::function<void()> beforeShow;

  void inform(const std::string& text) override;
  bool ask(const std::string& text) override;
};

}  // namespace zxj::ui
