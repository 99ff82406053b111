#include "Intent.h"

#include <optional>
#include <utility>

#include "crafting/Inlay.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "items/Shop.h"
#include "saves/SaveFile.h"

namespace zxj::soak {

namespace {

using replay::Json;
using Gesture = std::vector<Json>;

constexpr int IRON = 50;
constexpr int IRON_ENTRY = shopEntryOfKind(IRON);
constexpr int FORGE_STAMINA = 20;

Json event(const std::string& screen, const std::string& control, int index, const char* kind) {
  Json j{{"op", "event"}, {"screen", screen}, {"control", control}};
  if (index >= 0) j["index"] = index;
  j["kind"] = kind;
  j["button"] = "left";
  return j;
}

Gesture click(const std::string& screen, const std::string& control, int index = -1) {
  return {event(screen, control, index, "press"), event(screen, control, index, "release"),
          event(screen, control, index, "click")};
}

Gesture doubleClick(const std::string& screen, const std::string& control, int index) {
  Gesture g = click(screen, control, index);
  g.push_back(event(screen, control, index, "dblclick"));
  g.push_back(event(screen, control, index, "release"));
  return g;
}

// The player waits for stamina to come back.
Gesture wait() { return {Json{{"op", "tick"}, {"timer", "rqtime"}, {"count", FORGE_STAMINA}}}; }

int kindOf(const BagSlot& item) { return item ? item->kind : 0; }

// First bag slot whose item passes `want`, 0 for none.
template <typename F>
int findBag(const GameState& s, F want, int after = 0) {
  for (int i = after + 1; i <= INVENTORY_SLOTS; ++i) {
    const BagSlot it = s.inventory.get(i, BagSlot());
    if (it && want(it)) return i;
  }
  return 0;
}

int gemDigit(const BagSlot& gem) { return kindOf(gem) - GEM_KIND_BASE; }

// Whether the gem can go into the item: it suits the slot kind, its level
// is higher and one of the two gem places is free or holds the same kind.
bool inlayable(const BagSlot& item, const BagSlot& gem) {
  const int k = kindOf(item), d = gemDigit(gem);
  if (!isEquipmentKind(k) || !isGemKind(kindOf(gem)) || !gemSuits(k, d)) return false;
  if (gem->level <= item->level) return false;
  const int g1 = item->gemKind1, g2 = item->gemKind2;
  return g1 == 0 || g1 == d || g2 == 0 || g2 == d;
}

// Two bag slots holding the same gem.
std::optional<std::pair<int, int>> gemPair(const GameState& s) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const BagSlot a = s.inventory.get(i, BagSlot());
    if (!isGemKind(kindOf(a))) continue;
    if (int j = findBag(s, [&](const BagSlot& b) { return b == a; }, i)) return std::pair{i, j};
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> inlayPair(const GameState& s) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const BagSlot item = s.inventory.get(i, BagSlot());
    if (!isEquipmentKind(kindOf(item))) continue;
    if (int j = findBag(s, [&](const BagSlot& gem) { return inlayable(item, gem); })) return std::pair{i, j};
  }
  return std::nullopt;
}

// Takes an unwanted item off the bench, or places the wanted one.
Gesture benchStep(const GameState& s, bool keep1, bool keep2, int wanted) {
  if (s.benchSlot1 && !keep1) return click("hecheng", "hcgood1");
  if (s.benchSlot2 && !keep2) return click("hecheng", "hcgood2");
  if (wanted) return doubleClick("hecheng", "playergoods", wanted);
  return click("hecheng", "Image1");
}

}  // namespace

void Intent::begin(std::mt19937_64& rng) {
  const int r = std::uniform_int_distribution<int>(0, 99)(rng);
  goal_ = r < 30 ? Goal::Forge : r < 50 ? Goal::Synthesise : r < 70 ? Goal::Inlay : r < 80 ? Goal::Wear
         : r < 90 ? Goal::Save : Goal::Load;
  slot_ = 1 + std::uniform_int_distribution<int>(0, SLOT_COUNT - 1)(rng);
  book_ = 44 + std::uniform_int_distribution<int>(0, 5)(rng);
  gem_ = 51 + std::uniform_int_distribution<int>(0, 6)(rng);
  steps_ = 0;
}

std::vector<Json> Intent::next(const Game& g, std::mt19937_64& rng) {
  if (!active()) return {};
  if (++steps_ > 150) {
    end();
    return {};
  }
  std::string screen;
  for (const auto& n : g.existingScreens())
    if (g.acceptsInput(n)) screen = n;
  Gesture out;
  switch (goal_) {
    case Goal::Forge: out = forge(g, screen); break;
    case Goal::Wear: out = wear(g, screen); break;
    case Goal::Synthesise: out = synthesise(g, screen); break;
    case Goal::Inlay: out = inlay(g, screen); break;
    case Goal::Save: out = save(g, screen); break;
    case Goal::Load: out = load(g, screen); break;
    case Goal::None: break;
  }
  // A goal reached may be pursued once more.
  if (!active() && std::uniform_int_distribution<int>(0, 2)(rng) == 0) begin(rng);
  return out;
}

Gesture Intent::buy(const Game& g, int entry) {
  const GameState& s = g.state();
  const ShopEntry* e = shopEntry(entry);
  if (!e || firstFreeSlot(s) == 0 || s.money < e->price) {
    end();
    return click("shops", "Image1");
  }
  if (s.selectedShopItem != entry) return click("shops", "shopgoods", entry);
  return click("shops", "buygoods");
}

