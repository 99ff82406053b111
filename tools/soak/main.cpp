// zhuxingji-soak --seed N --events M [--dir DIR]
// zhuxingji-soak --seed N --ticks T [--dir DIR]
// A seeded random player that checks the game's invariants after every
// input; a failure names the seed and the input so it can be played again.
#include <cstdlib>
#include <iostream>
#include <string>

#include "Soak.h"

namespace {

int usage() {
  std::cerr << "usage: zhuxingji-soak [--seed N] [--events M | --ticks T] [--dir DIR] [--script FILE] [--history K]\n";
  return 2;
}

bool number(const char* text, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!end || *end || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  zxj::soak::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    const char* v = argv[++i];
    long long n = 0;
    if (a == "--dir") {
      o.dir = v;
    } else if (a == "--script") {
      o.script = v;
    } else if (!number(v, n)) {
      return usage();
    } else if (a == "--seed") {
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--events") {
      o.events = n;
    } else if (a == "--ticks") {
      o.ticks = n;
    } else if (a == "--history") {
      o.history = static_cast<int>(n);
    } else {
      return usage();
    }
  }
  return o.ticks > 0 ? zxj::soak::runTicks(o, std::cout, std::cerr) : zxj::soak::runPlayer(o, std::cout, std::cerr);
}
