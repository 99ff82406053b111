// The slot file: its line, masking, code page, record test, and writes that
// never lose an older save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "SaveFixtures.h"
#include "items/ItemCatalogue.h"
#include "text/Gbk.h"
#include "text/NameCheck.h"
#include "saves/SaveFile.h"

namespace zxj::testing {
namespace {

namespace fs = std::filesystem;

const std::string Z69 = repeatText("0", 69);

// What datax/ holds, sorted.
std::vector<std::string> folderNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir / "datax")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const TempFile BOTH_WAYS[] = {TempFile::Unnamed, TempFile::Named};

// A new game of 阿砚, 飞燕女 of 大唐官府, unmasked and masked, built by hand.
const std::string NEW_GAME_LINE = "+阿砚+" "101010" "000000002000" "+" "000002000200" "+" +
                                  repeatText("0165", 5) + "0890" + "+" + repeatText("0", 414) + "+" +
                                  repeatText("0", 1656) + "+";
const std::string NEW_GAME_MASKED = "+阿砚+" ")!)!)!" "!!!!!!!!(!!!" "+" "!!!!!(!!!(!!" "+" +
                                    repeatText("!)%^", 5) + "!#@!" + "+" + repeatText("!", 414) + "+" +
                                    repeatText("!", 1656) + "+";

TEST(SaveFile, NewGameLineIsBuiltFieldByField) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  auto line = composeSaveLine(t.state());
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, NEW_GAME_LINE);
  EXPECT_EQ(charCount(*line), 2133u);  // 2131 + the name's two characters
  const std::string masked = maskDigits(*line);
  EXPECT_EQ(masked, NEW_GAME_MASKED);
  // F2 positions 7-18: money 2000 as eight "!", "(" and three "!".
  EXPECT_EQ(mid(masked, 11, 12), "!!!!!!!!(!!!");
  // Worn items and bag: 2070 "!" with only the separator between them.
  std::string items = masked.substr(masked.size() - 2072);
  items.erase(std::remove(items.begin(), items.end(), '+'), items.end());
  EXPECT_EQ(items, repeatText("!", 2070));
}

TEST(SaveFile, SlotFileIsGbkWithOneCrLfLine) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  ASSERT_TRUE(writeSaveFile(t.dir, 4, t.state()));
  EXPECT_EQ(slotFilePath(t.dir, 4), t.dir / "datax" / "4.sav");
  const std::string expected = "+\xB0\xA2\xD1\xE2" + NEW_GAME_MASKED.substr(NEW_GAME_MASKED.find('+', 1)) + "\r\n";
  EXPECT_EQ(fileBytes(t.dir / "datax" / "4.sav"), expected);
  EXPECT_EQ(folderNames(t.dir), std::vector<std::string>{"4.sav"});
  EXPECT_EQ(readSaveLine(t.dir, 4), NEW_GAME_MASKED);
}

TEST(SaveFile, MaskingSwapsDigitsAndSymbolsOnly) {
  EXPECT_EQ(maskDigits("0123456789+-阿a "), "!)(*&^%$#@+-阿a ");
  EXPECT_EQ(unmaskDigits("!)(*&^%$#@+-阿a "), "0123456789+-阿a ");
}

// Whole games that go to a slot and come back into another running game.
struct RoundTrip {
  const char* what;
  std::function<void(Game&)> setUp;
};

void fullBag(Game& g) {
  newGame(g, 12, "龙宫", "敖丙");
  const int kinds[INVENTORY_SLOTS] = {1, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                                      47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 13};
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const int k = kinds[i - 1];
    Item item = isEquipmentKind(k) ? gear(k, k % 6, i % 10, 1000 + i, 9999, {i, 0, 999, 0, 1}, {1, 2, 3, 4, 5, 0},
                                                 i % 21, i % 10, i % 12)
                                          : makeBoughtItem(k);
    if (isGemKind(k)) writeField(item, LEVEL, 1 + i % 9);
    g.state().inventory.set(i, item);
  }
}

