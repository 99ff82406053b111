#pragma once
// The game's command line, read before the application object exists, so
// --help and --version answer without a display.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zxj::app {

struct Options {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string text;     // what to print for Help, Version and Refuse (UTF-8)
  std::string dataDir;  // --data-dir, empty when not given
  // The arguments left for Qt (the program name first), as indices into argv.
  std::vector<int> qtArgs;
};

// Chinese when the language the messages follow is Chinese (zh, zh_CN, …).
// Arguments are the environment's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, or
// null. LANGUAGE is a list of preferences (`fr:zh_CN`), read as gettext reads
// it: the first language the game has (Chinese, or English) wins.
bool chineseLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// args[0] is the program name. Qt's own options are passed through untouched;
// `--` ends the options. Arguments quoted in a refusal are read in `codeset`
// (the terminal's, see localeCodeset) so that the text stays UTF-8.
Options parseCommandLine(const std::vector<std::string>& args, bool chinese, const std::string& codeset = "UTF-8");

std::string helpText(bool chinese);
std::string versionText();

// The codeset of the locale's characters (LC_ALL, LC_CTYPE, LANG) as the C
// library names it: "UTF-8", "GB18030", "ANSI_X3.4-1968" for C. "UTF-8"
// when that locale is not installed.
std::string localeCodeset();

// The game's UTF-8 text in `codeset`, for the terminal (a character the
// codeset lacks becomes '?'), and a text of the terminal in UTF-8. Text is
// left as it is in UTF-8 and in plain ASCII (the C locale says nothing of
// the terminal), and a byte that cannot be converted is kept as it is.
std::string toCodeset(std::string_view utf8, const std::string& codeset);
std::string fromCodeset(std::string_view text, const std::string& codeset);

// Writes all of `text` to `stream` and flushes it: 0, or the error number
// of a write that failed (a full disk, /dev/full).
int writeAll(std::FILE* stream, const std::string& text);

// The message for a --help or --version that could not be written.
std::string writeErrorText(int error, bool chinese);

}  // namespace zxj::app
