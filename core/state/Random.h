#pragma once
// Where every random draw of the game comes from.
#include <cstdint>
#include <deque>
#include <random>

namespace zxj {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform r in [0, 1).
  virtual double next() = 0;
  // A draw from 1 to n: Int(r * n) + 1.
  int draw(int n);
};

// The game's generator: seeded once, never reseeded between draws.
class SeededRandom : public Random {
 public:
  SeededRandom();                       // seeded from std::random_device
  explicit SeededRandom(uint64_t seed);
  void reseed(uint64_t seed) { engine_.seed(seed); }
  double next() override;

 private:
  std::mt19937_64 engine_;
};

// Scripted draws for tests and the replay driver; once the queue is empty
// it falls back to a seeded generator.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(uint64_t seed = 1) : fallback_(seed) {}
  void push(double r) { queue_.push_back(r); }
  void seed(uint64_t s) { fallback_.reseed(s); }
  std::size_t pending() const { return queue_.size(); }
  double next() override;

 private:
  std::deque<double> queue_;
  SeededRandom fallback_;
};

}  // namespace zxj