Gesture Intent::forge(const Game& g, const std::string& screen) {
  const GameState& s = g.state();
  const auto is = [](int kind) { return [kind](const BagSlot& it) { return kindOf(it) == kind; }; };
  const int book = findBag(s, is(book_)), iron = findBag(s, is(IRON));
  if (screen == "main") {
    if (s.stamina < FORGE_STAMINA) return wait();
    return click("main", book && iron ? "make" : "shop");
  }
  if (screen == "shops") {
    if (!book) return buy(g, shopEntryOfKind(book_));
    if (!iron) return buy(g, IRON_ENTRY);
    return click("shops", "Image1");
  }
  if (screen == "hecheng") {
    const int k1 = kindOf(s.benchSlot1), k2 = kindOf(s.benchSlot2);
    if ((k1 == book_ && k2 == IRON) || (k1 == IRON && k2 == book_)) {
      if (s.stamina < FORGE_STAMINA) return wait();
      goal_ = Goal::Wear;
      return click("hecheng", "makegoods");
    }
    const bool keep1 = (k1 == book_ || k1 == IRON) && k1 != k2, keep2 = (k2 == book_ || k2 == IRON) && k1 != k2;
    const int wanted = (k1 == book_ || k2 == book_) ? iron : book;
    return benchStep(s, keep1, keep2, wanted);
  }
  return {};
}

Gesture Intent::wear(const Game& g, const std::string& screen) {
  const GameState& s = g.state();
  if (screen == "shops" || screen == "hecheng") return click(screen, "Image1");
  if (screen != "main") return {};
  if (pendingAttributeChange(s)) {
    for (int j = 1; j <= EQUIPMENT_SLOTS; ++j)
      if (!s.equipment.get(j, WornSlot::empty()).isEmpty()) return doubleClick("main", "ongoods", j);
    return click("main", "changpoints");
  }
  end();
  if (int i = findBag(s, [](const BagSlot& it) { return isEquipmentKind(kindOf(it)); }))
    return doubleClick("main", "playergoods", i);
  return {};
}

Gesture Intent::synthesise(const Game& g, const std::string& screen) {
  const GameState& s = g.state();
  const auto pair = gemPair(s);
  if (screen == "main") {
    if (s.stamina < FORGE_STAMINA) return wait();
    return click("main", pair ? "make" : "shop");
  }
  if (screen == "shops") return pair ? click("shops", "Image1") : buy(g, shopEntryOfKind(gem_));
  if (screen == "hecheng") {
    const bool gems = isGemKind(kindOf(s.benchSlot1));
    if (gems && s.benchSlot1 == s.benchSlot2) {
      if (s.stamina < FORGE_STAMINA) return wait();
      end();
      return click("hecheng", "hechenggoods");
    }
    if (gems && !s.benchSlot2) {
      const int same = findBag(s, [&](const BagSlot& it) { return it == s.benchSlot1; });
      return benchStep(s, same != 0, false, same);
    }
    return benchStep(s, false, false, pair ? pair->first : 0);
  }
  return {};
}

Gesture Intent::inlay(const Game& g, const std::string& screen) {
  const GameState& s = g.state();
  const auto pair = inlayPair(s);
  // An item of forging level 0 takes a bought gem that suits it.
  int entry = 0;
  for (int i = 1; i <= INVENTORY_SLOTS && !entry; ++i) {
    const BagSlot it = s.inventory.get(i, BagSlot());
    if (!isEquipmentKind(kindOf(it)) || it->level != 0) continue;
    for (int d = 1; d <= 7 && !entry; ++d)
      if (gemSuits(kindOf(it), d)) entry = 7 + d;
  }
  if (screen == "main") {
    if (pair) return click("main", "make");
    if (entry) return click("main", "shop");
    goal_ = findBag(s, [](const BagSlot& it) { return isEquipmentKind(kindOf(it)); }) ? Goal::Synthesise
                                                                                            : Goal::Forge;
    return {};
  }
  if (screen == "shops") {
    if (pair || !entry) return click("shops", "Image1");
    return buy(g, entry);
  }
  if (screen == "hecheng") {
    const BagSlot &a = s.benchSlot1, &b = s.benchSlot2;
    if (inlayable(a, b) || inlayable(b, a)) {
      end();
      return click("hecheng", "addstonegoods");
    }
    if (!b && isEquipmentKind(kindOf(a))) {
      const int gem = findBag(s, [&](const BagSlot& it) { return inlayable(a, it); });
      return benchStep(s, gem != 0, false, gem);
    }
    return benchStep(s, false, false, pair ? pair->first : 0);
  }
  return {};
}

Gesture Intent::save(const Game& g, const std::string& screen) {
  if (screen == "shops" || screen == "hecheng") return click(screen, "Image1");
  if (screen == "main") return click("main", "save1");
  if (screen != "savegame") return {};
  if (g.state().saveSlot != slot_) return click("savegame", "savenums", slot_);
  end();
  return click("savegame", "save");  // the answer to its question is the player's whim
}

Gesture Intent::load(const Game& g, const std::string& screen) {
  if (screen == "shops" || screen == "hecheng") return click(screen, "Image1");
  if (screen == "main") return click("main", "load1");
  if (screen == "start") return click("start", "Image3");
  if (screen != "loadgame") return {};
  // A slot that holds something, if any does.
  int slot = slot_;
  for (int n = 1; n <= SLOT_COUNT; ++n)
    if (readSaveLine(g.dataDir(), (slot_ + n - 1) % SLOT_COUNT + 1)) {
      slot = (slot_ + n - 1) % SLOT_COUNT + 1;
      break;
    }
  if (g.state().loadSlot != slot) return click("loadgame", "savenums", slot);
  end();
  return click("loadgame", "load");
}

}  // namespace zxj::soak
