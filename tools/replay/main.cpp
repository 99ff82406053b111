// zhuxingji-replay --dir DIR: plays the game headless, one JSON line in at a
// time on standard input, JSON lines out on standard output.
#include <cstring>
#include <iostream>
#include <string>

#include "Replay.h"

int main(int argc, char** argv) {
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
      dir = argv[++i];
    } else {
      dir.clear();
      break;
    }
  }
  if (dir.empty()) {
    std::cerr << "usage: zhuxingji-replay --dir DIR\n";
    return 2;
  }
  std::ios::sync_with_stdio(false);
  try {
    zxj::replay::Replay replay{std::filesystem::path(dir)};
    std::string line;
    while (!replay.ended() && std::getline(std::cin, line)) {
      for (const std::string& out : replay.feed(line)) std::cout << out << '\n';
      std::cout.flush();
    }
  } catch (const std::exception& e) {
    std::cout << zxj::replay::Json{{"error", std::string("cannot start: ") + e.what()}}.dump() << std::endl;
    return 1;
  }
  return 0;
}
