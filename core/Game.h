#pragma once
// The one object that owns the game state, the screen models and the ports,
// knows which screen is modal, and dispatches every input to its handler.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "screens/Context.h"
#include "screens/Keys.h"
#include "screens/Requests.h"
#include "screens/Screen.h"
#include "screens/ScreenTable.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace zxj {

// One message box as it was shown, and its answer.
struct MessageRecord {
  std::string text;
  std::string title;
  bool yesNo = false;
  bool answer = true;
};

// Told of every message box; the game keeps none itself. The driver, the
// soak player and tests attach one.
class MessageRecorder {
 public:
  virtual ~MessageRecorder() = default;
  virtual void shown(const MessageRecord& m) = 0;
};

// A recorder that keeps every box until its reader clears it.
class MessageLog : public MessageRecorder {
 public:
  std::vector<MessageRecord> records;
  void shown(const MessageRecord& m) override { records.push_back(m); }
};

class Game {
 public:
  Game(Random& random, std::filesystem::path dataDir);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Program start: the start screen is loaded and shown.
  void start();

  // --- input from the views and the driver; "" when taken, else why not ---
  // While a message box waits for its answer the game's windows take no
  // mouse or typing input; timers go on ticking.
  std::string mouse(const std::string& screen, const std::string& control, int index, const MouseEvent& e);
  std::string type(const std::string& screen, const std::string& control, int index, const std::string& text);
  std::string select(const std::string& screen, const std::string& control, int index, int row);
  // Fires a timer `count` times; a stopped timer does not fire.
  std::string tick(const std::string& timer, int count = 1);
  // The window's own close box.
  std::string closeBox(const std::string& screen);
  // A key going down or coming up on a screen's window. It becomes the
  // mouse events a click gives on the focused control (or moves the
  // focus); a press of a key already held is the keyboard's own repeat and
  // does nothing.
  std::string key(const std::string& screen, Key k, bool press);
  // A key has been taken since the game began: the focus mark shows.
  bool keyboardUsed() const { return keyboardUsed_; }
  // Answers the box waiting (是 or 确定 when yes) and carries out what follows it.
  std::string answer(bool yes);

  // --- message boxes ---
  // The box waiting for its answer, or nullptr.
  const MessageBox* pendingBox() const { return boxes_.empty() ? nullptr : &boxes_.front().box; }
  // Drops every waiting box and what would have followed it, unanswered
  // and unrecorded (the driver refuses an input whose question it cannot
  // answer).
  void dropPendingBoxes() { boxes_.clear(); }
  // Attaches who answers a box the moment it opens (nullptr: boxes wait).
  void setAnswerer(Answerer* a) { answerer_ = a; }

  // --- the record of the game and the ports ---
  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  Random& random() { return random_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }  // holds datax/
  // Attaches the recorder told of every message box (nullptr: none).
  void setRecorder(MessageRecorder* r) { recorder_ = r; }
  // The animation control's file, "/"-separated and relative to dataDir.
  const std::string& animationPath() const { return animationPath_; }
  void setAnimation(const std::string& relativePath);
  // Ending the process at once.
  bool exited() const { return exited_; }
  void quit() { exited_ = true; }

  // --- screens ---
  // The screen if it has been created, else nullptr.
  Screen* screen(std::string_view name);
  const Screen* screen(std::string_view name) const;
  Screen* screen(ScreenId id);
  // The screen, created (hidden) on first use.
  Screen& ensure(ScreenId id);
  template <typename T>
  T& ensure() { return static_cast<T&>(ensure(T::ID)); }
  // Discards a screen (character creation does so after a new game).
  void discard(ScreenId id);
  // Opens a screen along a route of the navigation table.
  void open(Route r);
  // Carries out what a handler asked for.
  void apply(Requests r);
  std::vector<std::string> existingScreens() const;  // in creation order

  void show(ScreenId id, bool modal);
  void hide(ScreenId id);
  bool isModal(std::string_view name) const;
  bool acceptsInput(std::string_view name) const;

  // Brings every screen's controls that follow from the state up to date;
  // every input ends with it. For callers that change the state directly.
  void refresh();

 private:
  // Press, release and click on a control, then the double-click where it
  // has a meaning of its own and `twice`.
  std::string keyClick(const std::string& screen, const Control& c, bool twice);
  // Checks and hands one mouse event to its screen.
  std::string deliver(const std::string& screen, const std::string& control, int index, const MouseEvent& e);

  void run(std::deque<Request> work);
  // Takes the waiting box's answer and carries out what follows it.
  void resume(bool yes);

  GameState state_;
  Random& random_;
  const std::filesystem::path dataDir_;
  MessageRecorder* recorder_ = nullptr;
  Answerer* answerer_ = nullptr;
  // A box waiting for its answer, with what follows it.
  struct WaitingBox {
    MessageBox box;
    FollowUp onYes, onNo;
    std::deque<Request> rest;  // the handler's requests after the box
  };
  std::deque<WaitingBox> boxes_;
  std::string animationPath_;
  bool exited_ = false;

  // A double-click taken as a second press: its release is also a click.
  struct PendingClick {
    std::string screen, control;
    int index;
    MouseButton button;
  };
  std::optional<PendingClick> pendingClick_;

  // A key held down on a control: its release is the mouse button's.
  struct HeldKey {
    Key key;
    std::string screen, control;
    int index;
    bool clicks;  // the release also clicks
  };
  std::optional<HeldKey> held_;
  bool keyboardUsed_ = false;

  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<ScreenId> order_;
  std::vector<ScreenId> modalStack_;
};

}  // namespace zxj