void digitsInName(Game& g) {
  newGame(g, 4, "方寸山", "剑客2024");
  g.state().inventory.set(7, makeBoughtItem(55));
  g.state().money = 40000;
}

void bagWithHoles(Game& g) {
  newGame(g, 6, "盘丝洞", "Ａ·℃骨");
  g.state().inventory.set(24, gear(33, 1, 0, 400, 350, {0, 0, 0, 9, 0}));
  g.state().inventory.set(2, makeBoughtItem(50));
  g.state().money = 0;
}

const RoundTrip ROUND_TRIPS[] = {
    {"new game", [](Game& g) { newGame(g, 1, "大唐官府", "阿砚"); }},
    {"bag full of every group", fullBag},
    {"worn set with the weapon animation", armedGame},
    {"digits and Chinese in the name", digitsInName},
    {"holes in the bag, fullwidth letters and signs in the name", bagWithHoles},
};

TEST(SaveFile, WholeGamesComeBackUnchanged) {
  for (const auto& c : ROUND_TRIPS) {
    SCOPED_TRACE(c.what);
    TestGame t;
    c.setUp(t.game);
    const GameState saved = t.state();
    ASSERT_TRUE(writeSaveFile(t.dir, 2, saved));

    // Another game is running when the slot is read back.
    t.state() = GameState{};
    newGame(t.game, 9, "普陀山", "别人");
    t.state().title = "三界菁英";
    t.state().selectedShopItem = 3;
    GameState expected = t.state();
    copySavedFields(saved, expected);

    auto line = readSaveLine(t.dir, 2);
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(isRecordLine(*line, RECORD_BOUND));
    ASSERT_TRUE(applySaveLine(*line, t.state()));
    EXPECT_EQ(t.state(), expected);
    // Saving right after the load writes the very same line.
    EXPECT_EQ(composeSaveLine(t.state()), composeSaveLine(saved));
  }
}

TEST(SaveFile, LoadedRecordNamesPortraitAndAnimation) {
  TestGame t;
  armedGame(t.game);
  auto line = composeSaveLine(t.state());
  ASSERT_TRUE(line.has_value());
  auto r = parseSaveLine(maskDigits(*line));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->characterNumber, 11);
  EXPECT_EQ(r->sectNumber, 10);
  EXPECT_EQ(r->animationCode, "5");
  EXPECT_EQ(r->money, 999999999999.0);
}

TEST(SaveFile, SymbolInAnEditedNameReadsAsItsDigit) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  std::string masked = NEW_GAME_MASKED;
  masked.replace(1, std::string("阿砚").size(), "阿@)");
  ASSERT_TRUE(applySaveLine(masked, t.state()));
  EXPECT_EQ(t.state().playerName, "阿91");
}

