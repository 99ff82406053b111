#pragma once
// The game as the benchmarks start it: as main starts it (Qt opened, the
// data folders chosen beside the executable, or in `--data-dir DIR`), with
// the benchmark's hooks.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DataFolders.h"
#include "GameRoot.h"

namespace zxj::bench {

inline int launch(int argc, char** argv, const app::GameHooks& hooks) {
  std::filesystem::path dataDir;
  if (argc == 3 && std::strcmp(argv[1], "--data-dir") == 0) dataDir = argv[2];
  else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [--data-dir DIR]\n", argv[0]);
    return 2;
  }
  int qtArgc = 1;
  const auto qt = app::openApplication(qtArgc, argv);
  const std::filesystem::path exeFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  const app::LocatedFolders located = app::locateDataFolders(
      exeFolder, app::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), dataDir, false);
  if (!located.refused.empty()) {
    std::fprintf(stderr, "%s\n", located.refused.c_str());
    return 1;
  }
  const auto game = app::launchGame(*qt, {.folders = located.folders, .exeFolder = exeFolder}, hooks);
  return game ? qt->exec() : 0;
}

}  // namespace zxj::bench
