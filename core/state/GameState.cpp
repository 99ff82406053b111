#include "state/GameState.h"

namespace zxj {

const std::string EMPTY_EQUIPMENT = repeatText("0", 69);

bool anythingWorn(const GameState& s) {
  for (const auto& e : s.equipment)
    if (e != EMPTY_EQUIPMENT) return true;
  return false;
}

int firstFreeSlot(const GameState& s) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i)
    if (s.inventory.get(i, "x").empty()) return i;
  return 0;
}

bool pendingAttributeChange(const GameState& s) {
  for (const auto& c : s.display.attrColour)
    if (c && *c == RED) return true;
  return false;
}

std::string energyText(int16_t v) { return plainNumber(v) + "/1465"; }
std::string moneyText(double money) { return plainNumber(money) + "0000两"; }
void showVitality(GameState& s) { s.display.yx_hl = energyText(s.vitality); }
void showStamina(GameState& s) { s.display.yx_tl = energyText(s.stamina); }
void showMoney(GameState& s) { s.display.playermoney = moneyText(s.money); }
std::string mainCaption(const std::string& playerName) {
  return "铸星记Offline - (东海一区[听潮阁] - " + playerName + "[120])";
}

}  // namespace zxj
