// Two copies of the game save the same slot at once.
//
// Two replay drivers on one data folder save slot 1 over and over while this
// program reads 1.sav without pause: every read must be a whole record that
// one of them wrote, and every save of both must land without "无法储存游戏进度！".
// Then a third driver is killed again and again while it saves: 1.sav still
// holds a whole record after each kill, what the kills leave behind is never
// read, and the next save lands.
//
//   zxj_slot_race --driver PATH [--saves N] [--kills N]
//
// The defaults run in a few seconds; ZXJ_SLOT_RACE_SAVES and
// ZXJ_SLOT_RACE_KILLS set longer runs under ctest (the audit's run was
// --saves 1500 --kills 400).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "text/Gbk.h"
#include "saves/SaveFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace zxj;

const std::string SAVE_FAILED = "无法储存游戏进度！";
const std::string SAVE_QUESTION = "在这记录或覆盖这条记录，是吗？";

struct Player {
  std::string name;
  int character;  // picture of the creation screen
  int ownSlot;    // where it saves once before racing: its record at the start
};
// Regeneration stops at 1465 stamina: a new game gets 1265 ticks.
constexpr int REGENERATION_TICKS = 1265;

const Player PLAYERS[] = {{"甲", 1, 2}, {"乙乙乙", 4, 3}, {"丙丙", 7, 4}};

std::string event(const std::string& screen, const std::string& control, int index = -1) {
  std::string e = R"({"op":"event","screen":")" + screen + R"(","control":")" + control + '"';
  if (index > 0) e += R"(,"index":)" + std::to_string(index);
  return e + R"(,"kind":"click"})" + "\n";
}

std::string saveInto(int slot) {
  return event("main", "save1") + event("savegame", "savenums", slot) + R"({"op":"answers","queue":["yes"]})" +
         "\n" + event("savegame", "save");
}

