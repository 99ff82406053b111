/*
 * Checks a soak-played game for rule breaks and returns the first problem as text, or an empty
 * string when none is found. checkState looks at the game as it stands: the items, the number
 * ranges, the main window's texts against the stored fields, the controls that mirror the bag,
 * worn items, bench, money and slot files, and whether any window still takes input. checkStep
 * compares the state before a step with the state after it, accepting each change only when the
 * step's gesture explains it, and counts the covered events in Coverage. compareRecord matches a
 * save record to a state field by field. SlotWatch keeps a baseline of the slot files: snapshot
 * takes it, and check compares against it and moves it forward after every step.
 */
#include "Invariants.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "character/Animation.h"
#include "character/Stats.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "items/Shop.h"
#include "screens/MainTexts.h"
#include "state/Catalogues.h"
#include "state/Text.h"

namespace zxj::soak {

namespace {

// The default for the attribute label lookups, so a missing label compares as an empty text on
// both sides.
const std::string NONE;
// The cap on vitality and on stamina outside the help bonus; the messages below spell it out as
// 1465.
constexpr int16_t CAP = ENERGY_CAP;
constexpr int16_t FIELD_MAX = 9999;          // what a 4-digit save field holds
constexpr double MONEY_MAX = 999999999999.0; // 12 digits

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Prints with 17 significant digits so that money shows in full. At the default precision of 6,
// 999999999999 would print as 1e+12 and two different amounts could print alike.
template <typename T>
std::string num(T v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}

// A slot as the save file spells it; "?" for an item no text can hold.
std::string text(const BagSlot& b) { return bagSlotText(b).value_or("?"); }
std::string text(const WornSlot& w) { return wornSlotText(w).value_or("?"); }

// Every item the player owns: bag, bench and worn, as a sorted list.
std::vector<std::string> itemsOf(const GameState& s) {
  std::vector<std::string> v;
  for (const auto& i : s.inventory)
    if (i) v.push_back(text(i));
  for (const auto& e : s.equipment)
    if (!e.isEmpty()) v.push_back(text(e));
  for (const BagSlot* b : {&s.benchSlot1, &s.benchSlot2})
    if (*b) v.push_back(text(*b));
  // Sorting lets minus use set_difference, which needs sorted ranges. Duplicates are kept, so two
  // identical items count as two.
  std::sort(v.begin(), v.end());
  return v;
}

// A multiset difference of two sorted lists: each copy in b cancels one copy in a. For example, a
// = [A, A, B] and b = [A, B] give [A]. Both inputs must already be sorted.
std::vector<std::string> minus(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

// Formats a list as ["x", "y"]; an empty list gives [].
std::string list(const std::vector<std::string>& v) {
  std::string out = "[";
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + quoted(v[i]);
  return out + "]";
}

// The labels named in messages for attributes 1 to 5, indexed as k - 1.
const char* const ATTRIBUTE_NAMES[5] = {"yx_tz", "yx_ml", "yx_ll", "yx_nl", "yx_mj"};

// The level field that readField takes from an item's save text; it is used for gem and equipment
// levels below.
int levelOf(const std::string& item) { return readField(item, LEVEL); }

// The value after an increase that lucky work caps at 1465.
int capped(int v) { return v >= CAP ? CAP : v; }

// The animation digit the worn weapon calls for.
int expectedAnimationDigit(const GameState& s) {
  // An empty weapon slot gives digit 0.
  const WornSlot weapon = s.equipment.get(WEAPON, WornSlot::empty());
  if (weapon.isEmpty()) return 0;
  // Positions are 1-based, so 0 means the character's first letter is not among CHARACTER_KEYS.
  const std::size_t p = charPos(CHARACTER_KEYS, firstChar(s.characterName));
  if (p == 0) return 0;
  const std::string ending = lastChar(itemName(weapon.kind()));
  // Each character owns a 6-character block of WEAPON_ENDINGS. For p = 2 the block starts at
  // character 7, and the digit is where the weapon name's last character falls in that block, or 0
  // when it is not there.
  const std::string own = mid(WEAPON_ENDINGS, 6 * p - 5, 6);
  return static_cast<int>(charPos(own, ending));
}

// Every bag and bench slot must have a save text. A worn slot must be empty, or never filled while
// no character exists yet, or hold a writable item of a kind that belongs to that very slot.
std::string checkItems(const GameState& s) {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const BagSlot it = s.inventory.get(i, BagSlot());
    if (!bagSlotText(it)) return "bag slot " + num(i) + " holds an item no text can hold, of kind " + num(it->kind);
  }
  for (int j = 1; j <= EQUIPMENT_SLOTS; ++j) {
    const WornSlot it = s.equipment.get(j, WornSlot::empty());
    if (it.isEmpty()) continue;
    if (it.neverFilled() && s.characterName.empty()) continue;  // before the first game
    if (!it.item()) return "worn slot " + num(j) + " was never filled in a game";
    if (!wornSlotText(it)) return "worn slot " + num(j) + " holds an item no text can hold";
    const int k = it.item()->kind;
    // A kind always has exactly one slot: a ring kind whose equipmentSlotOf is 3 found in slot 2
    // fails here.
    if (equipmentSlotOf(k) != j)
      return "worn slot " + num(j) + " holds kind " + num(k) + ", which is worn in slot " + num(equipmentSlotOf(k));
  }
  for (const BagSlot* b : {&s.benchSlot1, &s.benchSlot2})
    if (!bagSlotText(*b)) return "a bench slot holds an item no text can hold, of kind " + num((*b)->kind);
  return {};
}

// Money must be a finite whole number from 0 to 12 digits, so 12.5 fails the floor test. Stamina
// may go above the cap, up to the field maximum, only when the caller reports the help bonus. The
// selection and slot indices allow 0 besides 1..N.
std::string checkNumbers(const GameState& s, bool staminaAboveCap) {
  if (!std::isfinite(s.money) || s.money < 0 || std::floor(s.money) != s.money || s.money > MONEY_MAX)
    return "money " + num(s.money) + " is not a whole number of 0 to 12 digits";
  if (s.vitality < 0 || s.vitality > CAP) return "vitality " + num(s.vitality) + " outside 0..1465";
  if (s.stamina < 0 || s.stamina > FIELD_MAX) return "stamina " + num(s.stamina) + " outside 0..9999";
  if (s.stamina > CAP && !staminaAboveCap) return "stamina " + num(s.stamina) + " above 1465 without the help bonus";
  const std::pair<const char*, int16_t> fields[] = {{"baseCon", s.baseCon},       {"baseMag", s.baseMag},
                                                    {"baseStr", s.baseStr},       {"baseEnd", s.baseEnd},
                                                    {"baseAgi", s.baseAgi},       {"freePoints", s.freePoints},
                                                    {"popularity", s.popularity}};
  for (const auto& [name, v] : fields)
    if (v < 0 || v > FIELD_MAX) return std::string(name) + " " + num(v) + " outside 0..9999";
  if (s.selectedSlot < 0 || s.selectedSlot > INVENTORY_SLOTS) return "selectedSlot " + num(s.selectedSlot);
  if (s.selectedShopItem < 0 || s.selectedShopItem > SHOP_ENTRIES) return "selectedShopItem " + num(s.selectedShopItem);
  if (s.saveSlot < 0 || s.saveSlot > SLOT_COUNT) return "saveSlot " + num(s.saveSlot);
  if (s.loadSlot < 0 || s.loadSlot > SLOT_COUNT) return "loadSlot " + num(s.loadSlot);
  return {};
}

// The main window's texts against the stored fields they show.
std::string checkDisplay(const Game& g) {
  const GameState& s = g.state();
  const MainTexts d = mainTexts(s);
  // The race is derived from the sect, so the stored race must always equal raceOfSect(sect).
  if (s.race != raceOfSect(s.sect)) return "race " + quoted(s.race) + " is not the race of sect " + quoted(s.sect);

  // The statistics are always those of the committed bases and worn items;
  // the attribute labels too, unless points are added and not committed.
  GameState fresh = s;
  // Recomputes the statistics on a copy, so the shown texts are compared with what the committed
  // bases and worn items produce, without touching the running game.
  recomputeStats(fresh, s.sect);
  const MainTexts freshTexts = mainTexts(fresh);
  const auto same = [&](const char* name, const std::string& shown, const std::string& want) -> std::string {
    return shown == want ? std::string{} : std::string(name) + " shows " + quoted(shown) + ", the state gives " + quoted(want);
  };
  // All eight statistic texts are compared, and the first mismatch in this order is returned.
  for (auto r : {same("yx_blood", d.yx_blood, freshTexts.yx_blood), same("yx_magic", d.yx_magic, freshTexts.yx_magic),
                 same("yx_mz", d.yx_mz, freshTexts.yx_mz), same("yx_sh", d.yx_sh, freshTexts.yx_sh),
                 same("yx_fy", d.yx_fy, freshTexts.yx_fy), same("yx_sd", d.yx_sd, freshTexts.yx_sd),
                 same("yx_db", d.yx_db, freshTexts.yx_db), same("yx_mg", d.yx_mg, freshTexts.yx_mg)})
    if (!r.empty()) return r;
  // While points are added but not committed, the labels show the draft, so they are only compared
  // when nothing is pending.
  if (!pendingAttributeChange(s))
    for (int k = 1; k <= 5; ++k)
      if (d.attr.get(k, NONE) != freshTexts.attr.get(k, NONE))
        return same(ATTRIBUTE_NAMES[k - 1], d.attr.get(k, NONE), freshTexts.attr.get(k, NONE));

  // Points move one for one between 潜力 and the attribute labels.
  const auto ql = parseInt16(d.yx_ql);
  // The 潜力 label must parse as a 16-bit number before the point sums can be checked.
  if (!ql) return "yx_ql shows " + quoted(d.yx_ql);
  if (*ql < 0 || *ql > s.freePoints) return "yx_ql " + num(*ql) + " outside 0.." + num(s.freePoints);
  // With nothing worn, the labels and 潜力 together must hold exactly the bases plus the free
  // points. For example, bases of 10 each (50) and 890 free points give 940; moving 30 onto the
  // labels gives labels 80 and 潜力 860, again 940. The sums use long long so five labels near 9999
  // cannot overflow.
  if (!anythingWorn(s)) {
    const int16_t bases[5] = {s.baseCon, s.baseMag, s.baseStr, s.baseEnd, s.baseAgi};
    long long shown = *ql, stored = s.freePoints;
    for (int k = 1; k <= 5; ++k) {
      const auto v = parseInt16(d.attr.get(k, NONE));
      if (!v) return std::string(ATTRIBUTE_NAMES[k - 1]) + " shows " + quoted(d.attr.get(k, NONE));
      if (*v < bases[k - 1]) return std::string(ATTRIBUTE_NAMES[k - 1]) + " " + num(*v) + " below its base " + num(bases[k - 1]);
      shown += *v;
      stored += bases[k - 1];
    }
    if (shown != stored)
      return "attribute labels and 潜力 add up to " + num(shown) + ", the bases and free points to " + num(stored);
  } else if (*ql != s.freePoints) {
    // With items worn the sum test is skipped, and 潜力 must equal freePoints exactly.
    return "yx_ql " + num(*ql) + " differs from freePoints " + num(s.freePoints) + " while items are worn";
  }

  if (d.yx_hl != energyText(s.vitality)) return same("yx_hl", d.yx_hl, energyText(s.vitality));
  if (d.yx_rq != plainNumber(s.popularity)) return same("yx_rq", d.yx_rq, plainNumber(s.popularity));
  // Zero money may also show as 0两, besides whatever moneyText gives for 0.
  if (d.playermoney != moneyText(s.money) && !(s.money == 0 && d.playermoney == "0两"))
    return same("playermoney", d.playermoney, moneyText(s.money));

  // The animation follows the weapon in hand.
  const int digit = expectedAnimationDigit(s);
  // The stored animation code must be the decimal text of the digit the weapon calls for.
  if (s.animationCode != std::to_string(digit))
    return "animationCode " + quoted(s.animationCode) + ", the worn weapon gives " + num(digit);
  const std::size_t p = charPos(CHARACTER_KEYS, firstChar(s.characterName));
  // The played file is only checked when the character's key has an animation letter; otherwise
  // only the code is compared.
  if (p >= 1 && p <= ANIMATION_LETTERS.size()) {
    const std::string file = animationFile(ANIMATION_LETTERS[p - 1], digit);
    if (g.animationPath() != file) return "the animation plays " + quoted(g.animationPath()) + ", not " + quoted(file);
  }
  return {};
}

// Several checks below depend on the main window existing at all, not only on it being visible.
bool mainExists(const Game& g) { return g.screen("main") != nullptr; }

// Every picture and text that mirrors the bag, the worn items, the bench,
// the money and the slot files, on every screen that exists.
std::string checkMirrors(const Game& g) {
  const GameState& s = g.state();
  // Bag pictures are compared on each of these three screens that exists, visible or not; a
  // missing control is skipped.
  for (const char* name : {"main", "shops", "hecheng"}) {
    const Screen* v = g.screen(name);
    if (!v) continue;
    for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
      const Control* c = v->find("playergoods", i);
      const BagSlot it = s.inventory.get(i, BagSlot());
      const Picture want = it ? Picture::item(it->kind) : Picture::emptySlot();
      if (c && c->picture != want)
        return std::string(name) + " bag picture " + num(i) + " shows " + quoted(c->picture.dumpText()) +
               ", the bag holds " + quoted(want.dumpText());
    }
  }
  // Worn pictures are checked only once a character exists. A control must be visible exactly when
  // its slot is filled, and then show that item.
  if (const Screen* m = g.screen("main"); m && !s.characterName.empty())
    for (int j = 1; j <= EQUIPMENT_SLOTS; ++j) {
      const Control* c = m->find("ongoods", j);
      const WornSlot it = s.equipment.get(j, WornSlot::empty());
      const bool worn = !it.isEmpty();
      if (c && (c->visible != worn || (worn && c->picture != Picture::item(it.kind()))))
        return "worn picture " + num(j) + (c->visible ? " shows " + quoted(c->picture.dumpText()) : " is hidden") +
               ", the slot holds " + quoted(text(it));
    }
  // Bench pictures only matter while the bench screen is visible.
  if (const Screen* b = g.screen("hecheng"); b && b->visible)
    for (int n = 1; n <= 2; ++n) {
      const Control* c = b->find("hcgood" + num(n));
      const BagSlot& it = n == 1 ? s.benchSlot1 : s.benchSlot2;
      if (c && (c->visible != it.has_value() || (it && c->picture != Picture::item(it->kind))))
        return "bench picture " + num(n) + (c->visible ? " shows " + quoted(c->picture.dumpText()) : " is hidden") +
               ", the bench slot holds " + quoted(text(it));
    }
  if (const Screen* shop = g.screen("shops"); shop && shop->visible)
    if (const Control* c = shop->find("playermoney"))
      if (c->text != shopMoneyText(s.money) && !(s.money == 0 && c->text == "金钱：0两"))
        return "the shop shows " + quoted(c->text) + " for money " + num(s.money);
  // On an open save or load screen, each slot's picture must say whether that slot's file line
  // counts as a record.
  for (const char* name : {"savegame", "loadgame"}) {
    const Screen* v = g.screen(name);
    if (!v || !v->visible) continue;
    for (int n = 1; n <= SLOT_COUNT; ++n) {
      const Control* c = v->find("savenums", n);
      const auto line = readSaveLine(g.dataDir(), n);
      // Every line the game writes is a record under both bounds.
      const Picture want = Picture::record(line && isRecordLine(*line, RECORD_BOUND));
      if (c && c->picture != want)
        return std::string(name) + " slot picture " + num(n) + " shows " + quoted(c->picture.dumpText()) +
               ", the file gives " + quoted(want.dumpText());
    }
  }
  // The jisi timer may run only while Command1 reads 停止.
  if (const Screen* l = g.screen("dagong")) {
    const Control* button = l->find("Command1");
    for (const Timer& t : l->timers)
      if (t.name == "jisi" && t.running && button && button->text != "停止")
        return "the lucky-work light runs while the button reads " + quoted(button->text);
  }
  return {};
}

}  // namespace