TEST(SaveFile, RecordTestCountsCharactersAgainstBothBounds) {
  struct Case {
    int length;
    bool within2150, within2160;
  } cases[] = {{0, false, false},       {2129, false, false}, {2130, true, true}, {2150, true, true},
               {2151, false, true},     {2160, false, true},  {2161, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    // Chinese characters: three bytes each, one character each.
    const std::string line = repeatText("铸", c.length);
    EXPECT_EQ(isRecordLine(line, RECORD_BOUND), c.within2150);
    EXPECT_EQ(isRecordLine(line, RECORD_BOUND_FROM_MAIN), c.within2160);
  }
}

TEST(SaveFile, NameLengthDecidesWhichBoundsSeeARecord) {
  struct Case {
    const char* name;
    std::size_t length;
    bool within2150;
  } cases[] = {{"阿砚阿砚", 2135, true}, {"一二三四五六七八九十一二三四五六七八九", 2150, true},
               {"一二三四五六七八九十一二三四五六七八九十", 2151, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    newGame(t.game, 1, "大唐官府", c.name);
    ASSERT_TRUE(writeSaveFile(t.dir, 1, t.state()));
    auto line = readSaveLine(t.dir, 1);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(charCount(*line), c.length);
    EXPECT_EQ(isRecordLine(*line, RECORD_BOUND), c.within2150);
    EXPECT_TRUE(isRecordLine(*line, RECORD_BOUND_FROM_MAIN));
  }
}

TEST(SaveFile, FirstLineIsTakenWithOrWithoutItsBreak) {
  const std::string gbk = "+\xB0\xA2\xD1\xE2" + NEW_GAME_MASKED.substr(NEW_GAME_MASKED.find('+', 1));
  // The line ends at its first CR or LF, whatever follows.
  const char* endings[] = {"",  "\r\n",   "\n",           "\r\nsecond line\r\n", "\r",
                           "\r\r\n", "\rsecond line\r", "\rsecond", "\n\r",           "\n+\r\n"};
  for (const char* end : endings) {
    SCOPED_TRACE(::testing::PrintToString(std::string(end)));
    TestGame t;
    putFile(slotFilePath(t.dir, 5), gbk + end);
    EXPECT_EQ(readSaveLine(t.dir, 5), NEW_GAME_MASKED);
  }
}

TEST(SaveFile, UnreadableSlotsGiveNoLine) {
  TestGame t;
  EXPECT_FALSE(readSaveLine(t.dir, 1).has_value());  // missing
  putFile(slotFilePath(t.dir, 2), "");
  EXPECT_FALSE(readSaveLine(t.dir, 2).has_value());  // empty
  putFile(slotFilePath(t.dir, 3), "+\xFF\xFF+\r\n");
  EXPECT_FALSE(readSaveLine(t.dir, 3).has_value());  // not GBK
  fs::create_directories(slotFilePath(t.dir, 4));
  EXPECT_FALSE(readSaveLine(t.dir, 4).has_value());  // a folder
  putFile(slotFilePath(t.dir, 5), std::string(MAX_LINE_BYTES + 1, '!'));
  EXPECT_FALSE(readSaveLine(t.dir, 5).has_value());  // a line no save can have
  putFile(slotFilePath(t.dir, 6), "+\r\n");
  EXPECT_EQ(readSaveLine(t.dir, 6), "+");
  EXPECT_FALSE(isRecordLine(*readSaveLine(t.dir, 6), RECORD_BOUND_FROM_MAIN));
  EXPECT_FALSE(readSaveLine(t.dir, 0).has_value());
  EXPECT_FALSE(readSaveLine(t.dir, 7).has_value());
}

// States whose values the file cannot give back: the save is refused and the
// slot keeps the game saved there before.
struct Unsavable {
  const char* what;
  std::function<void(GameState&)> spoil;
};

const Unsavable UNSAVABLE[] = {
    {"popularity below 0", [](GameState& s) { s.popularity = -1; }},
    {"stamina of five digits", [](GameState& s) { s.stamina = 10000; }},
    {"vitality of five digits", [](GameState& s) { s.vitality = 32767; }},
    {"negative free points", [](GameState& s) { s.freePoints = -890; }},
    {"base of five digits", [](GameState& s) { s.baseAgi = 10000; }},
    {"money below 0", [](GameState& s) { s.money = -1; }},
    {"money with a fraction", [](GameState& s) { s.money = 2000.5; }},
    {"money of 13 digits", [](GameState& s) { s.money = 1e12; }},
    {"money not a number", [](GameState& s) { s.money = std::numeric_limits<double>::quiet_NaN(); }},
    {"money infinite", [](GameState& s) { s.money = std::numeric_limits<double>::infinity(); }},
    {"name with the separator", [](GameState& s) { s.playerName = "阿+砚"; }},
    {"name with a mask symbol", [](GameState& s) { s.playerName = "阿砚#1"; }},
    {"name outside GBK", [](GameState& s) { s.playerName = "한국"; }},
    {"name with a line break", [](GameState& s) { s.playerName = "阿\r\n砚"; }},
    {"name not UTF-8", [](GameState& s) { s.playerName = "\xE9\x98"; }},
    {"no gender", [](GameState& s) { s.gender = ""; }},
    {"sect the table lacks", [](GameState& s) { s.sect = "少林寺"; }},
    {"character the table lacks", [](GameState& s) { s.characterName = "孙悟空"; }},
    {"no animation digit", [](GameState& s) { s.animationCode = ""; }},
    {"weapon worn as a helmet", [](GameState& s) { s.equipment.set(1, gear(2, 1, 0, 1, 1)); }},
    {"an equipment slot never filled", [](GameState& s) { s.equipment.set(4, WornSlot()); }},
    {"a bag item too big for its text", [](GameState& s) { s.inventory.set(3, Item{.kind = 1, .valueA = 10000}); }},
    {"a bag item of kind 0", [](GameState& s) { s.inventory.set(9, Item{}); }},
};

TEST(SaveFile, StatesTheFileCannotHoldAreNotWritten) {
  for (const auto& c : UNSAVABLE) {
    SCOPED_TRACE(c.what);
    TestGame t;
    newGame(t.game, 1, "大唐官府", "阿砚");
    ASSERT_TRUE(writeSaveFile(t.dir, 3, t.state()));
    const std::string before = fileBytes(slotFilePath(t.dir, 3));
    c.spoil(t.state());
    EXPECT_FALSE(composeSaveLine(t.state()).has_value());
    EXPECT_FALSE(writeSaveFile(t.dir, 3, t.state()));
    EXPECT_FALSE(writeSaveFile(t.dir, 5, t.state()));
    EXPECT_EQ(fileBytes(slotFilePath(t.dir, 3)), before);
    EXPECT_FALSE(fs::exists(slotFilePath(t.dir, 5)));
    EXPECT_EQ(folderNames(t.dir), std::vector<std::string>{"3.sav"});
  }
}

TEST(SaveFile, EdgeValuesStillFit) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "");
  GameState& s = t.state();
  s.popularity = s.stamina = s.vitality = 0;
  s.baseCon = s.baseMag = s.baseStr = s.baseEnd = s.baseAgi = s.freePoints = 9999;
  s.money = 999999999999.0;
  ASSERT_TRUE(writeSaveFile(t.dir, 1, s));
  GameState back;
  ASSERT_TRUE(applySaveLine(*readSaveLine(t.dir, 1), back));
  EXPECT_EQ(back.freePoints, 9999);
  EXPECT_EQ(back.money, 999999999999.0);
  EXPECT_EQ(back.playerName, "");
}