// A new game of `p`, one save into its own slot, then `saves` times: one
// regeneration tick (stamina and vitality grow by one) and a save into slot 1.
std::string script(const Player& p, int saves) {
  std::string s = event("start", "Image2") + event("come", "rw", p.character) +
                  R"({"op":"type","screen":"come","control":"Text1","text":")" + p.name + "\"}\n" +
                  event("come", "enter") + saveInto(p.ownSlot);
  for (int i = 0; i < saves; ++i) s += R"({"op":"tick","timer":"rqtime"})" "\n" + saveInto(1);
  return s + R"({"op":"dump"})" "\n";
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t spawnDriver(const std::string& driver, const fs::path& dir, const fs::path& in, const fs::path& out) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string dirText = dir.string();
  char* argv[] = {const_cast<char*>(driver.c_str()), const_cast<char*>("--dir"), const_cast<char*>(dirText.c_str()),
                  nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, driver.c_str(), &files, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

class Checker {
 public:
  Checker(fs::path dir, int maxTicks) : dir_(std::move(dir)), maxTicks_(maxTicks) {}

  // Empty when `bytes`, read from 1.sav, is a whole record some player
  // wrote; otherwise what is wrong with it.
  std::string check(const std::string& bytes) {
    if (auto known = seen_.find(bytes); known != seen_.end()) return known->second;
    std::string verdict = judge(bytes);
    seen_.emplace(bytes, verdict);
    return verdict;
  }
  std::size_t distinct() const { return seen_.size(); }

 private:
  std::string judge(const std::string& bytes) {
    auto line = firstLineOf(bytes);
    if (!line || *utf8ToGbk(*line) + "\r\n" != bytes) return "not one line ended by CR LF";
    auto r = parseSaveLine(*line);
    if (!r) return "not a record";
    for (const Player& p : PLAYERS) {
      if (r->playerName != p.name) continue;
      // The player's own slot holds its game before the first tick.
      auto start = readSaveLine(dir_, p.ownSlot);
      auto first = start ? parseSaveLine(*start) : std::nullopt;
      if (!first) return "a record of " + p.name + " before its first save";
      // The killed game saves until it is killed, never past the cap.
      const int most = &p == &PLAYERS[2] ? REGENERATION_TICKS : maxTicks_;
      const int ticks = r->stamina - first->stamina;
      if (ticks < 1 || ticks > most || r->vitality - first->vitality != ticks) return "stamina never saved";
      first->stamina = r->stamina;
      first->vitality = r->vitality;
      GameState written;
      applyRecord(*first, written);
      if (maskDigits(*composeSaveLine(written)) != *line) return "a record no save wrote";
      return "";
    }
    return "a name no player has";
  }

  fs::path dir_;
  int maxTicks_;
  std::map<std::string, std::string> seen_;
};

int envOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::string driver;
  int saves = envOr("ZXJ_SLOT_RACE_SAVES", 100);
  int kills = envOr("ZXJ_SLOT_RACE_KILLS", 10);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--driver")) driver = argv[i + 1];
    else if (!std::strcmp(argv[i], "--saves")) saves = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--kills")) kills = std::atoi(argv[i + 1]);
  }
  if (driver.empty() || saves < 1 || kills < 0) {
    std::fprintf(stderr, "usage: zxj_slot_race --driver PATH [--saves N] [--kills N]\n");
    return 2;
  }
  // Past the cap further saves repeat the last record.
  const int maxTicks = std::min(saves, REGENERATION_TICKS);

  std::string tmpl = (fs::temp_directory_path() / "zxj-race-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 2;
  const fs::path dir = tmpl, game = dir / "game";
  fs::create_directories(game / "datax");
  int failures = 0;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
  };

  Checker checker(game, maxTicks);
  const fs::path slot = slotFilePath(game, 1);
  // One read of 1.sav; false once a whole record has been seen and the file
  // is missing or holds anything else.
  bool landed = false;
  long reads = 0;
  auto readSlot = [&](const char* when) {
    const int fd = ::open(slot.c_str(), O_RDONLY);
    if (fd < 0) {
      if (landed) fail(std::string("1.sav vanished ") + when);
      return;
    }
    std::string bytes;
    char buf[8192];
    for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(got));
    ::close(fd);
    ++reads;
    landed = true;
    if (auto wrong = checker.check(bytes); !wrong.empty())
      fail(std::string("1.sav ") + when + ": " + wrong + " (" + std::to_string(bytes.size()) + " bytes)");
  };

  // Two games race.
  pid_t racers[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path in = dir / ("in" + std::to_string(i));
    std::ofstream(in) << script(PLAYERS[i], saves);
    racers[i] = spawnDriver(driver, game, in, dir / ("out" + std::to_string(i)));
    if (racers[i] < 0) {
      std::fprintf(stderr, "cannot start %s\n", driver.c_str());
      return 2;
    }
  }
  for (int running = 2, status[2] = {-1, -1}; running > 0 && failures < 20;) {
    for (int i = 0; i < 2; ++i)
      if (status[i] == -1 && ::waitpid(racers[i], &status[i], WNOHANG) == racers[i]) {
        --running;
        if (!WIFEXITED(status[i]) || WEXITSTATUS(status[i]) != 0) fail(PLAYERS[i].name + "'s driver failed");
      }
    readSlot("while two games save");
  }
  const long raceReads = reads;
  for (int i = 0; i < 2; ++i) {
    const std::string out = fileText(dir / ("out" + std::to_string(i)));
    if (out.find(R"({"error")") != std::string::npos) fail(PLAYERS[i].name + "'s driver refused a line");
    if (out.find(SAVE_FAILED) != std::string::npos) fail(PLAYERS[i].name + " was told the save failed");
    if (count(out, SAVE_QUESTION) != saves + 1) fail(PLAYERS[i].name + " did not save every time");
  }
  if (!slotTempFiles(game).empty()) fail("a finished save left its temporary file");

  // A third game killed while saving, at random moments.
  std::mt19937 rng(std::random_device{}());
  const fs::path in = dir / "in-killed";
  std::ofstream(in) << script(PLAYERS[2], 100000);
  for (int k = 0; k < kills && failures < 20; ++k) {
    const pid_t pid = spawnDriver(driver, game, in, "/dev/null");
    if (pid < 0) return 2;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(5 + rng() % 120);
    while (std::chrono::steady_clock::now() < until) readSlot("while a game saves before it is killed");
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    readSlot("after a kill");
  }
  const std::size_t leftovers = slotTempFiles(game).size();

  // The next game saves past whatever the kills left.
  const fs::path last = dir / "in-last";
  std::ofstream(last) << script(PLAYERS[0], 1);
  const pid_t pid = spawnDriver(driver, game, last, dir / "out-last");
  int status = -1;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail("the game after the kills failed");
  const std::string out = fileText(dir / "out-last");
  if (out.find(SAVE_FAILED) != std::string::npos || count(out, SAVE_QUESTION) != 2)
    fail("the game after the kills could not save");
  readSlot("after the last save");
  if (auto line = readSaveLine(game, 1); !line || parseSaveLine(*line)->playerName != PLAYERS[0].name)
    fail("the last save is not in 1.sav");
  if (slotTempFiles(game).size() != leftovers) fail("a save removed or left a temporary file");

  std::printf("%d saves each by two games, %ld reads of 1.sav while they raced (%zu different contents), "
              "%d kills leaving %zu temporary files, %ld reads in all\n",
              saves, raceReads, checker.distinct(), kills, leftovers, reads);
  if (raceReads == 0) fail("1.sav was never read while the games raced");
  std::error_code ec;
  if (failures == 0) fs::remove_all(dir, ec);
  else std::fprintf(stderr, "kept for a look: %s\n", dir.c_str());
  return failures == 0 ? 0 : 1;
}
