// The game's command line: the options as a function, the saves folder of
// --data-dir, and the real program answering with no display at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandLine.h"
#include "DataFolders.h"

using zxj::app::Options;
using Action = Options::Action;
namespace fs = std::filesystem;

namespace {

// One command line and what parsing it must give. args follow the program name, and says holds
// pieces the printed text must contain. qtArgs lists the positions handed to Qt, counted in the
// full argument list where 0 is the program name. For example, {0, 3} for "--data-dir d -nograb
// --" passes the program name and -nograb.
struct ParseCase {
  const char* name;
  std::vector<std::string> args;  // after the program name
  bool chinese;
  Action action;
  std::vector<const char*> says;  // pieces of the printed text
  std::string dataDir;
  std::vector<int> qtArgs;
};

// Refusal rows leave qtArgs empty because the test compares them only for other actions. Together
// the rows fix the precedence: help anywhere wins, an unknown option beats version, the first
// refusal is the one told, and after "--" every word is a stray argument.
const ParseCase PARSE_CASES[] = {
    {"nothing", {}, false, Action::Play, {}, "", {0}},
    {"help", {"--help"}, false, Action::Help, {"Usage: zhuxingji", "--data-dir DIR", "--version"}, "", {0}},
    {"short help, Chinese", {"-h"}, true, Action::Help, {"用法：zhuxingji", "--data-dir 目录"}, "", {0}},
    {"version", {"--version"}, false, Action::Version, {"zhuxingji (铸星记) " ZXJ_PROJECT_VERSION "\n", "GPL-3.0-or-later"}, "", {0}},
    {"first of help and version", {"--help", "--version"}, false, Action::Help, {"Usage:"}, "", {0}},
    {"data dir", {"--data-dir", "/tmp/a b"}, false, Action::Play, {}, "/tmp/a b", {0}},
    {"data dir joined", {"--data-dir=rel/dir"}, false, Action::Play, {}, "rel/dir", {0}},
    {"data dir missing", {"--data-dir"}, false, Action::Refuse, {"'--data-dir' needs a folder", "Usage: zhuxingji"}, "", {}},
    {"data dir empty", {"--data-dir="}, true, Action::Refuse, {"“--data-dir”的目录为空", "用法："}, "", {}},
    {"unknown option", {"--fullscreen"}, false, Action::Refuse,
     {"zhuxingji: unknown option '--fullscreen'\nUsage: zhuxingji [--data-dir DIR]", "--help"}, "", {}},
    {"unknown option, Chinese", {"-x"}, true, Action::Refuse, {"未知的选项“-x”", "用法："}, "", {}},
    {"short version", {"-v"}, false, Action::Version, {"zhuxingji (铸星记) " ZXJ_PROJECT_VERSION "\n"}, "", {0}},
    {"question mark", {"-?"}, true, Action::Help, {"用法：zhuxingji [选项]…"}, "", {0}},
    {"help all", {"--help-all"}, false, Action::Help, {"Usage: zhuxingji [OPTION]..."}, "", {0}},
    {"first of version and help", {"-v", "-h"}, false, Action::Version, {"zhuxingji (铸星记)"}, "", {0}},
    {"copyright", {"--version"}, false, Action::Version, {"\nCopyright (C) 2026 the 铸星记 (zhuxingji) project.\n"}, "", {0}},
    // --help answers whatever else is wrong on the line; --version does not.
    {"help wins over an unknown option", {"--help", "--nope"}, false, Action::Help, {"Usage: zhuxingji [OPTION]"}, "", {0}},
    {"help after an unknown option", {"--nope", "-h"}, true, Action::Help, {"用法：zhuxingji [选项]…"}, "", {0}},
    {"help wins over a missing folder", {"--help", "--data-dir"}, false, Action::Help, {"Usage:"}, "", {0}},
    {"help wins over a stray argument", {"stray", "--help-all"}, false, Action::Help, {"Usage:"}, "", {0}},
    {"unknown wins over version", {"--version", "--nope"}, false, Action::Refuse, {"unknown option '--nope'"}, "", {}},
    {"first refusal told", {"--nope", "stray"}, false, Action::Refuse, {"unknown option '--nope'\nUsage:"}, "", {}},
    {"stray argument", {"save.sav"}, false, Action::Refuse, {"unexpected argument 'save.sav'"}, "", {}},
    // "--" ends the options; the game takes no other argument.
    {"lone dashes", {"--"}, false, Action::Play, {}, "", {0}},
    {"options before dashes", {"--data-dir", "d", "-nograb", "--"}, false, Action::Play, {}, "d", {0, 3}},
    {"help after dashes", {"--", "--help"}, false, Action::Refuse, {"unexpected argument '--help'"}, "", {}},
    {"Qt option after dashes", {"--", "-platform", "xcb"}, true, Action::Refuse, {"多余的参数“-platform”"}, "", {}},
    {"dashes as the folder", {"--data-dir", "--"}, false, Action::Play, {}, "--", {0}},
    // Qt's own options go to Qt with their values, in either spelling.
    {"session from the desktop", {"-session", "10ab", "-platform", "xcb"}, false, Action::Play, {}, "", {0, 1, 2, 3, 4}},
    {"double-dash Qt option", {"--platform", "offscreen", "--reverse"}, false, Action::Play, {}, "", {0, 1, 2, 3}},
    {"joined Qt values", {"-style=fusion", "-qmljsdebugger=port:1"}, false, Action::Play, {}, "", {0, 1, 2}},
    {"Qt and game options mixed", {"-session", "s1", "--data-dir", "d", "-nograb"}, false, Action::Play, {}, "d", {0, 1, 2, 5}},
    {"Qt option without its value", {"-display"}, false, Action::Play, {}, "", {0, 1}},
    {"not a joined Qt option", {"-platform=xcb"}, false, Action::Refuse, {"unknown option '-platform=xcb'"}, "", {}},
    {"help with a Qt option", {"-session", "s1", "--help"}, false, Action::Help, {"Usage:"}, "", {0, 1, 2}},
};

// gtest uses this to name a failing case by its name instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ActionTextAndQtArguments) {
  const ParseCase& c = GetParam();
  // The program name goes first so that positions in qtArgs line up with the list being parsed.
  std::vector<std::string> args{"zhuxingji"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Options o = zxj::app::parseCommandLine(args, c.chinese);
  EXPECT_EQ(o.action, c.action);
  // Each piece only has to appear somewhere in the text, so a row can check one line without
  // quoting the whole help.
  for (const char* piece : c.says) EXPECT_NE(o.text.find(piece), std::string::npos) << "missing: " << piece << "\nin:\n" << o.text;
  if (c.action == Action::Play) {
    EXPECT_TRUE(o.text.empty());
  }
  EXPECT_EQ(o.dataDir, c.dataDir);
  if (c.action != Action::Refuse) {
    EXPECT_EQ(o.qtArgs, c.qtArgs);
  }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// "short help, Chinese" turns into short_help__Chinese.
INSTANTIATE_TEST_SUITE_P(Options, ParseTest, testing::ValuesIn(PARSE_CASES), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The four arguments are LANGUAGE, LC_ALL, LC_MESSAGES and LANG, with nullptr for an unset one.
// The rows require LC_ALL to win over LC_MESSAGES and LC_MESSAGES over LANG, with an empty LC_ALL
// counting as unset. A name matches only when it is zh or starts with zh_, and LANGUAGE counts
// only when the locale the other three give is not C.
TEST(Locale, ChineseWhenTheMessagesLocaleIsChinese) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    bool chinese;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", true},
      {nullptr, nullptr, nullptr, "zh_TW", true},
      {nullptr, nullptr, nullptr, "zh", true},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", false},
      {nullptr, nullptr, nullptr, "zhx_XX", false},
      {nullptr, "C", nullptr, "zh_CN.UTF-8", false},
      {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", false},
      {nullptr, "", "zh_CN.UTF-8", "en_US.UTF-8", true},
      {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", true},
      {"en", nullptr, nullptr, "zh_CN.UTF-8", false},
      {"zh_CN", nullptr, nullptr, "C.UTF-8", false},  // the C locale ignores LANGUAGE
      {"zh_CN", nullptr, nullptr, nullptr, false},
      // LANGUAGE is a list: the first language the game has decides.
      {"fr:zh_CN", nullptr, nullptr, "en_US.UTF-8", true},
      {"fr_FR:de:zh_TW.UTF-8:en", nullptr, nullptr, "fr_FR.UTF-8", true},
      {"en_GB:zh_CN", nullptr, nullptr, "zh_CN.UTF-8", false},
      {"fr:de", nullptr, nullptr, "zh_CN.UTF-8", false},  // none the game has: its own English
      {":zh", "de_DE.UTF-8", nullptr, nullptr, true},
      {"zhx:en", nullptr, nullptr, "zh_CN.UTF-8", false},
  };
  // Each failure prints the four values, with '-' for an unset one, so the failing row can be
  // found.
  for (const Case& c : cases)
    EXPECT_EQ(zxj::app::chineseLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.chinese)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Help, NamesNoOptionTheGameIgnores) {
  // The game sets its own style: -style would do nothing.
  for (bool zh : {false, true}) EXPECT_EQ(zxj::app::helpText(zh).find("style"), std::string::npos);
}

// 铸星记, 用法 and 存档 in GB18030.
const std::string GB_TITLE = "\xD6\xFD\xD0\xC7\xBC\xC7";
const std::string GB_USAGE = "\xD3\xC3\xB7\xA8";
const std::string GB_SAVES = "\xB4\xE6\xB5\xB5";

TEST(Codeset, TextForTheTerminal) {
  using zxj::app::fromCodeset;
  using zxj::app::toCodeset;
  // The three characters must become GB_TITLE and come back again, and the surrounding ASCII and
  // the newline keep their bytes.
  EXPECT_EQ(toCodeset("铸星记", "GB18030"), GB_TITLE);
  EXPECT_EQ(fromCodeset(GB_TITLE, "GB18030"), "铸星记");
  EXPECT_EQ(toCodeset("a 铸星记\n", "GBK"), "a " + GB_TITLE + "\n");
  // UTF-8, and the C locale's ASCII, take the text as it is.
  for (const char* codeset : {"UTF-8", "ANSI_X3.4-1968"}) {
    // Even the invalid byte \xFF passes through unchanged, since no conversion is made for these
    // codesets.
    EXPECT_EQ(toCodeset("铸星记 \xFF", codeset), "铸星记 \xFF");
    EXPECT_EQ(fromCodeset("\xB4\xE6", codeset), "\xB4\xE6");
  }
  // A character the codeset lacks becomes '?'; a byte that is no character is kept.
  EXPECT_EQ(toCodeset("x铸y", "ISO-8859-1"), "x?y");
  // The \xFF is copied as it is, while the characters around it are still converted.
  EXPECT_EQ(toCodeset("x\xFFy铸", "GB18030"), "x\xFFy\xD6\xFD");
  EXPECT_EQ(fromCodeset("\xFF" + GB_SAVES, "GB18030"), "\xFF存档");
}

TEST(Codeset, ArgumentsQuotedAsTheTerminalWroteThem) {
  // The third argument is the terminal's codeset: the stray GB18030 argument must appear in the
  // refusal as the Chinese characters it encodes.
  const Options o = zxj::app::parseCommandLine({"zhuxingji", GB_SAVES}, true, "GB18030");
  EXPECT_EQ(o.action, Action::Refuse);
  EXPECT_NE(o.text.find("多余的参数“存档”"), std::string::npos) << o.text;
  // The folder itself stays the bytes given.
  EXPECT_EQ(zxj::app::parseCommandLine({"zhuxingji", "--data-dir", GB_SAVES}, true, "GB18030").dataDir, GB_SAVES);
}

TEST(Codeset, WriteErrorsInThePlayersLanguage) {
  // English uses the system's message for ENOSPC, while Chinese has the game's own text.
  EXPECT_EQ(zxj::app::writeErrorText(ENOSPC, false), "zhuxingji: write error: No space left on device");
  EXPECT_EQ(zxj::app::writeErrorText(ENOSPC, true), "zhuxingji：写入失败：磁盘已满");
}

// A fresh folder, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "zxj-cli-XXXXXX").string();
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder, so separate runs
    // never share one.
    path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code e;
    // Owner permissions come back first so that a folder a test left without write access can
    // still be emptied. Errors go to e, so the destructor never throws.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(path, e);
  }
};

std::vector<fs::path> everythingUnder(const fs::path& dir) {
  std::vector<fs::path> found;
  // Paths are kept relative to dir and sorted, so comparisons do not depend on the order in which
  // the filesystem lists entries.
  for (const auto& e : fs::recursive_directory_iterator(dir)) found.push_back(fs::relative(e.path(), dir));
  std::sort(found.begin(), found.end());
  return found;
}

TEST(SavesFolder, CreatedWhenMissingKeptWhenThere) {
  TempDir t;
  const fs::path dir = t.path / "portable" / "copy";
  // An empty refused text means success. The call must create both missing parent folders and the
  // datax folder inside them.
  EXPECT_EQ(zxj::app::prepareSavesFolder(dir.string(), false).refused, "");
  EXPECT_TRUE(fs::is_directory(dir / "datax"));
  std::ofstream(dir / "datax" / "1.sav") << "kept";
  // A second call on the existing folder must keep the save already written there.
  EXPECT_EQ(zxj::app::prepareSavesFolder(dir.string(), true).refused, "");
  EXPECT_EQ(everythingUnder(t.path),
            (std::vector<fs::path>{"portable", "portable/copy", "portable/copy/datax", "portable/copy/datax/1.sav"}));
}

TEST(SavesFolder, RefusedWhereNoFolderCanBe) {
  TempDir t;
  std::ofstream(t.path / "file") << "x";
  fs::create_directories(t.path / "dir");
  std::ofstream(t.path / "dir" / "datax") << "x";
  struct Case {
    fs::path dir;
    bool chinese;
    std::string says;
  };
  // No folder named here can get a datax folder: a regular file stands in the path, datax itself
  // is a file, or the filesystem takes no new folders.
  const Case cases[] = {
      {t.path / "file", false, "zhuxingji: cannot create the saves folder '" + (t.path / "file" / "datax").string() + "': "},
      {t.path / "file" / "deeper", true, "zhuxingji：无法创建存档目录“" + (t.path / "file" / "deeper" / "datax").string() + "”："},
      {t.path / "dir", false, "cannot create the saves folder '" + (t.path / "dir" / "datax").string() + "'"},
      {t.path / "dir", true, "路径中有同名文件"},
      {"/proc", false, "cannot create the saves folder '/proc/datax'"},
  };
  for (const Case& c : cases) {
    const std::string refused = zxj::app::prepareSavesFolder(c.dir.string(), c.chinese).refused;
    EXPECT_NE(refused.find(c.says), std::string::npos) << refused;
  }
  // Refusals must leave the folder as it was set up, with nothing created and nothing removed.
  EXPECT_EQ(everythingUnder(t.path), (std::vector<fs::path>{"dir", "dir/datax", "file"}));
}

TEST(SavesFolder, RefusedWhenItCannotBeWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  TempDir t;
  fs::create_directories(t.path / "locked" / "datax");
  // Read and search access only, so the folder exists but no file can be created in it.
  fs::permissions(t.path / "locked" / "datax", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(zxj::app::prepareSavesFolder((t.path / "locked").string(), false).refused,
            "zhuxingji: cannot write to the saves folder '" + (t.path / "locked" / "datax").string() + "'");
  fs::permissions(t.path / "locked" / "datax", fs::perms::owner_all);
}

// The real program, started with no display, no Qt platform and a home of its own.
struct Outcome {
  // Stays -1 when the program could not be started at all.
  int status = -1;
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// How the program is started beyond its arguments and LANG.
struct Start {
  // Given to the program as QT_QPA_PLATFORM.
  std::string platform = "offscreen";  // "" for none at all
  std::vector<std::string> env;        // more of the environment
  // Opened for writing without creating or truncating, so the file must already exist, as
  // /dev/full does.
  std::string stdoutPath;              // standard output: a file of the test's unless given
};

// With no QT_QPA_PLATFORM and no display variable in runGame's environment, the program has no
// display to open.
Start noPlatform() {
  Start s;
  s.platform.clear();
  return s;
}

Start withEnv(std::vector<std::string> env) {
  Start s;
  s.env = std::move(env);
  return s;
}

Start writingTo(std::string stdoutPath) {
  Start s;
  s.stdoutPath = std::move(stdoutPath);
  return s;
}

// Runs the built program with args and LANG, sends standard output and error to files, and waits
// for it to end.
Outcome runGame(const std::vector<std::string>& args, const std::string& lang, const fs::path& home,
                const Start& run = {}) {
  Outcome r;
  // The output files sit beside home rather than inside it, so the checks that home stays empty
  // see only what the program made.
  const fs::path out = home.parent_path() / "out", err = home.parent_path() / "err";
  std::vector<std::string> argStore{ZXJ_GAME};
  argStore.insert(argStore.end(), args.begin(), args.end());
  // The environment is built from nothing: only these variables and those of Start reach the
  // program. HOME and the XDG folders point into the test's folder, so anything written there is
  // seen.
  std::vector<std::string> envStore{"LANG=" + lang, "HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(),
                                    "XDG_RUNTIME_DIR=" + home.string(), "PATH=/usr/bin:/bin"};
  if (!run.platform.empty()) envStore.push_back("QT_QPA_PLATFORM=" + run.platform);
  envStore.insert(envStore.end(), run.env.begin(), run.env.end());
  std::vector<char*> argv, envp;
  for (auto& s : argStore) argv.push_back(s.data());
  for (auto& s : envStore) envp.push_back(s.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so the program can never wait on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (run.stdoutPath.empty())
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else
    posix_spawn_file_actions_addopen(&actions, 1, run.stdoutPath.c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // posix_spawn takes ZXJ_GAME as a path and does not search PATH.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A killed program reports 128 plus the signal number, as a shell would: SIGABRT from abort,
    // signal 6, gives 134.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // Standard output is read back only from the test's own file; a given path such as /dev/full has
  // nothing to read.
  r.out = run.stdoutPath.empty() ? slurp(out) : "";
  r.err = slurp(err);
  return r;
}

TEST(RealProgram, AnswersWithoutADisplayAndTouchesNothing) {
  TempDir t;
  const fs::path home = t.path / "home";
  fs::create_directories(home);
  std::ofstream(t.path / "a-file") << "x";
  struct Case {
    std::vector<std::string> args;
    const char* lang;
    int status;
    std::string out, err;  // a piece each must hold; empty: must be empty
  };
  // Exit statuses are 0 for help and version, 2 for a refused command line and 1 when the saves
  // folder cannot be made. Help gives 0 even when the line also holds an unknown option.
  const Case cases[] = {
      {{"--help"}, "C.UTF-8", 0, "Usage: zhuxingji [OPTION]...", ""},
      {{"-h"}, "zh_CN.UTF-8", 0, "用法：zhuxingji [选项]…", ""},
      {{"--version"}, "C.UTF-8", 0, "zhuxingji (铸星记) " ZXJ_PROJECT_VERSION "\n", ""},
      {{"-session", "abc", "--version"}, "en_US.UTF-8", 0, "zhuxingji (铸星记)", ""},
      {{"-v"}, "C.UTF-8", 0, "Copyright (C) 2026", ""},
      {{"--bogus", "--help"}, "C.UTF-8", 0, "Usage: zhuxingji [OPTION]...", ""},
      {{"--bogus"}, "C.UTF-8", 2, "", "zhuxingji: unknown option '--bogus'\nUsage: zhuxingji"},
      {{"--bogus"}, "zh_CN.UTF-8", 2, "", "zhuxingji：未知的选项“--bogus”\n用法：zhuxingji"},
      {{"stray"}, "C.UTF-8", 2, "", "unexpected argument 'stray'"},
      {{"--data-dir", "/proc"}, "C.UTF-8", 1, "", "zhuxingji: cannot create the saves folder '/proc/datax'"},
      {{"--data-dir", (t.path / "a-file").string()}, "zh_CN.UTF-8", 1, "", "无法创建存档目录"},
  };
  for (const Case& c : cases) {
    const Outcome r = runGame(c.args, c.lang, home);
    // Each failure message carries the first argument, the locale and everything the program
    // printed.
    const std::string said = c.args.front() + " in " + c.lang + ": " + r.out + r.err;
    EXPECT_EQ(r.status, c.status) << said;
    EXPECT_TRUE(c.out.empty() ? r.out.empty() : r.out.find(c.out) != std::string::npos) << said;
    EXPECT_TRUE(c.err.empty() ? r.err.empty() : r.err.find(c.err) != std::string::npos) << said;
  }
  // No saves folder, no Qt runtime files, nothing beside the file.
  EXPECT_TRUE(everythingUnder(home).empty());
  // The regular file given as --data-dir must still hold its contents.
  EXPECT_EQ(slurp(t.path / "a-file"), "x");
}

// With no display the game says so and leaves before it makes any folder,
// the one --data-dir names included.
TEST(RealProgram, NoDisplayMakesNoFolder) {
  TempDir t;
  const fs::path home = t.path / "home";
  fs::create_directories(home);
  for (const char* lang : {"C.UTF-8", "zh_CN.UTF-8"}) {
    // The English and the Chinese message are both checked, each ending with status 1.
    const Outcome r = runGame({"--data-dir", (t.path / "saves").string()}, lang, home, noPlatform());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(std::string(lang) == "C.UTF-8" ? "no display" : "没有可用的显示"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(t.path / "saves"));
  // "--" alone leaves nothing to refuse: the game would start.
  const Outcome r = runGame({"--"}, "C.UTF-8", home, noPlatform());
  // Status 1 here comes from the missing display; a refusal would give 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no display to open"), std::string::npos) << r.err;
  // XDG_RUNTIME_DIR points at home, so an empty home also shows that no runtime files were made.
  EXPECT_TRUE(everythingUnder(home).empty());
}

// Help or a version that cannot be written is an error, said on standard error.
TEST(RealProgram, AFailedWriteEndsInStatusOne) {
  // Writes to /dev/full fail with ENOSPC, which is how a failed write of the help or version is
  // produced.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir t;
  const fs::path home = t.path / "home";
  fs::create_directories(home);
  struct Case {
    std::vector<std::string> args;
    const char* lang;
    const char* says;
  };
  const Case cases[] = {
      {{"--help"}, "C.UTF-8", "zhuxingji: write error: No space left on device\n"},
      {{"--version"}, "C.UTF-8", "zhuxingji: write error: No space left on device\n"},
      {{"-h"}, "zh_CN.UTF-8", "zhuxingji：写入失败：磁盘已满\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = runGame(c.args, c.lang, home, writingTo("/dev/full"));
    EXPECT_EQ(r.status, 1) << c.args.front();
    // Standard error must hold the message and nothing else, ending in a newline.
    EXPECT_EQ(r.err, c.says);
  }
}

// In a GB18030 locale (built by the tests' CMake rules under ZXJ_TEST_LOCPATH,
// as locale-gen would build it) the terminal reads GB18030: so is the help.
TEST(RealProgram, SpeaksTheLocalesCodeset) {
  TempDir t;
  const fs::path home = t.path / "home";
  fs::create_directories(home);
  // LOCPATH makes the C library look for locales in the tests' folder, where zh_CN.GB18030 was
  // built.
  const Start gb = withEnv({"LOCPATH=" ZXJ_TEST_LOCPATH});
  // ASSERT stops here so that a missing locale is reported once and plainly.
  ASSERT_TRUE(fs::is_directory(ZXJ_TEST_LOCPATH "/zh_CN.GB18030")) << "the test locale was not built";

  const Outcome help = runGame({"--help"}, "zh_CN.GB18030", home, gb);
  EXPECT_EQ(help.status, 0);
  // Byte-for-byte equality with the converted help shows that nothing went out in UTF-8.
  EXPECT_EQ(help.out, zxj::app::toCodeset(zxj::app::helpText(true), "GB18030"));
  // rfind at position 0 checks that the output starts with the GB18030 bytes.
  EXPECT_EQ(help.out.rfind(GB_USAGE, 0), 0u) << help.out;  // 用法 in GB18030, not UTF-8
  EXPECT_EQ(help.out.find("用法"), std::string::npos);

  const Outcome version = runGame({"--version"}, "zh_CN.GB18030", home, gb);
  EXPECT_NE(version.out.find("zhuxingji (" + GB_TITLE + ")"), std::string::npos) << version.out;

  // A refusal quotes the argument as it was typed.
  const Outcome stray = runGame({GB_SAVES}, "zh_CN.GB18030", home, gb);
  EXPECT_EQ(stray.status, 2);
  // The refusal's own words are converted, but GB_SAVES follows them as the very bytes given, not
  // re-encoded.
  EXPECT_EQ(stray.err.rfind("zhuxingji" + zxj::app::toCodeset("：多余的参数“", "GB18030") + GB_SAVES, 0), 0u);

  // A UTF-8 locale gets UTF-8 (here Chinese: LANGUAGE lists French first, which the game lacks).
  const Outcome utf8 = runGame({"--help"}, "en_US.UTF-8", home, withEnv({"LANGUAGE=fr:zh_CN"}));
  // French is skipped as a language the game lacks, so zh_CN gives Chinese, and the UTF-8 codeset
  // leaves helpText unchanged.
  EXPECT_EQ(utf8.out, zxj::app::helpText(true));
}

}  // namespace
