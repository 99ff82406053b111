/*
 * Reads the game's command line before Qt starts, and moves text between the game's UTF-8 and the
 * terminal's codeset. parseCommandLine looks at each argument once and sorts it into one of four
 * kinds: a help or version request, --data-dir, one of Qt's own options, or a refusal. Qt's
 * options are kept as argv indices, so Qt later sees only those. chineseLocale chooses the message
 * language from the environment. toCodeset and fromCodeset go through iconv only for codesets
 * other than UTF-8 and ASCII.
 */
#include "CommandLine.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#ifndef ZXJ_VERSION
// The version that --version prints when the build defines none.
#define ZXJ_VERSION "0"
#endif

namespace zxj::app {

namespace {

// Options Qt reads itself (a desktop passes -session; -platform, -display, …
// are a Qt program's usual ones). Qt takes "--name" for "-name" as well.
// -style is taken but does nothing while the game sets its own style
// (ui/Fonts.cpp), so neither the help nor the manual names it.
constexpr std::array<std::string_view, 17> QT_WITH_VALUE = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
    "display", "name", "visual", "qmljsdebugger"};
constexpr std::array<std::string_view, 6> QT_FLAGS = {"reverse", "testability", "widgetcount", "sync", "nograb", "dograb"};
// A joined prefix counts only with a value after '=': "--style=" is refused as an unknown option,
// because "style=" is not in QT_WITH_VALUE either.
constexpr std::array<std::string_view, 3> QT_JOINED = {"style=", "stylesheet=", "qmljsdebugger="};

template <size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view s) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

std::string usage(bool zh) {
  return zh ? "用法：zhuxingji [--data-dir 目录] [--help] [--version]\n"
              "详见“zhuxingji --help”。\n"
            : "Usage: zhuxingji [--data-dir DIR] [--help] [--version]\n"
              "Try 'zhuxingji --help' for more.\n";
}

// The reason comes first, after the program name, and the short usage follows it.
Options refuse(std::string text, bool zh) {
  Options o;
  o.action = Options::Action::Refuse;
  o.text = (zh ? "zhuxingji：" : "zhuxingji: ") + std::move(text) + "\n" + usage(zh);
  return o;
}

// A language of LANGUAGE or a locale's name: "zh", "zh_CN", "zh_TW.UTF-8", …
bool names(std::string_view value, std::string_view language) {
  // The language must be followed by the end of the name or a separator. "zh_TW.UTF-8" leaves
  // "_TW.UTF-8" and matches; "zhx" leaves "x" and does not.
  if (!value.starts_with(language)) return false;
  value.remove_prefix(language.size());
  return value.empty() || value[0] == '_' || value[0] == '.' || value[0] == '@' || value[0] == '-';
}

// An empty environment variable counts as unset.
bool set(const char* value) { return value && *value; }

bool isHelp(std::string_view a) { return a == "--help" || a == "-h" || a == "-?" || a == "--help-all"; }
bool isVersion(std::string_view a) { return a == "--version" || a == "-v"; }

// The codesets whose text is the game's own UTF-8 as it is.
bool keepsText(const std::string& codeset) {
  // Only these exact spellings skip iconv; any other name for the same codeset is converted.
  return codeset == "UTF-8" || codeset == "utf8" || codeset == "ANSI_X3.4-1968" || codeset == "ASCII";
}

// One conversion through iconv; a byte it cannot take is copied as it is.
std::string convert(std::string_view in, const std::string& to, const std::string& from) {
  const iconv_t cd = iconv_open(to.c_str(), from.c_str());
  // If the conversion cannot be opened, the text is returned unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  // The input is copied because iconv advances a non-const char pointer.
  std::string input(in), out;
  char* src = input.data();
  std::size_t srcLeft = input.size();
  char buf[1024];
  while (srcLeft > 0) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // errno is read at once, before the append can change it.
    const int err = errno;
    out.append(buf, static_cast<std::size_t>(dst - buf));
    // E2BIG only means the buffer filled up, so the loop goes on converting. Success leaves
    // srcLeft at zero, which ends the loop.
    if (r != static_cast<std::size_t>(-1) || err == E2BIG) continue;
    // EILSEQ or EINVAL: a byte that is not a character of `from`.
    out += *src++;
    --srcLeft;
  }
  char* dst = buf;
  std::size_t dstLeft = sizeof buf;
  // A call with null input writes any closing shift sequence the target codeset needs.
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, static_cast<std::size_t>(dst - buf));
  iconv_close(cd);
  return out;
}

}  // namespace

