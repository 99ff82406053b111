// Damaged slot files: every one ends in the message and leaves the running
// game exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "SaveFixtures.h"
#include "text/Gbk.h"
#include "saves/SaveFile.h"

namespace zxj::testing {
namespace {

namespace fs = std::filesystem;

// The fields of an unmasked line: f[1]..f[6] between the seven "+".
using Fields = std::vector<std::string>;

// Splits at every '+', keeping empty pieces, so a line that opens and closes with '+' and holds
// seven separators gives eight fields; for example "+a+b+" gives "", "a", "b", "".
Fields split(const std::string& line) {
  Fields f;
  std::size_t start = 0;
  // Each search starts just past the previous separator; the piece after the last '+' is pushed
  // below even when it is empty.
  for (std::size_t p = line.find('+'); p != std::string::npos; p = line.find('+', start)) {
    f.push_back(line.substr(start, p - start));
    start = p + 1;
  }
  f.push_back(line.substr(start));
  return f;  // f[0] and f[7] are empty
}

// Puts '+' back between consecutive fields, so join(split(l)) equals l for any l, which lets the
// edits below change one field and keep the rest byte for byte.
std::string join(const Fields& f) {
  std::string out = f[0];
  for (std::size_t i = 1; i < f.size(); ++i) out += "+" + f[i];
  return out;
}

// The form a slot file takes: digits masked, the text converted from UTF-8 to GBK, then CR LF.
std::string onDisk(const std::string& unmasked) { return *utf8ToGbk(maskDigits(unmasked)) + "\r\n"; }

// Item chunk i (1-based) of field 5 or 6.
std::string& chunkOf(std::string& field, int i, std::string& scratch) {
  // Item i starts at (i - 1) * 69, so chunk 3 starts at 138. The copy goes into the caller's
  // scratch, so later edits to the field do not reach the returned text.
  scratch = field.substr(static_cast<std::size_t>(i - 1) * 69, 69);
  return scratch;
}
void putChunk(std::string& field, int i, const std::string& item) {
  // Overwrites the 69 characters of chunk i with item; an item of another length would shift every
  // chunk after it.
  field.replace(static_cast<std::size_t>(i - 1) * 69, 69, item);
}

// The game on file: a full worn set and a few things in the bag.
std::string validLine() {
  // The armed game plus bag slots 1, 2 and 4 filled and slot 3 left empty, returned unmasked;
  // masking happens only in onDisk and unbroken.
  TestGame g;
  armedGame(g.game);
  g.state().inventory.set(1, makeBoughtItem(51));
  g.state().inventory.set(2, gear(22, 1, 0, 300, 200, {0, 5, 0, 0, 0}));
  g.state().inventory.set(4, makeBoughtItem(44));
  return *composeSaveLine(g.state());
}

// A null `file` means a folder is made at the slot path; a callable that returns nullopt means no
// file is written at all.
struct Damage {
  const char* what;
  // The file's bytes, or nullopt for no file at all.
  std::function<std::optional<std::string>(const std::string& line)> file;
};

// The line with some fields changed, as a file.
auto fields(std::function<void(Fields&)> change) {
  // Splits the valid line, applies the change, rejoins it and encodes it as a slot file.
  return [change](const std::string& line) {
    Fields f = split(line);
    change(f);
    return onDisk(join(f));
  };
}
auto edit(std::function<void(Fields&)> change) {
  // Wraps fields so its result is an optional and fits Damage::file.
  return [file = fields(std::move(change))](const std::string& line) -> std::optional<std::string> {
    return file(line);
  };
}

// Ignores the valid line and always yields the same fixed bytes.
auto raw(std::string bytes) {
  return [bytes](const std::string&) -> std::optional<std::string> { return bytes; };
}

// The edits to f[2] read it as gender at 0, sect at 1–2, character at 3–4 and the animation digit
// at 5. Because the valid line ends in '+', dropping its last character leaves six separators.
// Items in f[5] and f[6] are located by multiples of 69.
const Damage DAMAGES[] = {
    {"no file", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }},
    {"empty file", raw("")},
    {"a blank line", raw("\r\n")},
    {"one short line", raw("+\xB0\xA2+)!)!)!+\r\n")},
    {"six separators at record length",
     [](const std::string& l) -> std::optional<std::string> { return onDisk(l.substr(0, l.size() - 1)); }},
    {"bytes that are not GBK",
     [](const std::string& l) -> std::optional<std::string> { return "+\xFF\xFE" + onDisk(l).substr(1); }},
    {"bytes that are not GBK after the last separator",
     [](const std::string& l) -> std::optional<std::string> { return *utf8ToGbk(maskDigits(l)) + "\xFF\r\n"; }},
    {"a line break before the record",
     [](const std::string& l) -> std::optional<std::string> { return "\r" + onDisk(l); }},
    {"no gender", edit([](Fields& f) { f[2].erase(0, 1); })},
    {"a gender of two characters", edit([](Fields& f) { f[2].insert(0, "x"); })},
    {"a Chinese gender and one digit too many", edit([](Fields& f) { f[2] = "男" + f[2]; })},
    {"a control character in the name", edit([](Fields& f) { f[1] = "天\t兵"; })},
    {"sect 00", edit([](Fields& f) { f[2].replace(1, 2, "00"); })},
    {"sect 13", edit([](Fields& f) { f[2].replace(1, 2, "13"); })},
    {"character 00", edit([](Fields& f) { f[2].replace(3, 2, "00"); })},
    {"character 13", edit([](Fields& f) { f[2].replace(3, 2, "13"); })},
    {"animation digit 7", edit([](Fields& f) { f[2][5] = '7'; })},
    {"a letter in the money", edit([](Fields& f) { f[2][10] = 'x'; })},
    {"money of 13 digits", edit([](Fields& f) { f[2] += "0"; })},
    {"popularity of five digits", edit([](Fields& f) { f[3] = "1" + f[3]; })},
    {"a blank in the stamina", edit([](Fields& f) { f[3][5] = ' '; })},
    {"a negative base", edit([](Fields& f) { f[4].replace(0, 4, "-001"); })},
    {"free points cut short", edit([](Fields& f) { f[4].pop_back(); })},
    {"a letter in a bag item", edit([](Fields& f) { f[6][69 + 30] = 'x'; })},
    {"a weapon without a separator", edit([](Fields& f) { f[5][2 * 69 + 18] = '0'; })},
    {"a gem with separators",
     edit([](Fields& f) {
       // Position 18 of an item is where equipment has a separator, so a gem given one there must
       // be refused.
       std::string item = itemText(makeBoughtItem(51));
       item[18] = '-';
       putChunk(f[6], 1, item);
     })},
    {"a book with a digit where equipment has a separator",
     edit([](Fields& f) {
       std::string item = itemText(makeBoughtItem(44));
       item[18] = '7';
       putChunk(f[6], 1, item);
     })},
    {"kind 58 in the bag", edit([](Fields& f) { f[6].replace(0, 2, "58"); })},
    {"kind 00 with values", edit([](Fields& f) { f[6].replace(0, 2, "00"); })},
    {"a weapon worn as a helmet",
     edit([](Fields& f) {
       // Chunk 3 of the worn set is the weapon; it is copied first so that writing it over chunk 1
       // cannot disturb the copy.
       std::string scratch, weapon = chunkOf(f[5], 3, scratch);
       putChunk(f[5], 1, weapon);
     })},
    {"a book worn as boots", edit([](Fields& f) { putChunk(f[5], 6, itemText(makeBoughtItem(44))); })},
    {"the bag one item short", edit([](Fields& f) { f[6] = f[6].substr(69); })},
    {"the worn set one character long", edit([](Fields& f) { f[5] += "0"; })},
    {"a folder in place of the file", nullptr},
};

// Each case gets a fresh game and opens the load screen from the main window. Slot 3 is picked
// before the snapshot, so the snapshot already holds loadSlot 3. A load answered Yes must then
// leave the state, the animation and the screens exactly as they were.
TEST(LoadFailure, DamagedFileChangesNothing) {
  const std::string line = validLine();
  ASSERT_EQ(split(line).size(), 8u);
  for (const auto& d : DAMAGES) {
    SCOPED_TRACE(d.what);
    TestGame t;
    t.game.start();
    t.game.hide(ScreenId::Start);
    newGame(t.game, 1, "大唐官府", "阿砚");
    const fs::path file = slotFilePath(t.dir, 3);
    // The null case puts a folder at the slot path.
    if (!d.file) {
      fs::create_directories(file);
    } else if (auto bytes = d.file(line)) {
      putFile(file, *bytes);
    }
    // Answers the main window's question before the click that asks it.
    t.answers.push(true);
    ASSERT_EQ(t.click("main", "load1"), "");
    ASSERT_EQ(t.click("loadgame", "savenums", 3), "");
    const GameState before = t.state();
    const std::string animation = t.game.animationPath();
    // Cleared so that record 0 is the load question and record 1 the failure message.
    t.messages.records.clear();

    t.answers.push(true);
    ASSERT_EQ(t.click("loadgame", "load"), "");
    ASSERT_EQ(t.messages.records.size(), 2u);
    EXPECT_EQ(t.messages.records[1].text, "该文件不存在！请不要随意更改文件！");
    EXPECT_FALSE(t.messages.records[1].yesNo);
    EXPECT_EQ(t.state(), before);
    EXPECT_EQ(t.game.animationPath(), animation);
    EXPECT_TRUE(t.game.isModal("loadgame"));
    EXPECT_FALSE(t.game.screen("main")->visible);
    EXPECT_EQ(t.state().loadSlot, 3);
    // The file is only read, never changed.
    if (auto bytes = d.file ? d.file(line) : std::nullopt) {
      EXPECT_EQ(fileBytes(file), *bytes);
    }
  }
}

// Files the format defines, as a player's text editor may leave them: each
// loads, and reads as the record with the differences `expect` makes.
struct Reading {
  const char* what;
  std::function<std::string(const std::string& line)> file;
  std::function<void(SaveRecord&)> expect;
};

// The slot file form without the closing CR LF.
std::string unbroken(const std::string& unmasked) { return *utf8ToGbk(maskDigits(unmasked)); }
// The file reads as the unchanged record.
auto asSaved = [](SaveRecord&) {};
// The record is expected to carry gender g, given as a one-letter string.
auto gender(const char* g) {
  return [g](SaveRecord& r) { r.gender = g; };
}

// Gender digit '1' reads as "g" and every other value tried reads as "b". Text after the seventh
// separator is ignored. The opening character may be anything, and without one the name's first
// character, 天, takes its place, leaving "兵9号".
const Reading READINGS[] = {
    {"the record as saved", [](const std::string& l) { return onDisk(l); }, asSaved},
    {"one space after the last separator", [](const std::string& l) { return onDisk(l + " "); }, asSaved},
    {"an eighth separator", [](const std::string& l) { return onDisk(l + "+"); }, asSaved},
    {"a digit after the last separator", [](const std::string& l) { return onDisk(l + "0"); }, asSaved},
    {"a note with separators and digits after the record",
     [](const std::string& l) { return onDisk(l + " 备注+12+天兵+"); }, asSaved},
    {"no line break", [](const std::string& l) { return unbroken(l); }, asSaved},
    {"CR alone ends the line", [](const std::string& l) { return unbroken(l) + "\r"; }, asSaved},
    {"CR alone between lines, rubbish in the second",
     [](const std::string& l) { return unbroken(l) + "\rsecond \xFF\xFE line\r"; }, asSaved},
    {"CR CR LF", [](const std::string& l) { return unbroken(l) + "\r\r\n"; }, asSaved},
    {"LF alone, then CR LF", [](const std::string& l) { return unbroken(l) + "\n\r\n"; }, asSaved},
    {"a minus for the opening", [](const std::string& l) { return onDisk("-" + l.substr(1)); }, asSaved},
    {"a digit for the opening", [](const std::string& l) { return onDisk("1" + l.substr(1)); }, asSaved},
    {"a Chinese character for the opening", [](const std::string& l) { return onDisk("铸" + l.substr(1)); }, asSaved},
    {"no opening: the name's first character opens the line", [](const std::string& l) { return onDisk(l.substr(1)); },
     [](SaveRecord& r) { r.playerName = "兵9号"; }},
    {"gender 1", fields([](Fields& f) { f[2][0] = '1'; }), gender("g")},
    {"gender 2", fields([](Fields& f) { f[2][0] = '2'; }), gender("b")},
    {"gender 0", fields([](Fields& f) { f[2][0] = '0'; }), gender("b")},
    {"gender 3", fields([](Fields& f) { f[2][0] = '3'; }), gender("b")},
    {"gender 9", fields([](Fields& f) { f[2][0] = '9'; }), gender("b")},
    {"gender g", fields([](Fields& f) { f[2][0] = 'g'; }), gender("b")},
    {"gender 女 in place of the digit", fields([](Fields& f) { f[2].replace(0, 1, "女"); }), gender("b")},
    {"all at once",
     [](const std::string& l) {
       // Combines several edits at once: a '-' for the gender, two trailing spaces, 铸 as the
       // opening, no CR LF, and a second line after a lone CR.
       Fields f = split(l);
       f[2].replace(0, 1, "-");
       std::string edited = join(f) + "  ";
       edited.replace(0, 1, "铸");
       return unbroken(edited) + "\rmore\r\n";
     },
     gender("b")},
};

// The same line undamaged loads, so each failure above is the damage's doing.
TEST(LoadFailure, UndamagedLineLoads) {
  // Control case: the same valid line loads when reached from the start screen's Image3 button.
  TestGame t;
  t.game.start();
  putFile(slotFilePath(t.dir, 3), onDisk(validLine()));
  t.click("start", "Image3");
  t.click("loadgame", "savenums", 3);
  t.answers.push(true);
  t.click("loadgame", "load");
  EXPECT_EQ(t.state().playerName, "天兵9号");
  // Also checks a bag item, so the whole line was read, not only the name.
  EXPECT_EQ(t.state().inventory.get(4, BagSlot()), makeBoughtItem(44));
  EXPECT_TRUE(t.game.screen("main")->visible);
}

TEST(LoadFailure, EditsTheFormatAllowsLoad) {
  const std::string line = validLine();
  for (const auto& c : READINGS) {
    SCOPED_TRACE(c.what);
    // parseSaveLine is given masked text, as the file holds it.
    auto expected = parseSaveLine(maskDigits(line));
    ASSERT_TRUE(expected.has_value());
    c.expect(*expected);
    TestGame t;
    t.game.start();
    const std::string bytes = c.file(line);
    putFile(slotFilePath(t.dir, 3), bytes);
    ASSERT_EQ(t.click("start", "Image3"), "");
    // The slot must already show as a record before any load is tried.
    EXPECT_EQ(t.control("loadgame", "savenums", 3).picture, Picture::record(true));
    t.click("loadgame", "savenums", 3);
    t.answers.push(true);
    t.messages.records.clear();
    ASSERT_EQ(t.click("loadgame", "load"), "");
    // Only the Yes/No question appears, with no failure message.
    EXPECT_EQ(t.messages.records.size(), 1u);  // the question alone
    EXPECT_TRUE(t.game.screen("main")->visible);
    EXPECT_FALSE(t.game.screen("loadgame")->visible);
    // Both sides start from a default GameState: one receives only the saved fields of the live
    // state, the other the expected record, so fields outside the save do not enter the
    // comparison.
    GameState loaded, wanted;
    copySavedFields(t.state(), loaded);
    applyRecord(*expected, wanted);
    EXPECT_EQ(loaded, wanted);
    // Loading never rewrites the file.
    EXPECT_EQ(fileBytes(slotFilePath(t.dir, 3)), bytes);
  }
}

}  // namespace
}  // namespace zxj::testing
