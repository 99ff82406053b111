#pragma once
// A seeded random player: it plays the game through the replay driver with
// the inputs a real player could give, and checks the game's invariants
// after every one of them.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace zxj::soak {

struct Options {
  uint64_t seed = 1;
  long long events = 20000;
  // > 0: instead of playing, fire this many regeneration ticks and check
  // vitality and stamina against their cap.
  long long ticks = 0;
  // The data folder; its slot files are removed first so that a seed always
  // plays the same game. Empty: a fresh temporary folder, removed after a
  // clean run.
  std::filesystem::path dir;
  // Where the lines sent are written as a scenario script: always when set,
  // else only after a failure (into the data folder).
  std::filesystem::path script;
  int history = 12;  // inputs shown in a failure report
};

// 0 when every invariant held; otherwise 1, after a report on `err` that
// names the seed, the input number, the last inputs and the broken rule.
int runPlayer(const Options& o, std::ostream& out, std::ostream& err);
int runTicks(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace zxj::soak
