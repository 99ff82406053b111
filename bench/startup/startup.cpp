// zhuxingji-startup: the game, ending as soon as its first window has
// painted, so that timing the whole process measures exec to first picture
// (scripts/bench-startup).
#include <cstdio>
#include <cstdlib>

#include "Launch.h"

int main(int argc, char** argv) {
  return zxj::bench::launch(argc, argv, {.afterFirstPaint = [] {
                                           // The moment to measure has passed: no tearing down.
                                           std::fflush(nullptr);
                                           std::_Exit(0);
                                         }});
}
