#pragma once
// One walk through the game's screens, played as a player clicks: a new
// game, the shop, the bench with a forge, points, worn items and their
// description panels, titles, help, lucky work, a save and a load. The
// tour benchmark, the screenshot tool, the redraw benchmark and the view
// tests all walk with it; each looks at what it needs along the way.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "screens/Screen.h"

namespace zxj {
class Game;
}
namespace zxj::ui {
class Views;
}

namespace zxj::testing {

// The choices on the creation screen; 0 keeps what the screen offers first.
struct NewGame {
  int character = 4;  // rw: the portrait
  int pet = 3;        // rw_s
  int sect = 2;       // menpaia
  std::string name = "星河";
};

// What the walker does along the way.
struct WalkHooks {
  // After every step (the tour lets the windows paint).
  std::function<void()> afterStep{};
  // A moment worth a look: the screen on top, and a name for the moment.
  std::function<void(const std::string& screen, const std::string& moment)> at{};
  // The next question is to be answered 是.
  std::function<void()> yesToNextQuestion{};
};

class Walk {
 public:
  Walk(ui::Views& views, Game& game);

  // How a click and typing reach the game: through the views, as a window
  // passes them on. A test may put in clicks on the real widgets.
  std::function<void(const std::string& screen, const std::string& control, int index)> click;
  std::function<void(const std::string& screen, const std::string& control, const std::string& text)> type;

  void mouse(const std::string& screen, const std::string& control, int index, MouseKind kind);
  // A click, then the second click of a double-click.
  void dblclick(const std::string& screen, const std::string& control, int index);
  // The first bag slot whose item text starts with `kind`; 0 when none does.
  int bagSlotOf(int kind) const;

  // From the start screen to the main window of a new game; `beforeConfirm`
  // runs with every choice made, just before 确定.
  void newGame(const NewGame& choices = {}, const std::function<void()>& beforeConfirm = {});
  // On the open shop: each ware clicked, then 购买.
  void buy(std::initializer_list<int> wares);
  // From the start screen through every screen, ending after a load.
  void everyScreen(const WalkHooks& hooks);

  // Lets the event loop run for `ms` milliseconds: windows show and paint,
  // timers fire.
  static void settle(int ms);

 private:
  ui::Views& views_;
  Game& game_;
};

}  // namespace zxj::testing
