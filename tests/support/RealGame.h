#pragma once
// The real game and its windows, built by the game's own root in a folder
// of its own. Its questions are answered from `answers` (none left: 否), or,
// for a game whose boxes wait, by the player through the boxes on screen.
// Nothing is shown until start().
#include <QTemporaryDir>
#include <filesystem>

#include "Answers.h"
#include "Game.h"
#include "GameRoot.h"
#include "Views.h"
#include "Walk.h"
#include "state/Random.h"

namespace zxj::testing {

enum class Boxes { Answered, Wait };

struct RealGame {
  QTemporaryDir dir;
  ScriptedAnswers answers;
  ScriptedRandom random;
  app::GameRoot root;
  Game& game;
  ui::Views& views;
  testing::Walk walk{views, game};

  explicit RealGame(uint64_t seed, Boxes boxes = Boxes::Answered)
      : random(seed),
        root({.folders = {folder(), folder()},
              .random = &random,
              .answers = boxes == Boxes::Answered ? &answers : nullptr}),
        game(root.game()),
        views(root.views()) {}
  std::filesystem::path folder() const { return std::filesystem::path(dir.path().toStdString()); }
  void start() { root.start(); }
};

}  // namespace zxj::testing
