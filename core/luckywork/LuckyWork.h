#pragma once
// Lucky work (幸运打工): pay 20 vitality, spin the light over six
// activities, and one draw of activity and one of luck decide the outcome.
#include <cstdint>
#include <string>

#include "state/GameState.h"

namespace zxj {

constexpr int LUCKY_ACTIVITIES = 6;
constexpr int LUCKY_LUCK = 9;         // m is drawn from 1..9
constexpr int16_t LUCKY_COST = 20;    // vitality per run

// The six activities, light 1..6: name and light colour.
struct LuckyActivity {
  const char* name;
  uint32_t colour;
};
extern const LuckyActivity LUCKY_ACTIVITY_LIST[LUCKY_ACTIVITIES];

inline const std::string LUCKY_NOT_ENOUGH = "打工至少需要20点活力，您不够哦！";
inline const std::string LUCKY_START = "开始";
inline const std::string LUCKY_STOP = "停止";

// What a row of the outcome table does.
enum class LuckyEffect {
  None,
  AddMoney,         // money + amount
  CutTenth,         // money = Int(money × 0.9)
  AddStamina,       // stamina + amount, capped
  AddBoth,          // stamina and vitality + amount, each capped
};

struct LuckyOutcome {
  std::string line1, line2;  // Label1, Label2 ("" = stays empty)
  LuckyEffect effect = LuckyEffect::None;
  int amount = 0;
};

// The outcome of activity k (1..6) and luck m (1..9) with money M before
// it: the first row of the activity that matches. Every (k, m, M) has one.
LuckyOutcome luckyOutcome(int k, int m, double money);

// Which stored fields an outcome changed.
struct LuckyChange {
  bool money = false, stamina = false, vitality = false;
};

// Applies an outcome's effect. Increases of stamina and vitality are capped
// at 1465; a sum that would leave the 16-bit range is not carried out.
LuckyChange applyLuckyOutcome(GameState& s, const LuckyOutcome& o);

// Pays for a run: false (nothing changed) when vitality is below 20.
bool payLuckyWork(GameState& s);

}  // namespace zxj