bool chineseLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  // The locale's own order: LC_ALL, then LC_MESSAGES, then LANG.
  const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : lang;
  // An unset or empty locale is treated as "C".
  const std::string_view l = set(locale) ? locale : "C";
  // Under the C or POSIX locale LANGUAGE is not consulted, and messages stay English.
  if (l == "C" || l == "POSIX" || l.starts_with("C.")) return false;
  // LANGUAGE, a list of preferences, wins over a locale that is not C: the
  // first language the game has decides; with none of them, English (as
  // gettext leaves a program's own texts).
  if (set(language)) {
    std::string_view list = language;
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      const std::string_view entry = list.substr(0, colon);
      // "fr:zh_CN" skips "fr" and answers Chinese at "zh_CN". "de:en_GB:zh" stops at "en_GB" and
      // answers English.
      if (names(entry, "zh")) return true;
      if (names(entry, "en") || entry == "C" || entry == "POSIX") return false;
      // An empty entry, as in "::", matches nothing and is skipped.
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return false;
  }
  return names(l, "zh");
}

Options parseCommandLine(const std::vector<std::string>& args, bool zh, const std::string& codeset) {
  Options o;
  // The program name, index 0, always leads Qt's arguments.
  if (!args.empty()) o.qtArgs.push_back(0);
  // The first of --help and --version asked for; the first thing refused.
  // --help answers even when something else was refused.
  Options::Action asked = Options::Action::Play;
  bool help = false;
  std::string refused;
  // Only the first reason is kept, so the message names the earliest bad argument.
  auto refuseOnce = [&](std::string why) {
    if (refused.empty()) refused = std::move(why);
  };
  auto quoted = [&](const std::string& a) {
    // The argument is read in the terminal's codeset, so the refusal text stays UTF-8.
    const std::string shown = fromCodeset(a, codeset);
    return zh ? "“" + shown + "”" : "'" + shown + "'";
  };
  bool optionsEnded = false;
  const int n = static_cast<int>(args.size());
  for (int i = 1; i < n; ++i) {
    const std::string& a = args[i];
    if (optionsEnded) {
      // The game takes no file or other argument, after "--" or before it.
      refuseOnce((zh ? "多余的参数" : "unexpected argument ") + quoted(a));
    } else if (a == "--") {
      // The "--" itself is not handed to Qt.
      optionsEnded = true;
    } else if (isHelp(a)) {
      help = true;
      // Help is also noted on its own, so that it can override a refusal. The first of help and
      // version sets the action: "-v --help" prints the version.
      if (asked == Options::Action::Play) asked = Options::Action::Help;
    } else if (isVersion(a)) {
      if (asked == Options::Action::Play) asked = Options::Action::Version;
    } else if (a == "--data-dir" || a.starts_with("--data-dir=")) {
      std::string dir;
      if (a == "--data-dir") {
        if (i + 1 >= n) {
          refuseOnce(zh ? "选项“--data-dir”缺少目录" : "option '--data-dir' needs a folder");
          continue;
        }
        // The next argument is taken even when it starts with '-': "--data-dir --help" names a
        // folder called "--help".
        dir = args[++i];
      } else {
        dir = a.substr(std::string_view("--data-dir=").size());
      }
      if (dir.empty()) refuseOnce(zh ? "选项“--data-dir”的目录为空" : "option '--data-dir' has an empty folder");
      // A later --data-dir replaces an earlier one. An empty folder is stored even though it is
      // refused.
      o.dataDir = dir;
    } else if (a.size() > 1 && a[0] == '-') {
      // One or two leading dashes are stripped, so "-platform" and "--platform" look the same.
      const std::string_view name = std::string_view(a).substr(a.starts_with("--") ? 2 : 1);
      const bool joined = std::any_of(QT_JOINED.begin(), QT_JOINED.end(),
                                      [&](std::string_view p) { return name.starts_with(p) && name.size() > p.size(); });
      if (among(QT_FLAGS, name) || joined) {
        o.qtArgs.push_back(i);
      } else if (among(QT_WITH_VALUE, name)) {
        o.qtArgs.push_back(i);
        // The value's index is taken whatever it looks like. A trailing option with no value is
        // passed to Qt alone.
        if (i + 1 < n) o.qtArgs.push_back(++i);
      } else {
        refuseOnce((zh ? "未知的选项" : "unknown option ") + quoted(a));
      }
    } else {
      refuseOnce((zh ? "多余的参数" : "unexpected argument ") + quoted(a));
    }
  }
  if (!refused.empty()) {
    if (!help) return refuse(std::move(refused), zh);
    // With a refusal, help wins over version. "-v --bogus --help" prints help, and "-v --bogus" is
    // refused.
    asked = Options::Action::Help;
  }
  o.action = asked;
  if (o.action == Options::Action::Help) o.text = helpText(zh);
  if (o.action == Options::Action::Version) o.text = versionText();
  return o;
}

