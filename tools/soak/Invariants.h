#pragma once
// What must hold after every event a player sends: of the state on its
// own, of the step from the state before, and of the six slot files.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Game.h"
#include "saves/SaveFile.h"

namespace zxj::soak {

// One input as the player sent it, and what the game did with it.
struct Step {
  std::string op;                              // event, type, select, tick, close
  std::string screen, control, kind, button;   // kind: click dblclick press release
  int index = -1;
  std::string timer;                           // ticks
  int count = 1;
  bool answeredYes = false;  // a question of this input was answered Yes
  bool created = false;      // a new game began
  bool loaded = false;       // a slot was loaded
  bool completesClick = false;  // the release after a double-click taken as a second click
  std::optional<SaveRecord> slotRecord;  // the record of the slot a load asked for

  // A click (either button) on screen.control, also one a release completes.
  bool clicked(const char* s, const char* c) const {
    return op == "event" && (kind == "click" || completesClick) && screen == s && control == c;
  }
  bool leftClicked(const char* s, const char* c) const { return clicked(s, c) && button == "left"; }
  bool luckyPushed() const { return leftClicked("dagong", "Command1"); }
};

// How often the interesting things happened, to see how deep a run went.
struct Coverage {
  long long newGames = 0, saves = 0, loads = 0, purchases = 0, discards = 0, forged = 0, synthesised = 0,
            inlaid = 0, luckyRuns = 0, bonuses = 0, wears = 0, commits = 0, launches = 0;
};

// Checks of the state alone; "" when all hold. `staminaAboveCap`: the help
// bonus has been used, so stamina may stand above 1465.
std::string checkState(const Game& g, bool staminaAboveCap);

// Checks of one step from `before` to the game's state now.
std::string checkStep(const GameState& before, const Game& g, const Step& s, Coverage& cov);

// "" when the state holds exactly what the record holds.
std::string compareRecord(const SaveRecord& r, const GameState& s);

// The six slot files as last seen; a slot may change only through a
// confirmed save, and must then read back as the state saved.
class SlotWatch {
 public:
  explicit SlotWatch(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {}
  // Takes the files as they are now, without judging them.
  void snapshot();
  // After a step: `savedSlot` is the slot a confirmed save wrote (0: none).
  std::string check(const GameState& after, int savedSlot);

 private:
  struct Seen {
    bool exists = false;
    uint64_t inode = 0, size = 0;
    int64_t mtime = 0;
    std::string bytes;
  };
  static Seen look(const std::filesystem::path& p, bool withBytes);
  std::filesystem::path dir_;
  std::array<Seen, SLOT_COUNT + 1> seen_{};
};

}  // namespace zxj::soak