// Runs the checks in a fixed order and stops at the first failure. The display check needs the
// main window and a character. The input check is skipped once the game has exited.
std::string checkState(const Game& g, bool staminaAboveCap) {
  const GameState& s = g.state();
  if (auto w = checkItems(s); !w.empty()) return w;
  const Screen* bench = g.screen("hecheng");
  // A closed or absent bench must be empty, so no items are left stranded outside the bag.
  if ((!bench || !bench->visible) && (s.benchSlot1 || s.benchSlot2))
    return "the bench is closed but holds " + list({text(s.benchSlot1), text(s.benchSlot2)});
  if (auto w = checkNumbers(s, staminaAboveCap); !w.empty()) return w;
  if (auto w = checkMirrors(g); !w.empty()) return w;
  if (mainExists(g) && !s.characterName.empty())
    if (auto w = checkDisplay(g); !w.empty()) return w;
  if (!g.exited()) {
    bool any = false;
    // If no existing screen accepts input, the soak player can never act again.
    for (const auto& n : g.existingScreens()) any = any || g.acceptsInput(n);
    if (!any) return "no window takes input: the player is stuck";
  }
  return {};
}

// Compares the fields in a fixed order and reports the first difference, with the slot's value
// before the state's. Bench slots are not part of the comparison.
std::string compareRecord(const SaveRecord& r, const GameState& s) {
  const auto differ = [](const char* f, const std::string& a, const std::string& b) {
    return std::string(f) + ": slot has " + quoted(a) + ", state has " + quoted(b);
  };
  if (r.playerName != s.playerName) return differ("playerName", r.playerName, s.playerName);
  if (r.gender != s.gender) return differ("gender", r.gender, s.gender);
  if (r.sect != s.sect) return differ("sect", r.sect, s.sect);
  if (r.characterName != s.characterName) return differ("characterName", r.characterName, s.characterName);
  if (r.animationCode != s.animationCode) return differ("animationCode", r.animationCode, s.animationCode);
  if (r.money != s.money) return differ("money", num(r.money), num(s.money));
  const std::tuple<const char*, int16_t, int16_t> n16[] = {
      {"popularity", r.popularity, s.popularity}, {"stamina", r.stamina, s.stamina},
      {"vitality", r.vitality, s.vitality},       {"baseCon", r.baseCon, s.baseCon},
      {"baseMag", r.baseMag, s.baseMag},          {"baseStr", r.baseStr, s.baseStr},
      {"baseEnd", r.baseEnd, s.baseEnd},          {"baseAgi", r.baseAgi, s.baseAgi},
      {"freePoints", r.freePoints, s.freePoints}};
  for (const auto& [f, a, b] : n16)
    if (a != b) return differ(f, num(a), num(b));
  for (int j = 1; j <= EQUIPMENT_SLOTS; ++j)
    if (r.equipment.get(j, {}) != s.equipment.get(j, {}))
      return differ(("equipment " + num(j)).c_str(), text(r.equipment.get(j, {})), text(s.equipment.get(j, {})));
  for (int i = 1; i <= INVENTORY_SLOTS; ++i)
    if (r.inventory.get(i, {}) != s.inventory.get(i, {}))
      return differ(("inventory " + num(i)).c_str(), text(r.inventory.get(i, {})), text(s.inventory.get(i, {})));
  return {};
}