// Writes that cannot be done leave the older save exactly as it was and
// take their own temporary file away.
TEST(SaveFile, FailedWriteKeepsTheOldSave) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> breakIt;
  } cases[] = {
      {"a folder in place of the slot file",
       [](const fs::path& d) {
         fs::remove(slotFilePath(d, 2));
         fs::create_directories(slotFilePath(d, 2) / "inside");
       }},
      {"a folder with a file in it in place of the slot file",
       [](const fs::path& d) {
         fs::remove(slotFilePath(d, 2));
         putFile(slotFilePath(d, 2) / "2.sav", "kept");
       }},
  };
  for (const auto& c : cases) {
    for (TempFile temp : BOTH_WAYS) {
      SCOPED_TRACE(std::string(c.what) + (temp == TempFile::Named ? ", named" : ", unnamed"));
      TestGame t;
      newGame(t.game, 1, "大唐官府", "阿砚");
      ASSERT_TRUE(writeSaveFile(t.dir, 2, t.state(), temp));
      c.breakIt(t.dir);
      const auto before = folderNames(t.dir);
      t.state().money = 1;
      EXPECT_FALSE(writeSaveFile(t.dir, 2, t.state(), temp));
      EXPECT_EQ(folderNames(t.dir), before);
      EXPECT_TRUE(slotTempFiles(t.dir).empty());
    }
  }
}

