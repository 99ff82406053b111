#pragma once
// The game's command line, read before the application object exists, so
// --help and --version answer without a display.
#include <string>
#include <vector>

namespace zxj::app {

struct Options {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string text;     // what to print for Help, Version and Refuse
  std::string dataDir;  // --data-dir, empty when not given
  // The arguments left for Qt (the program name first), as indices into argv.
  std::vector<int> qtArgs;
};

// Chinese when the locale the messages follow is Chinese (zh, zh_CN, …).
// Arguments are the environment's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, or null.
bool chineseLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// args[0] is the program name. Qt's own options are passed through untouched.
Options parseCommandLine(const std::vector<std::string>& args, bool chinese);

std::string helpText(bool chinese);
std::string versionText();

}  // namespace zxj::app
