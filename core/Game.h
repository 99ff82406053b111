#pragma once
// The one object that owns the game state, the screen models and the ports,
// knows which screen is modal, and dispatches every input to its handler.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/Screen.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace zxj {

inline const std::string GAME_TITLE = "铸星记";

// Message boxes, always titled 铸星记.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void inform(const std::string& text) = 0;  // OK
  virtual bool ask(const std::string& text) = 0;     // Yes (true) or No
};

struct MessageRecord {
  std::string text;
  std::string title;
  bool yesNo = false;
  bool answer = true;
};

class Game {
 public:
  Game(Dialogs& dialogs, Random& random, std::filesystem::path dataDir);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState state;
  Dialogs& dialogs;
  Random& random;
  const std::filesystem::path dataDir;  // holds datax/

  // Program start: the start screen is loaded and shown.
  void start();

  // --- input from the views and the driver; "" when taken, else why not ---
  std::string mouse(const std::string& screen, const std::string& control, int index, const MouseEvent& e);
  std::string type(const std::string& screen, const std::string& control, int index, const std::string& text);
  std::string select(const std::string& screen, const std::string& control, int index, int row);
  // Fires a timer `count` times; a stopped timer does not fire.
  std::string tick(const std::string& timer, int count = 1);
  // The window's own close box.
  std::string closeBox(const std::string& screen);

  // --- screens ---
  // The screen if it has been created, else nullptr.
  Screen* screen(const std::string& name);
  const Screen* screen(const std::string& name) const;
  // The screen, created (hidden) on first use.
  Screen& ensure(const std::string& name);
  template <typename T>
  T& ensureAs(const std::string& name) { return static_cast<T&>(ensure(name)); }
  // Discards a screen (character creation does so after a new game).
  void discard(const std::string& name);
  std::vector<std::string> existingScreens() const;  // in creation order

  void show(const std::string& name, bool modal);
  void hide(const std::string& name);
  bool isModal(const std::string& name) const;
  bool acceptsInput(const std::string& name) const;

  // --- ports ---
  void inform(const std::string& text);
  bool ask(const std::string& text);
  std::vector<MessageRecord> messageLog;  // every box shown; readers clear it

  // The animation control's file, "/"-separated and relative to dataDir.
  std::string animationPath;
  void setAnimation(const std::string& relativePath);

  // Ending the process at once.
  bool exited = false;
  void quit() { exited = true; }

  // --- shared operations ---
  void refreshItemIcons();
  // Brings every screen's mirrored fields up to date (after each input).
  void syncAll();

 private:
  // Checks and hands one mouse event to its screen.
  std::string deliver(const std::string& screen, const std::string& control, int index, const MouseEvent& e);

  // A double-click taken as a second press: its release is also a click.
  struct PendingClick {
    std::string screen, control;
    int index;
    MouseButton button;
  };
  std::optional<PendingClick> pendingClick_;

  std::map<std::string, std::unique_ptr<Screen>> screens_;
  std::vector<std::string> order_;
  std::vector<std::string> modalStack_;
};

// Builds the model of a screen by its name; nullptr for an unknown name.
std::unique_ptr<Screen> makeScreen(const std::string& name);

}  // namespace zxj