// What a game killed while saving leaves in datax/ (fresh, so perhaps a
// save still under way), and an old game's fixed temporary name, in every
// shape: a later save writes past it, leaves it alone, and no reader takes
// it for a record.
TEST(SaveFile, LeftoversOfOtherSavesAreNeverReadNorTouched) {
  for (TempFile temp : BOTH_WAYS) {
    SCOPED_TRACE(temp == TempFile::Named ? "named" : "unnamed");
    TestGame t;
    newGame(t.game, 1, "大唐官府", "阿砚");
    const std::string record = *utf8ToGbk(NEW_GAME_MASKED) + "\r\n";
    const fs::path datax = t.dir / "datax";
    const std::vector<std::pair<std::string, std::string>> leftovers = {
        {"2.sav.4242-0badcafe0001.tmp", ""},
        {"2.sav.4243-0badcafe0002.tmp", record.substr(0, 700)},
        {"5.sav.4244-0badcafe0003.tmp", record},
        {"2.sav.tmp", "+\r\n"},
    };
    for (const auto& [name, bytes] : leftovers) putFile(datax / name, bytes);
    fs::create_directories(datax / "3.sav.tmp");
    fs::create_symlink(t.dir / "elsewhere", datax / "4.sav.tmp");
    const auto before = folderNames(t.dir);

    EXPECT_EQ(slotTempFiles(t.dir).size(), 3u);
    EXPECT_FALSE(readSaveLine(t.dir, 5).has_value());  // a whole record under a temporary name
    for (int n : {2, 3, 4}) {
      ASSERT_TRUE(writeSaveFile(t.dir, n, t.state(), temp));
      EXPECT_EQ(readSaveLine(t.dir, n), NEW_GAME_MASKED);
    }
    for (const auto& [name, bytes] : leftovers) EXPECT_EQ(fileBytes(datax / name), bytes) << name;
    auto after = folderNames(t.dir);
    for (const char* saved : {"2.sav", "3.sav", "4.sav"}) std::erase(after, saved);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(t.dir / "elsewhere"));
  }
}

// Two games save slot 1 at once, each in a process of its own, while this
// one reads the slot file without pause: every read is a whole record that
// one of them wrote, and every save of both lands.
TEST(SaveFile, TwoProcessesSavingOneSlotNeverMix) {
  constexpr int SAVES = 40;
  for (TempFile temp : BOTH_WAYS) {
    SCOPED_TRACE(temp == TempFile::Named ? "named" : "unnamed");
    TestGame t;
    // Writer w's k-th game differs from all others in its name or stamina.
    std::vector<GameState> games[2];
    std::set<std::string> records;
    for (int w = 0; w < 2; ++w) {
      TestGame g;
      newGame(g.game, w + 1, w == 0 ? "大唐官府" : "方寸山", w == 0 ? "甲" : "乙乙乙");
      for (int k = 0; k < SAVES; ++k) {
        g.state().stamina = static_cast<int16_t>(k);
        games[w].push_back(g.state());
        records.insert(*utf8ToGbk(maskDigits(*composeSaveLine(g.state()))) + "\r\n");
      }
    }
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = ::fork();
      ASSERT_GE(writers[w], 0);
      if (writers[w] == 0) {
        for (const GameState& s : games[w])
          if (!writeSaveFile(t.dir, 1, s, temp)) ::_exit(1);
        ::_exit(0);
      }
    }
    const fs::path slot = slotFilePath(t.dir, 1);
    int reads = 0, running = 2, status[2] = {-1, -1};
    bool landed = false;
    std::string bad;
    while (running > 0) {
      for (int w = 0; w < 2; ++w)
        if (status[w] == -1 && ::waitpid(writers[w], &status[w], WNOHANG) == writers[w]) --running;
      const int fd = ::open(slot.c_str(), O_RDONLY);
      if (fd < 0) {
        if (landed && bad.empty()) bad = "the slot file vanished";
        continue;
      }
      char buf[8192];
      std::string bytes;
      for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(got));
      ::close(fd);
      ++reads;
      landed = true;
      if (!records.count(bytes) && bad.empty()) bad = bytes;
    }
    EXPECT_EQ(bad, "");
    EXPECT_GT(reads, 0);
    for (int w = 0; w < 2; ++w) EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0) << w;
    EXPECT_TRUE(records.count(fileBytes(slot)));
    EXPECT_EQ(folderNames(t.dir), std::vector<std::string>{"1.sav"});
  }
}