// b is the state before the step and g the game after it. A new game or a load returns after its
// own checks. Every other step must explain each change in money, vitality, stamina, popularity,
// points and items by its gesture, and each explained event adds to cov.
std::string checkStep(const GameState& b, const Game& g, const Step& st, Coverage& cov) {
  const GameState& a = g.state();
  if (st.created) {
    ++cov.newGames;
    // A fresh game must reset the numbers, the items, the selection and the animation code,
    // whatever came before.
    if (a.money != 2000 || a.vitality != 200 || a.stamina != 200 || a.freePoints != 890 || a.popularity != 0)
      return "a new game does not start with 2000 money, 200 vitality and stamina, 890 points, 0 popularity";
    if (!itemsOf(a).empty()) return "a new game starts with items " + list(itemsOf(a));
    if (a.selectedSlot != 0 || a.animationCode != "0") return "a new game keeps the old selection or animation";
    return {};
  }
  if (st.loaded) {
    ++cov.loads;
    if (!st.slotRecord) return "a slot that does not read back was loaded";
    if (auto w = compareRecord(*st.slotRecord, a); !w.empty()) return "after a load, " + w;
    return {};
  }
  // Answering yes to loading a slot whose record reads back must have set loaded; reaching this
  // line means the load never happened.
  if (st.leftClicked("loadgame", "load") && st.answeredYes && st.slotRecord)
    return "slot " + num(b.loadSlot) + " holds a good record but did not load";

  // Money.
  const double dm = a.money - b.money;
  if (dm != 0) {
    bool ok = false;
    if (st.clicked("shops", "buygoods")) {
      // A purchase lowers money by exactly the price listed before the step for the selected
      // entry: a price of 300 needs dm = -300.
      ok = -dm == b.shopPrices.get(b.selectedShopItem, -1);
    } else if (st.luckyPushed()) {
      for (double d : {2.0, 52.0, 10.0, 25.0, -2.0, 6.0, 95.0, -10.0, 900.0, -500.0, 600.0, 8.0, 1000.0})
        ok = ok || dm == d;
      // Lucky work may also cut money to the floor of nine tenths of it, so 2005 becomes 1804.
      ok = ok || a.money == std::floor(b.money * 0.9);
    } else if (st.leftClicked("helps", "Image3")) {
      ok = dm == 1000;
    }
    if (!ok) return "money went from " + num(b.money) + " to " + num(a.money);
  }

  // Vitality and stamina.
  // The regeneration timer runs from the main window's creation on.
  const bool regen = st.op == "tick" && st.timer == "rqtime" && mainExists(g);
  const auto regenerated = [&](int v) { return v < CAP ? std::min(v + st.count, static_cast<int>(CAP)) : v; };
  if (regen) {
    if (a.vitality != regenerated(b.vitality) || a.stamina != regenerated(b.stamina))
      return "after " + num(st.count) + " regeneration ticks vitality " + num(b.vitality) + " → " + num(a.vitality) +
             ", stamina " + num(b.stamina) + " → " + num(a.stamina);
  } else {
    if (a.vitality != b.vitality) {
      // Outside regeneration, vitality moves only on lucky work: down 20, or up 100 capped, so
      // 1400 becomes 1465.
      bool ok = st.luckyPushed() &&
                (a.vitality == b.vitality - 20 || a.vitality == capped(b.vitality + 100));
      if (!ok) return "vitality went from " + num(b.vitality) + " to " + num(a.vitality);
    }
    if (a.stamina != b.stamina) {
      bool ok = false;
      // Forging and synthesising cost 20 stamina; lucky work adds 80, 40 or 100 capped; the help
      // bonus adds 1 up to the cap.
      if (st.clicked("hecheng", "makegoods") || st.clicked("hecheng", "hechenggoods")) ok = a.stamina == b.stamina - 20;
      if (st.luckyPushed())
        for (int d : {80, 40, 100}) ok = ok || a.stamina == capped(b.stamina + d);
      if (st.leftClicked("helps", "Image3")) ok = a.stamina > b.stamina && a.stamina <= b.stamina + CAP;
      if (!ok) return "stamina went from " + num(b.stamina) + " to " + num(a.stamina);
    }
  }
  // A lucky run is counted only when it cost the 20 vitality.
  if (st.luckyPushed() && a.vitality == b.vitality - 20) ++cov.luckyRuns;
  if (st.leftClicked("helps", "Image3")) ++cov.bonuses;

  // Popularity, and points that only move between bases and free points.
  if (a.popularity != b.popularity) return "popularity went from " + num(b.popularity) + " to " + num(a.popularity);
  const auto pointSum = [](const GameState& s) {
    return s.baseCon + s.baseMag + s.baseStr + s.baseEnd + s.baseAgi + s.freePoints;
  };
  // Points only move between the bases and the free points, so their total is the same before and
  // after every step.
  if (pointSum(a) != pointSum(b))
    return "bases and free points added up to " + num(pointSum(b)) + ", now " + num(pointSum(a));
  // Any move of the committed points at all, even one that keeps the total, needs the commit
  // click.
  if ((a.baseCon != b.baseCon || a.freePoints != b.freePoints || a.baseMag != b.baseMag || a.baseStr != b.baseStr ||
       a.baseEnd != b.baseEnd || a.baseAgi != b.baseAgi)) {
    if (!st.leftClicked("main", "changpoints")) return "the committed points changed without a commit";
    ++cov.commits;
  }

  // Items: moved freely, but made and lost only by the rules that do so.
  const auto was = itemsOf(b), is = itemsOf(a);
  const auto lost = minus(was, is), gained = minus(is, was);
  if (b.equipment != a.equipment && lost.empty() && gained.empty()) ++cov.wears;
  if (lost.empty() && gained.empty()) return {};
  const std::string change = "items lost " + list(lost) + ", gained " + list(gained);
  const std::string bench1 = text(b.benchSlot1), bench2 = text(b.benchSlot2);
  // The bench items before the step, sorted so they can be compared with the sorted list of lost
  // items.
  const auto bench = [&] {
    std::vector<std::string> v{bench1, bench2};
    std::sort(v.begin(), v.end());
    return v;
  };
  if (st.clicked("shops", "buygoods")) {
    const int n = b.selectedShopItem;
    // A purchase adds exactly one item: the freshly made item of the kind of the entry that was
    // selected before the click.
    if (lost.empty() && gained.size() == 1 && gained[0] == text(BagSlot(makeBoughtItem(shopEntryKind(n))))) {
      ++cov.purchases;
      return {};
    }
  } else if (st.clicked("main", "throw") || st.clicked("shops", "throw") || st.clicked("hecheng", "throw")) {
    // Throwing loses exactly the item in the slot that was selected before the click.
    if (lost.size() == 1 && gained.empty() && lost[0] == text(b.inventory.get(b.selectedSlot, BagSlot()))) {
      ++cov.discards;
      return {};
    }
  } else if (st.clicked("hecheng", "makegoods")) {
    // Forging uses up both bench items in either order and gives one equipment item at level 0.
    if (lost == bench() && gained.size() == 1 && isEquipmentKind(itemKind(gained[0])) && levelOf(gained[0]) == 0) {
      ++cov.forged;
      return {};
    }
  } else if (st.clicked("hecheng", "hechenggoods")) {
    // Synthesising needs two bench items whose texts agree in their first five characters, with
    // bench1 a gem; it loses either both items or bench1 alone.
    if ((lost == bench() || (lost.size() == 1 && lost[0] == bench1)) && bench1.substr(0, 5) == bench2.substr(0, 5) && isGemKind(itemKind(bench1))) {
      const int level = levelOf(bench1);
      // A failure gives one of the two gems back.
      const bool failed = lost.size() == 1 && gained.empty() && level >= 7 && level < 20;
      // Otherwise, two level-20 gems vanish with no result, and any other level gives one gem of
      // the same kind at level + 1. From level 7 it may also stay at the same level, so two
      // level-7 gems give one of level 8 or 7.
      const bool ok = failed ? true
                      : gained.empty() ? level == 20 && lost.size() == 2
                                     : gained.size() == 1 && itemKind(gained[0]) == itemKind(bench1) &&
                                           (levelOf(gained[0]) == level + 1 || (level >= 7 && levelOf(gained[0]) == level));
      if (ok) {
        ++cov.synthesised;
        return {};
      }
    }
  } else if (st.clicked("hecheng", "addstonegoods")) {
    if (lost.size() == 2 && lost == bench() && gained.size() == 1) {
      // Of the two consumed items, the equipment is lost[0] when that is an equipment kind, else
      // lost[1]. Its successor must keep the kind and rise one level.
      const std::string& item = isEquipmentKind(itemKind(lost[0])) ? lost[0] : lost[1];
      if (itemKind(gained[0]) == itemKind(item) && levelOf(gained[0]) == levelOf(item) + 1) {
        ++cov.inlaid;
        return {};
      }
    }
  }
  // Any item change that no rule above explained is reported with what was lost and gained.
  return change;
}

