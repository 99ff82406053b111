// Feeds arbitrary texts to everything that reads item texts: the field
// reader, the well-formedness test, the statistics, the description panel
// and the inlay writer. Nothing may crash, and the inlay writer may only
// ever produce well-formed items.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "character/Stats.h"
#include "crafting/Inlay.h"
#include "screens/ItemPanel.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

using namespace zxj;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Each read only has to return without crashing; the values are dropped.
  for (ItemField f : {KIND, ELEMENT, LEVEL, GEM_KIND1, GEM_KIND2, VALUE_A, VALUE_B, DURABILITY, SKILL, EFFECT, STATUS})
    readField(text, f);
  for (int i = 1; i <= 6; ++i) {
    readField(text, attrBonusField(i));
    readField(text, gemBonusField(i));
  }
  // Only texts that decode go further, and each of them must encode back to exactly the bytes fed
  // in.
  const auto decoded = decodeItem(text);
  if (!decoded) return 0;
  const Item item = *decoded;
  fuzz::require(encodeItem(item) == text, "an item does not read back to its text");

  // The game is built once and reused for every input; each input resets its state instead of
  // building a new game.
  static ScriptedAnswers answers;
  static SeededRandom random(1);
  static Game& game = []() -> Game& {
    static Game g(random, std::filesystem::temp_directory_path());
    g.setAnswerer(&answers);
    return g;
  }();
  GameState& s = game.state();
  s = GameState{};
  // Worn slots start empty rather than never filled, so only the fuzzed item can be worn.
  s.equipment.fill(WornSlot::empty());
  s.baseCon = s.baseMag = s.baseStr = s.baseEnd = s.baseAgi = 165;
  s.inventory.set(1, item);
  const int kind = item.kind;
  // The item is also worn when its kind has an equipment slot. A kind with no slot gives 0 and
  // stays only in the bag.
  if (int slot = equipmentSlotOf(kind)) s.equipment.set(slot, item);
  recomputeStats(s, "大唐官府");

  Context ctx(game);
  Screen& shop = game.ensure(ScreenId::Shop);
  showItemDescription(ctx, shop, PanelVariant::Shop, 1);
  Screen& main = game.ensure(ScreenId::Main);
  showItemDescription(ctx, main, PanelVariant::MainInventory, 1);

  // Gems 1 to 7 are tried at both positions. A refused inlay is skipped, but an accepted one must
  // still encode.
  if (isEquipmentKind(kind)) {
    for (int gem = 1; gem <= 7; ++gem)
      for (int position = 1; position <= 2; ++position)
        if (auto out = inlaidItem(item, position, gem))
          fuzz::require(encodeItem(*out).has_value(), "inlay made an item no text can hold");
  }
  return 0;
}