TEST(SaveFile, DataxThatIsAFileRefusesTheSave) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  fs::remove_all(t.dir / "datax");
  putFile(t.dir / "datax", "not a folder");
  EXPECT_FALSE(writeSaveFile(t.dir, 1, t.state()));
  EXPECT_EQ(fileBytes(t.dir / "datax"), "not a folder");
}

TEST(SaveFile, MissingDataxIsCreated) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  fs::remove_all(t.dir / "datax");
  ASSERT_TRUE(writeSaveFile(t.dir, 6, t.state()));
  EXPECT_EQ(readSaveLine(t.dir, 6), NEW_GAME_MASKED);
  EXPECT_FALSE(writeSaveFile(t.dir, 0, t.state()));
  EXPECT_FALSE(writeSaveFile(t.dir, 7, t.state()));
  EXPECT_FALSE(fs::exists(t.dir / "datax" / "7.sav"));
}

TEST(SaveFile, NamesTheFileCanHold) {
  struct Case {
    const char* name;
    bool fits;
  } cases[] = {
      {"阿砚", true},        {"剑侠007", true},     {"Ａ·℃", true},     {"", true},
      {"a+b", false},        {"阿!", false},        {"阿)", false},      {"阿(", false},
      {"阿*", false},        {"阿&", false},        {"阿^", false},      {"阿%", false},
      {"阿$", false},        {"阿#", false},        {"阿@", false},      {"한국", false},
      {"阿😀", false},       {"\xFF", false},       {"阿\n砚", false},   {"阿\r", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nameFitsSaveFile(c.name), c.fits);
  }
}

}  // namespace
}  // namespace zxj::testing