// A missing file gives a Seen with exists false. The mtime joins seconds and nanoseconds, so 5 s
// and 20 ns give 5000000020. The bytes are read only when asked for.
SlotWatch::Seen SlotWatch::look(const std::filesystem::path& p, bool withBytes) {
  Seen s;
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return s;
  s.exists = true;
  s.inode = st.st_ino;
  s.size = static_cast<uint64_t>(st.st_size);
  s.mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (withBytes) {
    std::ifstream in(p, std::ios::binary);
    s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return s;
}

// Takes the full baseline, bytes included, for each slot.
void SlotWatch::snapshot() {
  for (int n = 1; n <= SLOT_COUNT; ++n) seen_[n] = look(slotFilePath(dir_, n), true);
}

// A leftover temporary file always fails. For each slot the cheap metadata is compared first, and
// a slot other than savedSlot whose metadata is unchanged is skipped without reading it. Otherwise
// the bytes decide: a slot may vanish in no case, and its content may change only when it is
// savedSlot.
std::string SlotWatch::check(const GameState& after, int savedSlot) {
  if (!slotTempFiles(dir_).empty()) return "a save's temporary file was left behind";
  for (int n = 1; n <= SLOT_COUNT; ++n) {
    const auto path = slotFilePath(dir_, n);
    Seen now = look(path, false);
    Seen& was = seen_[n];
    if (now.exists == was.exists && now.inode == was.inode && now.size == was.size && now.mtime == was.mtime &&
        n != savedSlot)
      continue;
    now = look(path, true);
    const bool changed = now.exists != was.exists || now.bytes != was.bytes;
    if (was.exists && !now.exists) return "slot " + num(n) + "'s file disappeared";
    if (changed && n != savedSlot) return "slot " + num(n) + "'s file changed without a confirmed save";
    // The baseline moves forward, so the next step is judged against this step's files.
    was = now;
    if (n != savedSlot) continue;
    // The slot just saved must read back, count as a record on the save screen, parse, and match
    // the state after the save.
    const auto line = readSaveLine(dir_, n);
    if (!line) return "slot " + num(n) + " does not read back after a confirmed save";
    if (!isRecordLine(*line, RECORD_BOUND)) return "slot " + num(n) + " holds a line the save screen does not count as a record";
    const auto record = parseSaveLine(*line);
    if (!record) return "slot " + num(n) + " was saved but its line does not parse";
    if (auto w = compareRecord(*record, after); !w.empty()) return "slot " + num(n) + " after a save: " + w;
  }
  return {};
}

}  // namespace zxj::soak
