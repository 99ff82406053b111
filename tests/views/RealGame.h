#pragma once
// The real game and its windows, built by the game's own root in a folder
// of its own, its questions answered by `D` (ScriptedDialogs: from a queue).
// Nothing is shown until start().
#include <QTemporaryDir>
#include <filesystem>

#include "Game.h"
#include "GameRoot.h"
#include "TestHost.h"
#include "Views.h"
#include "Walk.h"
#include "state/Random.h"

namespace zxj::testing {

template <typename D = ScriptedDialogs>
struct RealGame {
  QTemporaryDir dir;
  D dialogs;
  ScriptedRandom random;
  app::GameRoot root;
  Game& game;
  ui::Views& views;
  app::Walk walk{views, game};

  explicit RealGame(uint64_t seed)
      : random(seed),
        root({.folders = {folder(), folder()}, .random = &random, .dialogs = &dialogs}),
        game(root.game()),
        views(root.views()) {}
  std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
  void start() { root.start(); }
};

}  // namespace zxj::testing
