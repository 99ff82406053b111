#pragma once
// The six slot files: one line per file, "+" before each of six fields and
// one more at the end, every digit masked by a symbol, GBK on disk.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"

namespace zxj {

constexpr int SLOT_COUNT = 6;
// A slot holds a record when its line has RECORD_MIN_LENGTH characters and
// at most the bound its caller passes: the save screen and the start screen
// pass 2150, the main window's load button 2160.
constexpr std::size_t RECORD_MIN_LENGTH = 2130;
constexpr std::size_t RECORD_BOUND = 2150;
constexpr std::size_t RECORD_BOUND_FROM_MAIN = 2160;
// Lengths of the fields after the name.
constexpr std::size_t F2_LENGTH = 18, F3_LENGTH = 12, F4_LENGTH = 24;
constexpr std::size_t F5_LENGTH = 6 * 69, F6_LENGTH = 24 * 69;
// The reader looks at no more than this many bytes for the first line.
constexpr std::size_t MAX_LINE_BYTES = 65536;

// dataDir/datax/<n>.sav.
std::filesystem::path slotFilePath(const std::filesystem::path& dataDir, int n);

// A save writes its line into a file of its own beside the slot file and
// then renames it over the slot file. The file has no name until just before
// the rename where the file system allows it (Unnamed); otherwise, or when
// asked (Named), it is created under a fresh name "<n>.sav.<unique>.tmp"
// that no other writer can hold.
enum class TempFile { Unnamed, Named };

// The temporary files of saves now in datax/: those of saves in progress,
// or left behind by a game that was killed while saving. Nothing reads them.
std::vector<std::filesystem::path> slotTempFiles(const std::filesystem::path& dataDir);

// A temporary file is a leftover, removed by the next save, when the game
// that made it no longer runs and it is older than LEFTOVER_GRACE, or when it
// is older than LEFTOVER_AGE whoever made it: a save takes milliseconds, and
// the grace spares a game on another machine that shares the folder.
constexpr std::chrono::seconds LEFTOVER_GRACE{30};
constexpr std::chrono::minutes LEFTOVER_AGE{10};
// Removes the leftovers in datax/; returns how many went.
std::size_t removeSaveLeftovers(const std::filesystem::path& dataDir);

// The unmasked line of the stored fields; nullopt when some value cannot be
// held by its field (a name the file cannot carry, a 16-bit value outside
// 0..9999, money that is negative, fractional or longer than 12 digits, an
// item whose numbers its text cannot hold or that is worn in another's slot, …), so nothing is
// ever written that would read back differently.
std::optional<std::string> composeSaveLine(const GameState& s);

// Digits → symbols !)(*&^%$#@ and back; everything else stays.
std::string maskDigits(std::string_view line);
std::string unmaskDigits(std::string_view line);

// Composes, masks and writes slot n's file (GBK, one line, CR LF). The
// slot file is replaced whole in one step, so any reader, and any number of
// games saving the same slot at once, finds a whole record in it: the old
// one or a new one. False only when this save's record did not land; the
// slot file is then as it was.
bool writeSaveFile(const std::filesystem::path& dataDir, int n, const GameState& s,
                   TempFile temp = TempFile::Unnamed);

// The first line of a slot file's bytes, decoded to UTF-8: everything
// before the first CR or LF; nullopt when there are no bytes, the line is
// not GBK or longer than MAX_LINE_BYTES.
std::optional<std::string> firstLineOf(std::string_view bytes);
// The first line of slot n's file, still masked; nullopt when the file is
// missing or unreadable, or as firstLineOf. The file is opened without
// waiting and read only when it is a plain file: a pipe, a device or a
// symlink in its place is no record, and nothing can hold the game up.
// With MissingRetry::Once a slot found missing is looked for once more a
// few milliseconds later: where a save's rename is not one step for readers
// (some FUSE file systems) the slot can be missing for a moment.
enum class MissingRetry { None, Once };
constexpr std::chrono::milliseconds MISSING_RETRY_DELAY{5};
std::optional<std::string> readSaveLine(const std::filesystem::path& dataDir, int n,
                                        MissingRetry retry = MissingRetry::None);
// All six slots' lines (index 0 is slot 1), with one look again, after a
// single delay, for the slots found missing.
std::array<std::optional<std::string>, SLOT_COUNT> readSaveLines(const std::filesystem::path& dataDir);

// What a slot line holds, checked field by field.
struct SaveRecord {
  std::string playerName;
  std::string gender;         // "g" or "b"
  int sectNumber = 0;         // 1..12
  std::string sect;
  int characterNumber = 0;    // 1..12, also the portrait
  std::string characterName;
  std::string animationCode;  // "0".."6"
  double money = 0;
  int16_t popularity = 0, stamina = 0, vitality = 0;
  int16_t baseCon = 0, baseMag = 0, baseStr = 0, baseEnd = 0, baseAgi = 0, freePoints = 0;
  Slots<WornSlot, EQUIPMENT_SLOTS> equipment;
  Slots<BagSlot, INVENTORY_SLOTS> inventory;
};

// Unmasks and reads a whole line; nullopt at the first fault anywhere. The
// first character opens the line whatever it is; what follows the seventh
// "+" is not read.
std::optional<SaveRecord> parseSaveLine(std::string_view line);
// Puts a record's fields into the game state.
void applyRecord(const SaveRecord& r, GameState& s);
// parseSaveLine then applyRecord; on failure the state is left untouched.
bool applySaveLine(std::string_view line, GameState& s);

// True when the line is not empty and its length in characters lies between
// RECORD_MIN_LENGTH and maxLength, both included.
bool isRecordLine(std::string_view line, std::size_t maxLength);

}  // namespace zxj
