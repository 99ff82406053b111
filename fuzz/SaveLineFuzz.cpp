// Feeds arbitrary bytes to the save-file reader as the contents of a slot
// file. Whatever the bytes, reading must not crash; a refused line leaves
// the game untouched; an accepted line gives a state whose own save line
// reads back to the same state.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "saves/SaveFile.h"

using namespace zxj;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto line = firstLineOf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!line) return 0;

  isRecordLine(*line, RECORD_BOUND);
  isRecordLine(*line, RECORD_BOUND_FROM_MAIN);

  GameState s;
  s.playerName = "before";
  s.equipment.fill(WornSlot::empty());
  const GameState before = s;
  if (!applySaveLine(*line, s)) {
    fuzz::require(s == before, "a refused line changed the game");
    return 0;
  }
  for (int i = 1; i <= INVENTORY_SLOTS; ++i)
    fuzz::require(bagSlotText(*s.inventory.at(i)).has_value(), "a loaded bag item has no text");
  for (int j = 1; j <= EQUIPMENT_SLOTS; ++j) {
    const WornSlot& worn = *s.equipment.at(j);
    fuzz::require(worn.isEmpty() || (worn.item() && wornSlotText(worn) && equipmentSlotOf(worn.item()->kind) == j),
                  "a loaded worn item has no text or is in the wrong slot");
  }
  auto again = composeSaveLine(s);
  fuzz::require(again.has_value(), "a loaded game cannot be saved again");
  GameState reread = before;
  fuzz::require(applySaveLine(maskDigits(*again), reread), "a game's own save line is refused");
  // What the main window shows follows the record; only the record is compared.
  reread.characterShown = s.characterShown;
  reread.attributes = s.attributes;
  reread.attributeRaised = s.attributeRaised;
  reread.workingFreePoints = s.workingFreePoints;
  reread.stats = s.stats;
  reread.shownStamina = s.shownStamina;
  reread.moneyShownBare = s.moneyShownBare;
  reread.titleShown = s.titleShown;
  fuzz::require(reread == s, "a save line does not read back to the same game");
  return 0;
}
