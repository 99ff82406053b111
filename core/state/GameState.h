#pragma once
// The one record of the running game: the stored fields a save carries,
// the working attribute values and points, and the derived statistics.
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

#include "state/Catalogues.h"
#include "state/Item.h"
#include "state/Text.h"

namespace zxj {

// A fixed array indexed from 1; an index outside 1..N is refused (at() gives
// nullptr, get() an empty fallback) so no rule can reach past the end.
template <typename T, std::size_t N>
class Slots {
 public:
  static constexpr int size() { return static_cast<int>(N); }
  static constexpr bool inRange(int i) { return i >= 1 && i <= static_cast<int>(N); }
  T* at(int i) { return inRange(i) ? &items_[static_cast<std::size_t>(i - 1)] : nullptr; }
  const T* at(int i) const { return inRange(i) ? &items_[static_cast<std::size_t>(i - 1)] : nullptr; }
  // A copy of slot i; outside the range, the fallback.
  T get(int i, const T& fallback) const {
    const T* p = at(i);
    return p ? *p : fallback;
  }
  // Writes slot i; returns false (and writes nothing) outside the range.
  bool set(int i, T value) {
    T* p = at(i);
    if (!p) return false;
    *p = std::move(value);
    return true;
  }
  void fill(const T& v) { items_.fill(v); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const Slots&) const = default;

 private:
  std::array<T, N> items_{};
};

constexpr int INVENTORY_SLOTS = 24;
constexpr int EQUIPMENT_SLOTS = 6;
constexpr int TITLE_SLOTS = 40;
// The cap of 活力 and 体力, also printed after the slash of both labels.
constexpr int16_t ENERGY_CAP = 1465;

// 体质, 魔力, 力量, 耐力, 敏捷: attribute k is index k of the rows below.
constexpr int ATTRIBUTE_COUNT = 5;

// The eight statistics recomputeStats derives, as the main window shows them.
struct DerivedStats {
  double blood = 0, magic = 0, hit = 0, damage = 0, defence = 0, speed = 0, dodge = 0, spirit = 0;
  bool operator==(const DerivedStats&) const = default;
};

// What the creation screen has chosen. It lives as long as that screen:
// kept when creation is cancelled, gone once a new game starts from it.
struct CreationChoices {
  int character = 0, pet = 0, sectOption = 0;  // 1-based; 0 when none
  // The sects offered when the character was chosen (they follow the
  // gender the game had then).
  std::array<std::string, 3> sects;
  bool operator==(const CreationChoices&) const = default;
};

struct GameState {
  std::string gender;         // "g" female, "b" male
  std::string playerName;
  std::string sect;
  std::string title;
  Slots<std::string, TITLE_SLOTS> titles;
  std::string characterName;
  int16_t popularity = 0;
  std::string race;
  double money = 0;           // units of 10,000 两
  int16_t vitality = 0;
  int16_t stamina = 0;
  int16_t baseCon = 0, baseMag = 0, baseStr = 0, baseEnd = 0, baseAgi = 0;
  int16_t freePoints = 0;
  Slots<BagSlot, INVENTORY_SLOTS> inventory;
  Slots<WornSlot, EQUIPMENT_SLOTS> equipment;
  int16_t selectedSlot = 0;
  int16_t selectedShopItem = 0;
  Slots<double, SHOP_ENTRIES> shopPrices;
  BagSlot benchSlot1, benchSlot2;
  int16_t saveSlot = 0, loadSlot = 0;
  std::string animationCode;

  // What the main window holds of the character beyond the stored fields.
  // Before the first new game or load it shows nothing of one.
  bool characterShown = false;
  // The attributes as + and − move them: committed base plus worn bonuses
  // (recomputeStats), then the points moved. 确认加点 makes them the bases.
  Slots<int16_t, ATTRIBUTE_COUNT> attributes;
  // Points moved onto an attribute and not committed (shown in red). Only a
  // commit, or taking the value back to its base, clears it: it outlives a
  // new game and a load.
  Slots<bool, ATTRIBUTE_COUNT> attributeRaised;
  // 潜力 as + and − move it, committed into freePoints by 确认加点.
  int16_t workingFreePoints = 0;
  DerivedStats stats;
  // 体力 as last shown: the help bonus adds to stamina without showing it.
  int16_t shownStamina = 0;
  // A purchase that spent the last coin shows money as "0两" until money is
  // next shown.
  bool moneyShownBare = false;
  // The worn title shows under the name (隐藏称谓 hides it).
  bool titleShown = true;
  // A lucky-work run is under way: started and not yet stopped. Closing
  // the screen stops its light but not the run.
  bool luckyRunning = false;
  std::optional<CreationChoices> creation;

  bool operator==(const GameState&) const = default;
};

// True when some worn slot is not empty.
bool anythingWorn(const GameState& s);
// First empty bag slot 1..24, or 0 when the bag is full.
int firstFreeSlot(const GameState& s);
// True while points wait uncommitted on some attribute.
bool pendingAttributeChange(const GameState& s);

// Shows the stamina as it now is (the main window's 体力).
void showStamina(GameState& s);
// Shows the money as it now is, in its usual form.
void showMoney(GameState& s);

}  // namespace zxj
