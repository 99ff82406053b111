#pragma once
// The one place the game is put together: its random source, message
// boxes, the Game and its windows. The game itself (main), the start-up and
// tour benchmarks, the screenshot tool and the view tests all build it here;
// what differs between them comes in as options and hooks.
#include <QApplication>
#include <filesystem>
#include <functional>
#include <memory>

#include "DataFolders.h"

namespace zxj {
class Answerer;
class Game;
class Random;
class SeededRandom;
}  // namespace zxj

namespace zxj::ui {
class GameHost;
class Views;
}  // namespace zxj::ui

namespace zxj::app {

struct GameOptions {
  DataFolders folders{};      // saves and animations; empty animations: beside the saves
  Random* random = nullptr;   // the game's own generator when none is given
  Answerer* answers = nullptr; // none: every box waits for the player
  std::filesystem::path exeFolder{};  // where a build keeps its icons; the executable's folder when empty
};

// The building half: the game and its windows, nothing shown yet.
class GameRoot {
 public:
  explicit GameRoot(const GameOptions& options);
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  Game& game() { return *game_; }
  ui::Views& views() { return *views_; }

  // The start screen up: the game starts and the windows follow it.
  void start();

 private:
  std::unique_ptr<SeededRandom> ownRandom_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameHost> host_;
  std::unique_ptr<ui::Views> views_;
};

struct GameHooks {
  // Once the first window has painted (the start-up benchmark ends there).
  std::function<void()> afterFirstPaint{};
  // The start screen is up and the event loop about to run.
  std::function<void(GameRoot&)> afterStart{};
};

// Qt started the way the game needs it: pictures at the screen's own pixel
// ratio, and a display that cannot be opened ends the process with Qt's
// message and status 1 rather than an abort.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Builds the game on an open application and shows its start screen; the
// caller then runs the application's event loop until the game ends.
// nullptr when the game has ended already.
std::unique_ptr<GameRoot> launchGame(QApplication& app, const GameOptions& options, const GameHooks& hooks = {});

}  // namespace zxj::app
