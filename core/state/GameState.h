#pragma once
// The one record of the running game: the stored fields a save carries and
// the main window's display texts, which are the only home of the derived
// statistics and of points added but not yet committed.
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>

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

// 69 "0": the text of an empty equipment slot.
extern const std::string EMPTY_EQUIPMENT;

constexpr int INVENTORY_SLOTS = 24;
constexpr int EQUIPMENT_SLOTS = 6;
constexpr int TITLE_SLOTS = 40;
constexpr int SHOP_ENTRIES = 14;
// The cap of 活力 and 体力, also printed after the slash of both labels.
constexpr int16_t ENERGY_CAP = 1465;

// Colours are 0xRRGGBB; an empty optional is the window's normal text colour.
using Colour = std::optional<uint32_t>;
constexpr uint32_t RED = 0xFF0000;

// Texts of the main window's labels that the rules write and read back.
struct MainDisplay {
  std::string caption = "铸星记";
  std::string yx_name, yx_menpai;
  std::string playerch;        // the worn title
  bool playerchVisible = true;
  // 体质, 魔力, 力量, 耐力, 敏捷 (index 1..5) and their colours: red while
  // points are added but not committed.
  Slots<std::string, 5> attr;
  Slots<Colour, 5> attrColour;
  std::string yx_ql;
  std::string yx_blood, yx_magic, yx_mz, yx_sh, yx_fy, yx_sd, yx_db, yx_mg;
  std::string yx_hl, yx_tl, yx_rq;
  std::string playermoney;
  bool operator==(const MainDisplay&) const = default;
};

// The main window's plain text labels and the display text each one shows.
struct DisplayLabel {
  const char* control;
  std::string MainDisplay::*text;
};
inline constexpr DisplayLabel MAIN_TEXT_LABELS[] = {
    {"yx_name", &MainDisplay::yx_name},   {"yx_menpai", &MainDisplay::yx_menpai}, {"yx_ql", &MainDisplay::yx_ql},
    {"yx_blood", &MainDisplay::yx_blood}, {"yx_magic", &MainDisplay::yx_magic},   {"yx_mz", &MainDisplay::yx_mz},
    {"yx_sh", &MainDisplay::yx_sh},       {"yx_fy", &MainDisplay::yx_fy},         {"yx_sd", &MainDisplay::yx_sd},
    {"yx_db", &MainDisplay::yx_db},       {"yx_mg", &MainDisplay::yx_mg},         {"yx_hl", &MainDisplay::yx_hl},
    {"yx_tl", &MainDisplay::yx_tl},       {"yx_rq", &MainDisplay::yx_rq},         {"playermoney", &MainDisplay::playermoney},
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
  Slots<std::string, INVENTORY_SLOTS> inventory;
  Slots<std::string, EQUIPMENT_SLOTS> equipment;
  int16_t selectedSlot = 0;
  int16_t selectedShopItem = 0;
  Slots<double, SHOP_ENTRIES> shopPrices;
  std::string benchSlot1, benchSlot2;
  int16_t saveSlot = 0, loadSlot = 0;
  std::string animationCode;

  MainDisplay display;

  bool operator==(const GameState&) const = default;
};

// True when some equipment slot differs from EMPTY_EQUIPMENT.
bool anythingWorn(const GameState& s);
// First empty bag slot 1..24, or 0 when the bag is full.
int firstFreeSlot(const GameState& s);
// True while any attribute label is red (points added, not committed).
bool pendingAttributeChange(const GameState& s);

// Label texts of the five energies and money, in the game's forms.
std::string energyText(int16_t v);     // "200/1465"
std::string moneyText(double money);   // "20000000两"
void showVitality(GameState& s);
void showStamina(GameState& s);
void showMoney(GameState& s);
// The main window's caption once a character plays.
std::string mainCaption(const std::string& playerName);

}  // namespace zxj
