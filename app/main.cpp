// 铸星记: the game's windows on the player's desktop.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"

#include "DataFolders.h"
#include "GameRoot.h"

namespace {

// The executable's folder under the bytes the kernel gives it.
std::filesystem::path executableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.is_absolute()) return exe.parent_path();
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

// True unless there is plainly no display to open: no platform asked for
// (QT_QPA_PLATFORM, -platform) and neither DISPLAY nor WAYLAND_DISPLAY set.
bool displayGiven(int argc, char** argv) {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before Qt starts: --help and --version need no display.
  const bool chinese = zxj::app::chineseLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  // What the game prints goes out in the terminal's codeset (zh_CN.GB18030, …).
  const std::string codeset = zxj::app::localeCodeset();
  auto say = [&codeset](std::FILE* stream, const std::string& text) {
    return zxj::app::writeAll(stream, zxj::app::toCodeset(text, codeset));
  };
  const zxj::app::Options options =
      zxj::app::parseCommandLine(std::vector<std::string>(argv, argv + argc), chinese, codeset);
  switch (options.action) {
    case zxj::app::Options::Action::Help:
    case zxj::app::Options::Action::Version:
      if (const int error = say(stdout, options.text)) {
        say(stderr, zxj::app::writeErrorText(error, chinese) + "\n");
        return 1;
      }
      return 0;
    case zxj::app::Options::Action::Refuse: say(stderr, options.text); return 2;
    case zxj::app::Options::Action::Play: break;
  }
  if (!displayGiven(argc, argv)) {
    say(stderr, chinese ? "zhuxingji：没有可用的显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置）\n"
                        : "zhuxingji: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    return 1;
  }
  // Qt sees only its own options.
  std::vector<char*> qtArgv;
  for (int i : options.qtArgs) qtArgv.push_back(argv[i]);
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;

  const std::unique_ptr<QApplication> app = zxj::app::openApplication(qtArgc, qtArgv.data());
  // The saves folder is made ready (or refused) once a display is open and
  // before any window: the folder checked is the folder the game uses.
  const zxj::app::LocatedFolders located = zxj::app::locateDataFolders(
      executableFolder(), zxj::app::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
      options.dataDir, chinese, codeset);
  if (!located.refused.empty()) {
    say(stderr, located.refused + "\n");
    return 1;
  }
  const auto game = zxj::app::launchGame(*app, {.folders = located.folders, .exeFolder = executableFolder()});
  return game ? app->exec() : 0;
}
