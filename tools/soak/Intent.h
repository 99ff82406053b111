#pragma once
// Now and then the random player has something in mind: forge an item,
// wear it, synthesise two gems, inlay one, save or load. An intention looks at the game
// as it is and gives the next gesture towards its goal; the player mixes
// these with random ones, so the play reaches the deep corners of crafting.
#include <random>
#include <vector>

#include "Game.h"
#include "Replay.h"

namespace zxj::soak {

class Intent {
 public:
  enum class Goal { None, Forge, Wear, Synthesise, Inlay, Save, Load };

  // Takes up a random goal.
  void begin(std::mt19937_64& rng);
  bool active() const { return goal_ != Goal::None; }
  Goal goal() const { return goal_; }
  // The next gesture towards the goal on the screen that takes input; an
  // empty list when it has none to give here (the goal may have ended).
  std::vector<replay::Json> next(const Game& g, std::mt19937_64& rng);

 private:
  std::vector<replay::Json> forge(const Game& g, const std::string& screen);
  std::vector<replay::Json> wear(const Game& g, const std::string& screen);
  std::vector<replay::Json> synthesise(const Game& g, const std::string& screen);
  std::vector<replay::Json> inlay(const Game& g, const std::string& screen);
  std::vector<replay::Json> save(const Game& g, const std::string& screen);
  std::vector<replay::Json> load(const Game& g, const std::string& screen);
  // Buys entry n in the shop (choosing it first), or leaves when it cannot.
  std::vector<replay::Json> buy(const Game& g, int entry);
  void end() { goal_ = Goal::None; }

  Goal goal_ = Goal::None;
  int steps_ = 0;
  int book_ = 44;  // the guide book to forge from
  int gem_ = 51;   // the gem kind to synthesise
  int slot_ = 1;   // the slot to save into or load from
};

}  // namespace zxj::soak
