#pragma once
// Shared pieces of the fuzz targets: a hard stop that libFuzzer reports
// with the input that caused it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Game.h"

namespace zxj::fuzz {

inline void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace zxj::fuzz
