#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef ZXJ_VERSION
#define ZXJ_VERSION "0"
#endif

namespace zxj::app {

namespace {

// Options Qt reads itself (a desktop passes -session; -platform, -style, …
// are a Qt program's usual ones). Qt takes "--name" for "-name" as well.
constexpr std::array<std::string_view, 17> QT_WITH_VALUE = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet",
    "display", "name", "visual", "qmljsdebugger"};
constexpr std::array<std::string_view, 6> QT_FLAGS = {"reverse", "testability", "widgetcount", "sync", "nograb", "dograb"};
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

Options refuse(std::string text, bool zh) {
  Options o;
  o.action = Options::Action::Refuse;
  o.text = (zh ? "zhuxingji：" : "zhuxingji: ") + std::move(text) + "\n" + usage(zh);
  return o;
}

bool isChinese(const char* value) {
  return value && value[0] == 'z' && value[1] == 'h' && (value[2] == '\0' || value[2] == '_' || value[2] == '.' ||
                                                          value[2] == '@' || value[2] == ':' || value[2] == '-');
}

bool set(const char* value) { return value && *value; }

}  // namespace

bool chineseLocale(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
  // The locale's own order: LC_ALL, then LC_MESSAGES, then LANG.
  const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : lang;
  const std::string_view l = set(locale) ? locale : "C";
  if (l == "C" || l == "POSIX" || l.starts_with("C.")) return false;
  // LANGUAGE, a list of preferences, wins over a locale that is not C.
  if (set(language)) return isChinese(language);
  return isChinese(locale);
}

Options parseCommandLine(const std::vector<std::string>& args, bool zh) {
  Options o;
  if (!args.empty()) o.qtArgs.push_back(0);
  const int n = static_cast<int>(args.size());
  for (int i = 1; i < n; ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      if (o.action == Options::Action::Play) o.action = Options::Action::Help;
    } else if (a == "--version") {
      if (o.action == Options::Action::Play) o.action = Options::Action::Version;
    } else if (a == "--data-dir" || a.starts_with("--data-dir=")) {
      std::string dir;
      if (a == "--data-dir") {
        if (i + 1 >= n) return refuse(zh ? "选项“--data-dir”缺少目录" : "option '--data-dir' needs a folder", zh);
        dir = args[++i];
      } else {
        dir = a.substr(std::string_view("--data-dir=").size());
      }
      if (dir.empty()) return refuse(zh ? "选项“--data-dir”的目录为空" : "option '--data-dir' has an empty folder", zh);
      o.dataDir = dir;
    } else if (a.size() > 1 && a[0] == '-' && a != "--") {
      const std::string_view name = std::string_view(a).substr(a.starts_with("--") ? 2 : 1);
      const bool joined = std::any_of(QT_JOINED.begin(), QT_JOINED.end(),
                                      [&](std::string_view p) { return name.starts_with(p) && name.size() > p.size(); });
      if (among(QT_FLAGS, name) || joined) {
        o.qtArgs.push_back(i);
      } else if (among(QT_WITH_VALUE, name)) {
        o.qtArgs.push_back(i);
        if (i + 1 < n) o.qtArgs.push_back(++i);
      } else {
        return refuse(zh ? "未知的选项“" + a + "”" : "unknown option '" + a + "'", zh);
      }
    } else {
      return refuse(zh ? "多余的参数“" + a + "”" : "unexpected argument '" + a + "'", zh);
    }
  }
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
           "  --version        显示版本并退出\n"
           "\n"
           "亦接受 Qt 自身的选项（-platform、-session、-style 等）。\n"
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
         "  --version        show the version and exit\n"
         "\n"
         "Qt's own options (-platform, -session, -style, ...) are accepted as well.\n"
         "Without --data-dir an installed game keeps its saved games in\n"
         "~/.local/share/zhuxingji/datax/ ($XDG_DATA_HOME/zhuxingji/datax/ when set).\n";
}

std::string versionText() {
  return "zhuxingji (铸星记) " ZXJ_VERSION "\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace zxj::app