namespace zxj::testing {
namespace {

// A process id that no process has any more.
pid_t deadPid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// The next save clears what killed games left, and only that: a file of a
// game that no longer runs once it is past the grace, any file once it is
// very old; a running game's fresh file, names of other shapes, folders and
// symlinks stay.
TEST(SaveFile, NextSaveClearsTheLeftoversOfGamesThatNoLongerRun) {
  using namespace std::chrono_literals;
  const pid_t dead = deadPid(), live = ::getppid();
  auto name = [](int slot, pid_t pid, const char* tail) {
    return std::to_string(slot) + ".sav." + std::to_string(pid) + "-" + tail + ".tmp";
  };
  struct Case {
    std::string name;
    std::chrono::seconds age;
    bool removed;
  } cases[] = {
      {name(1, dead, "0badcafe0001"), 2min, true},
      {name(6, dead, "0badcafe0002"), 0s, false},   // within the grace: perhaps another machine's save
      {name(2, live, "0badcafe0003"), 2min, false},  // a game that runs
      {name(3, live, "0badcafe0004"), 11min, true},  // no save takes that long: its pid came back
      {"2.sav.tmp", 11min, false},                   // not a name a save gives
      {"7.sav." + std::to_string(dead) + "-0badcafe0005.tmp", 2min, false},
      {"notes.txt", 11min, false},
  };
  for (TempFile temp : BOTH_WAYS) {
    SCOPED_TRACE(temp == TempFile::Named ? "named" : "unnamed");
    TestGame t;
    newGame(t.game, 1, "大唐官府", "阿砚");
    const fs::path datax = t.dir / "datax";
    const auto now = fs::file_time_type::clock::now();
    for (const Case& c : cases) {
      putFile(datax / c.name, "leftover");
      fs::last_write_time(datax / c.name, now - c.age);
    }
    fs::create_directories(datax / name(4, dead, "0badcafe0006"));
    fs::create_symlink(t.dir / "elsewhere", datax / name(5, dead, "0badcafe0007"));
    fs::last_write_time(datax / name(4, dead, "0badcafe0006"), now - 11min);

    ASSERT_TRUE(writeSaveFile(t.dir, 2, t.state(), temp));
    for (const Case& c : cases) EXPECT_EQ(fs::exists(datax / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(datax / name(4, dead, "0badcafe0006")));
    EXPECT_TRUE(fs::is_symlink(datax / name(5, dead, "0badcafe0007")));
    EXPECT_EQ(readSaveLine(t.dir, 2), NEW_GAME_MASKED);
  }
}

// Another process swaps slot 1 between a record and a pipe with no writer
// as fast as it can while the slot is read, one by one and all six at once:
// every read is the record or no record, and none waits on the pipe. A read
// that blocked would hang, so the reads run in a child that is given a
// minute, far beyond the second they take.
TEST(SaveFile, SlotSwappedWithAPipeNeverBlocks) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  ASSERT_TRUE(writeSaveFile(t.dir, 1, t.state()));
  const fs::path datax = t.dir / "datax";
  const std::string record = fileBytes(datax / "1.sav");

  const pid_t reader = ::fork();
  if (reader == 0) {
    std::atomic<bool> done{false};
    std::thread swapper([&] {
      for (int k = 0; !done; ++k) {
        const fs::path next = datax / (k % 2 ? "next.pipe" : "next.file");
        if (k % 2) ::mkfifo(next.c_str(), 0644);
        else putFile(next, record);
        ::rename(next.c_str(), (datax / "1.sav").c_str());
      }
    });
    int wrong = 0;
    for (int i = 0; i < 3000; ++i) {
      const auto one = readSaveLine(t.dir, 1, i % 2 ? MissingRetry::Once : MissingRetry::None);
      if (one && *one != NEW_GAME_MASKED) ++wrong;
      if (i % 10 == 0) {
        const auto all = readSaveLines(t.dir);
        if (all[0] && *all[0] != NEW_GAME_MASKED) ++wrong;
      }
    }
    done = true;
    swapper.join();
    ::_exit(wrong == 0 ? 0 : 1);
  }
  ASSERT_GT(reader, 0);
  int status = -1;
  for (int tenth = 0; tenth < 600 && ::waitpid(reader, &status, WNOHANG) == 0; ++tenth)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (status == -1) {
    ::kill(reader, SIGKILL);
    ::waitpid(reader, nullptr, 0);
    FAIL() << "a read of the slot blocked on the pipe";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a read gave something else than the record";
}

// A slot file that is not a plain file of its own is no record: a pipe,
// a folder, a symlink (even to a good record) and a device.
TEST(SaveFile, OnlyAPlainSlotFileIsRead) {
  TestGame t;
  newGame(t.game, 1, "大唐官府", "阿砚");
  ASSERT_TRUE(writeSaveFile(t.dir, 6, t.state()));
  const fs::path datax = t.dir / "datax";
  ASSERT_EQ(::mkfifo((datax / "1.sav").c_str(), 0644), 0);
  fs::create_directories(datax / "2.sav");
  fs::create_symlink(datax / "6.sav", datax / "3.sav");
  fs::create_symlink("/dev/zero", datax / "4.sav");
  for (int n : {1, 2, 3, 4, 5}) EXPECT_FALSE(readSaveLine(t.dir, n, MissingRetry::Once).has_value()) << n;
  const auto all = readSaveLines(t.dir);
  for (int n : {1, 2, 3, 4, 5}) EXPECT_FALSE(all[static_cast<std::size_t>(n - 1)].has_value()) << n;
  EXPECT_EQ(all[5], NEW_GAME_MASKED);
}

}  // namespace
}  // namespace zxj::testing
