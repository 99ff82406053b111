#pragma once
// What a handler reaches of the game: the state, the random source, the
// data folder, the animation playing, and the screen models (its own and
// those it prepares for another). Opening, closing, messages and the end
// go back to the game as requests.
#include <filesystem>
#include <string>

#include "screens/ScreenTable.h"
#include "state/Random.h"

namespace zxj {

class Game;
class Screen;
struct GameState;

class Context {
 public:
  explicit Context(Game& g) : game_(g) {}

  GameState& state();
  const GameState& state() const;
  Random& random();
  const std::filesystem::path& dataDir() const;  // holds datax/
  const std::string& animationPath() const;
  // A screen's model, created (hidden) on first use.
  Screen& screen(ScreenId id);
  template <typename T>
  T& screen() {
    return static_cast<T&>(screen(T::ID));
  }
  // The screen if it exists, else nullptr.
  Screen* existing(ScreenId id);
  template <typename T>
  T* existing() {
    return static_cast<T*>(existing(T::ID));
  }

 private:
  Game& game_;
};

}  // namespace zxj
