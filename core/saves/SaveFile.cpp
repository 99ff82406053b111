#include "saves/SaveFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "text/Gbk.h"
#include "text/NameCheck.h"
#include "state/Text.h"
#include "state/Catalogues.h"

namespace zxj {

namespace fs = std::filesystem;

namespace {

// Symbol of digit d is MASK_SYMBOLS[d].
constexpr std::string_view MASK_SYMBOLS = "!)(*&^%$#@";
constexpr double MAX_MONEY = 999999999999.0;  // 12 digits

const std::string EMPTY_BAG_CHUNK = repeatText("0", ITEM_CODE_LENGTH);

bool allDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Digits already checked; at most 12 of them.
long long digitsValue(std::string_view s) {
  long long v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

bool fitsFour(int16_t v) { return v >= 0 && v <= 9999; }

bool wholeMoney(double m) { return std::isfinite(m) && m >= 0 && m <= MAX_MONEY && m == std::floor(m); }

bool sameStoredFields(const SaveRecord& r, const GameState& s) {
  return r.playerName == s.playerName && r.gender == s.gender && r.sect == s.sect &&
         r.characterName == s.characterName && r.animationCode == s.animationCode && r.money == s.money &&
         r.popularity == s.popularity && r.stamina == s.stamina && r.vitality == s.vitality &&
         r.baseCon == s.baseCon && r.baseMag == s.baseMag && r.baseStr == s.baseStr && r.baseEnd == s.baseEnd &&
         r.baseAgi == s.baseAgi && r.freePoints == s.freePoints && r.equipment == s.equipment &&
         r.inventory == s.inventory;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t w = ::write(fd, bytes.data(), bytes.size());
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(w));
  }
  return true;
}

constexpr std::string_view TEMP_SUFFIX = ".tmp";

// "<n>.sav.<pid>-<random>.tmp": the pid keeps two running games apart, the
// random part two saves of one game and a pid used again after a kill.
std::string tempName(int n) {
  static std::random_device device;
  static unsigned counter = 0;
  char unique[48];
  std::snprintf(unique, sizeof unique, "%ld-%08x%04x", static_cast<long>(::getpid()), device(), ++counter & 0xFFFF);
  return std::to_string(n) + ".sav." + unique + std::string(TEMP_SUFFIX);
}

// Gives the unnamed file `fd` a fresh name in the folder `dir`.
bool nameUnnamed(int fd, int dir, int n, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string candidate = tempName(n);
    if (::linkat(AT_FDCWD, self.c_str(), dir, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Creates a file under a fresh name in `dir` that was nobody's before.
int createNamed(int dir, int n, std::string& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string candidate = tempName(n);
    int fd = ::openat(dir, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      name = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Writes `bytes` into a temporary file of this save and renames it over
// `slotName`. Only the file this call made is ever removed. The file has a
// name only from just before the rename (unnamed) or from its creation to
// the rename (named), and nothing but the write and the sync lies between:
// a game killed in that moment leaves the name behind for a later save to
// clear (removeSaveLeftovers).
bool replaceSlotFile(int dir, int n, const std::string& slotName, std::string_view bytes, TempFile temp) {
  std::string name;
  int fd = -1;
  if (temp == TempFile::Unnamed) fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  const bool unnamed = fd >= 0;
  if (!unnamed) fd = createNamed(dir, n, name);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fdatasync(fd) == 0;
  if (ok && unnamed) ok = nameUnnamed(fd, dir, n, name);
  if (ok) ok = ::renameat(dir, name.c_str(), dir, slotName.c_str()) == 0;
  if (!ok && !name.empty()) ::unlinkat(dir, name.c_str(), 0);
  ::close(fd);  // the line is on the disk already: a late close error loses nothing
  // Without a way to name an unnamed file (no /proc), a named one will do.
  if (!ok && unnamed) return replaceSlotFile(dir, n, slotName, bytes, TempFile::Named);
  if (ok) ::fsync(dir);  // the rename survives a power cut; failing here loses nothing
  return ok;
}

}  // namespace

fs::path slotFilePath(const fs::path& dataDir, int n) {
  return dataDir / "datax" / (std::to_string(n) + ".sav");
}

std::vector<fs::path> slotTempFiles(const fs::path& dataDir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(dataDir / "datax", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t dot = name.find(".sav.");
    if (dot == 1 && name[0] >= '1' && name[0] <= '0' + SLOT_COUNT && name.size() > 6 + TEMP_SUFFIX.size() &&
        name.ends_with(TEMP_SUFFIX))
      found.push_back(it->path());
  }
  return found;
}

namespace {

// The pid in "<n>.sav.<pid>-<random>.tmp", or 0 when the name has none.
pid_t tempFilePid(const std::string& name) {
  const std::size_t from = 6, dash = name.find('-', from);  // after "<n>.sav."
  if (dash == std::string::npos || dash == from || dash - from > 9) return 0;
  long pid = 0;
  for (std::size_t i = from; i < dash; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return static_cast<pid_t>(pid);
}

// A process that runs here, or may: only "no such process" counts as gone.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::size_t removeSaveLeftovers(const fs::path& dataDir) {
  std::size_t removed = 0;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::path& p : slotTempFiles(dataDir)) {
    std::error_code ec;
    if (fs::symlink_status(p, ec).type() != fs::file_type::regular) continue;
    const auto written = fs::last_write_time(p, ec);
    if (ec) continue;
    const auto age = now - written;
    const pid_t pid = tempFilePid(p.filename().string());
    const bool gone = pid > 0 && !processRuns(pid);
    if ((gone && age > LEFTOVER_GRACE) || age > LEFTOVER_AGE) removed += fs::remove(p, ec) ? 1 : 0;
  }
  return removed;
}

std::string maskDigits(std::string_view line) {
  std::string out(line);
  for (char& c : out)
    if (c >= '0' && c <= '9') c = MASK_SYMBOLS[static_cast<std::size_t>(c - '0')];
  return out;
}

std::string unmaskDigits(std::string_view line) {
  // Every symbol is ASCII, so it never sits inside a multi-byte character.
  std::string out(line);
  for (char& c : out) {
    std::size_t d = MASK_SYMBOLS.find(c);
    if (d != std::string_view::npos) c = static_cast<char>('0' + d);
  }
  return out;
}

std::optional<std::string> composeSaveLine(const GameState& s) {
  if (!wholeMoney(s.money)) return std::nullopt;
  for (int16_t v : {s.popularity, s.stamina, s.vitality, s.baseCon, s.baseMag, s.baseStr, s.baseEnd, s.baseAgi,
                    s.freePoints})
    if (!fitsFour(v)) return std::nullopt;
  if (!nameFitsSaveFile(s.playerName)) return std::nullopt;

  std::string f2 = (s.gender == "g" ? "1" : "2") + sectCode(s.sect) + characterCode(s.characterName) +
                   s.animationCode + zeroPad(static_cast<long long>(s.money), 12);
  std::string f3 = zeroPad(s.popularity, 4) + zeroPad(s.stamina, 4) + zeroPad(s.vitality, 4);
  std::string f4;
  for (int16_t v : {s.baseCon, s.baseMag, s.baseStr, s.baseEnd, s.baseAgi, s.freePoints}) f4 += zeroPad(v, 4);
  std::string f5;
  f5.reserve(F5_LENGTH);
  for (const auto& worn : s.equipment) {
    if (worn.isEmpty()) f5 += EMPTY_WORN_TEXT;
    else if (worn.item() && !appendItemText(f5, *worn.item())) return std::nullopt;
  }
  std::string f6;
  f6.reserve(F6_LENGTH);
  for (const auto& item : s.inventory) {
    if (!item) f6 += EMPTY_BAG_CHUNK;
    else if (!appendItemText(f6, *item)) return std::nullopt;
  }

  std::string line = "+" + s.playerName + "+" + f2 + "+" + f3 + "+" + f4 + "+" + f5 + "+" + f6 + "+";
  // Whatever is written must read back as exactly these fields.
  auto back = parseSaveLine(maskDigits(line));
  if (!back || !sameStoredFields(*back, s)) return std::nullopt;
  return line;
}

bool writeSaveFile(const fs::path& dataDir, int n, const GameState& s, TempFile temp) {
  if (n < 1 || n > SLOT_COUNT) return false;
  auto line = composeSaveLine(s);
  if (!line) return false;
  auto gbk = utf8ToGbk(maskDigits(*line));
  if (!gbk || gbk->size() > MAX_LINE_BYTES) return false;
  const std::string bytes = *gbk + "\r\n";

  const fs::path folder = dataDir / "datax";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) return false;

  // What killed games left behind goes first, so it can never fill the folder.
  removeSaveLeftovers(dataDir);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool ok = replaceSlotFile(dir, n, slotFilePath(dataDir, n).filename().string(), bytes, temp);
  ::close(dir);
  return ok;
}

namespace {

enum class SlotRead { Read, Missing, NoRecord };

// Opens first, then looks at what was opened: a file swapped for a pipe
// between a look and an open can no longer block the game.
SlotRead readSlotFile(const fs::path& path, std::optional<std::string>& line) {
  line.reset();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? SlotRead::Missing : SlotRead::NoRecord;
  struct stat st {};
  std::string buf;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // No more than the longest line and its line break is read.
    buf.resize(MAX_LINE_BYTES + 2);
    std::size_t got = 0;
    while (got < buf.size()) {
      const ssize_t r = ::read(fd, buf.data() + got, buf.size() - got);
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) ok = false;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    buf.resize(got);
  }
  ::close(fd);
  if (!ok) return SlotRead::NoRecord;
  line = firstLineOf(buf);
  return SlotRead::Read;
}

}  // namespace

std::optional<std::string> readSaveLine(const fs::path& dataDir, int n, MissingRetry retry) {
  if (n < 1 || n > SLOT_COUNT) return std::nullopt;
  std::optional<std::string> line;
  if (readSlotFile(slotFilePath(dataDir, n), line) == SlotRead::Missing && retry == MissingRetry::Once) {
    std::this_thread::sleep_for(MISSING_RETRY_DELAY);
    readSlotFile(slotFilePath(dataDir, n), line);
  }
  return line;
}

std::array<std::optional<std::string>, SLOT_COUNT> readSaveLines(const fs::path& dataDir) {
  std::array<std::optional<std::string>, SLOT_COUNT> lines;
  std::array<bool, SLOT_COUNT> missing{};
  bool anyMissing = false;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    missing[i] = readSlotFile(slotFilePath(dataDir, i + 1), lines[i]) == SlotRead::Missing;
    anyMissing = anyMissing || missing[i];
  }
  if (!anyMissing) return lines;
  std::this_thread::sleep_for(MISSING_RETRY_DELAY);
  for (int i = 0; i < SLOT_COUNT; ++i)
    if (missing[i]) readSlotFile(slotFilePath(dataDir, i + 1), lines[i]);
  return lines;
}

std::optional<std::string> firstLineOf(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // CR and LF are never part of a two-byte GBK character.
  const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (line.size() > MAX_LINE_BYTES) return std::nullopt;
  return gbkToUtf8(line);
}

std::optional<SaveRecord> parseSaveLine(std::string_view masked) {
  const std::string t = unmaskDigits(masked);
  // The first character opens the line, whatever it is; each field runs to
  // the next "+", and what follows the seventh "+" is not read.
  std::string_view field[7];
  std::size_t pos = firstChar(t).size();
  if (pos == 0) return std::nullopt;
  for (int k = 1; k <= 6; ++k) {
    const std::size_t end = t.find('+', pos);
    if (end == std::string::npos) return std::nullopt;
    field[k] = std::string_view(t).substr(pos, end - pos);
    pos = end + 1;
  }
  const std::string_view f2 = field[2], f3 = field[3], f4 = field[4], f5 = field[5], f6 = field[6];
  // F2 begins with one character of any kind, the gender; digits follow.
  const std::size_t genderBytes = firstChar(f2).size();
  const std::string_view f2digits = f2.substr(genderBytes);
  if (genderBytes == 0 || f2digits.size() != F2_LENGTH - 1 || f3.size() != F3_LENGTH ||
      f4.size() != F4_LENGTH || f5.size() != F5_LENGTH || f6.size() != F6_LENGTH)
    return std::nullopt;
  if (!allDigits(f2digits) || !allDigits(f3) || !allDigits(f4)) return std::nullopt;

  SaveRecord r;
  r.playerName = std::string(field[1]);
  if (!nameFitsSaveFile(r.playerName)) return std::nullopt;

  r.gender = f2.substr(0, genderBytes) == "1" ? "g" : "b";
  r.sectNumber = static_cast<int>(digitsValue(f2digits.substr(0, 2)));
  auto sect = sectFromCode(r.sectNumber);
  if (!sect) return std::nullopt;
  r.sect = *sect;
  r.characterNumber = static_cast<int>(digitsValue(f2digits.substr(2, 2)));
  auto character = characterFromCode(r.characterNumber);
  if (!character) return std::nullopt;
  r.characterName = *character;
  if (f2digits[4] > '6') return std::nullopt;  // a character has animations 0..6
  r.animationCode = std::string(1, f2digits[4]);
  r.money = static_cast<double>(digitsValue(f2digits.substr(5, 12)));

  auto four = [](std::string_view f, int i) { return static_cast<int16_t>(digitsValue(f.substr(4 * i, 4))); };
  r.popularity = four(f3, 0);
  r.stamina = four(f3, 1);
  r.vitality = four(f3, 2);
  r.baseCon = four(f4, 0);
  r.baseMag = four(f4, 1);
  r.baseStr = four(f4, 2);
  r.baseEnd = four(f4, 3);
  r.baseAgi = four(f4, 4);
  r.freePoints = four(f4, 5);

  for (int i = 1; i <= EQUIPMENT_SLOTS; ++i) {
    const std::string_view text = f5.substr(static_cast<std::size_t>(i - 1) * ITEM_CODE_LENGTH, ITEM_CODE_LENGTH);
    auto worn = wornSlotFromText(text);
    // A worn item must be an item of the slot it is worn in.
    if (!worn || (worn->item() && equipmentSlotOf(worn->item()->kind) != i))
      return std::nullopt;
    r.equipment.set(i, *worn);
  }
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const std::string_view text = f6.substr(static_cast<std::size_t>(i - 1) * ITEM_CODE_LENGTH, ITEM_CODE_LENGTH);
    BagSlot item;
    if (text != EMPTY_BAG_CHUNK) {
      item = decodeItem(text);
      if (!item) return std::nullopt;
    }
    r.inventory.set(i, item);
  }
  return r;
}

void applyRecord(const SaveRecord& r, GameState& s) {
  s.playerName = r.playerName;
  s.gender = r.gender;
  s.sect = r.sect;
  s.characterName = r.characterName;
  s.animationCode = r.animationCode;
  s.money = r.money;
  s.popularity = r.popularity;
  s.stamina = r.stamina;
  s.vitality = r.vitality;
  s.baseCon = r.baseCon;
  s.baseMag = r.baseMag;
  s.baseStr = r.baseStr;
  s.baseEnd = r.baseEnd;
  s.baseAgi = r.baseAgi;
  s.freePoints = r.freePoints;
  s.equipment = r.equipment;
  s.inventory = r.inventory;
}

bool applySaveLine(std::string_view line, GameState& s) {
  auto r = parseSaveLine(line);
  if (!r) return false;
  applyRecord(*r, s);
  return true;
}

bool isRecordLine(std::string_view line, std::size_t maxLength) {
  if (line.empty()) return false;
  std::size_t n = charCount(line);
  return n >= RECORD_MIN_LENGTH && n <= maxLength;
}

}  // namespace zxj
