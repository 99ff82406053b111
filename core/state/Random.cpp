/*
 * Supplies uniform values in [0, 1), either from a 64-bit Mersenne Twister or from a queue of
 * scripted values, and scales them to draws from 1 to n.
 */
#include "state/Random.h"

#include <cmath>

namespace zxj {

// For n = 6, r = 0.99 gives floor(5.94) + 1 = 6.
int Random::draw(int n) { return static_cast<int>(std::floor(next() * n)) + 1; }

SeededRandom::SeededRandom() {
  std::random_device rd;
  engine_.seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

SeededRandom::SeededRandom(uint64_t seed) : engine_(seed) {}

double SeededRandom::next() {
  // 53 random bits give a double uniform in [0, 1).
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
  if (queue_.empty()) return fallback_.next();
  double r = queue_.front();
  queue_.pop_front();
  return r;
}

}  // namespace zxj