std::string helpText(bool zh) {
  if (zh)
    return "用法：zhuxingji [选项]…\n"
           "铸星记：单人打造游戏。创建角色，购买指南、百炼精铁与宝石，\n"
           "打造150级武器与装备，合成并镶嵌宝石，玩幸运打工，六个存档位。\n"
           "\n"
           "选项：\n"
           "  --data-dir 目录  存档放在“目录/datax”中（不存在时创建）\n"
           "  -h, --help       显示本帮助并退出\n"
           "  -v, --version    显示版本并退出\n"
           "\n"
           "亦接受 Qt 自身的选项（-platform、-display、-session 等）。\n"
           "未给出 --data-dir 时，安装的游戏把存档放在\n"
           "~/.local/share/zhuxingji/datax/（设置了 XDG_DATA_HOME 时为\n"
           "$XDG_DATA_HOME/zhuxingji/datax/）。\n";
  return "Usage: zhuxingji [OPTION]...\n"
         "铸星记 (zhuxingji), a single-player crafting game: create a character, buy\n"
         "guide books, iron and gems, forge level-150 weapons and equipment, synthesise\n"
         "and inlay gems, play lucky work, and save in six slots.\n"
         "\n"
         "Options:\n"
         "  --data-dir DIR   keep the saved games in DIR/datax (created if missing)\n"
         "  -h, --help       show this help and exit\n"
         "  -v, --version    show the version and exit\n"
         "\n"
         "Qt's own options (-platform, -display, -session, ...) are accepted as well.\n"
         "Without --data-dir an installed game keeps its saved games in\n"
         "~/.local/share/zhuxingji/datax/ ($XDG_DATA_HOME/zhuxingji/datax/ when set).\n";
}

std::string versionText() {
  // The version is joined to the text at compile time by literal concatenation.
  return "zhuxingji (铸星记) " ZXJ_VERSION "\n"
         "Copyright (C) 2026 the 铸星记 (zhuxingji) project.\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string localeCodeset() {
  // The environment's locale for characters, without touching the program's.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  // The locale may not be installed, in which case UTF-8 is assumed.
  if (!locale) return "UTF-8";
  // The codeset name is copied into a string before freelocale releases the locale.
  std::string codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return codeset;
}

std::string toCodeset(std::string_view utf8, const std::string& codeset) {
  if (keepsText(codeset)) return std::string(utf8);
  // "//TRANSLIT" asks iconv for replacements for characters the codeset lacks, instead of stopping
  // at them.
  return convert(utf8, codeset + "//TRANSLIT", "UTF-8");
}

std::string fromCodeset(std::string_view text, const std::string& codeset) {
  if (keepsText(codeset)) return std::string(text);
  // UTF-8 can hold any character, so no transliteration is asked for.
  return convert(text, "UTF-8", codeset);
}

int writeAll(std::FILE* stream, const std::string& text) {
  // errno is cleared first, so an old value is never reported. A failure that sets no errno is
  // reported as EIO.
  errno = 0;
  // Without the flush, a buffered write to a full device would fail only later, after this had
  // returned 0.
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return 0;
  return errno ? errno : EIO;
}

std::string writeErrorText(int error, bool zh) {
  if (!zh) return std::string("zhuxingji: write error: ") + std::strerror(error);
  // Chinese has its own words for three errors; any other error uses the C library's text.
  const char* why = error == ENOSPC ? "磁盘已满" : error == EBADF ? "输出已关闭" : error == EIO ? "输入/输出错误" : nullptr;
  return std::string("zhuxingji：写入失败：") + (why ? why : std::strerror(error));
}

}  // namespace zxj::app
