// Gem inlay: slot ordering, the five checks, where each gem lands, limits.
#include <set>

#include "CraftingSupport.h"
#include "crafting/Inlay.h"
#include "items/ItemCatalogue.h"

namespace zxj::testing {
namespace {

// inlay puts the gem in bag slot 10 and the item in slot 11, then double-clicks gem first.
// resultAndClear reads bag slot 1 and empties it, so the next result lands in slot 1 again.
class Inlay : public BenchTest {
 protected:
  // Lays the gem first and the item second, as a player may, and inlays.
  void inlay(const std::string& item, const Item& gem) {
    s.inventory.set(10, gem);
    s.inventory.set(11, itemOf(item));
    dblclick(10);
    dblclick(11);
    click("addstonegoods");
  }
  std::string resultAndClear() {
    std::string r = bagText(s.inventory.get(1, BagSlot()));
    s.inventory.set(1, BagSlot());
    return r;
  }
};

// The rule on a bench laid gem first, item second, as a player may.
BenchMessage inlayOnBench(GameState& s, const Item& item, const Item& gem) {
  // Replaces the caller's whole state, with the gem on bench slot 1 and the item on slot 2.
  s = benchState(gem, item);
  return inlayGem(s);
}

// Gem 7 then gem 6 are accepted, and gem 5 is refused as a third kind. Gem 7 is then accepted
// again as one of the two kinds already set. Per the landings table, gem 7 adds 8 (483 → 491 →
// 499) and gem 6 adds 25 (561 → 586).
TEST_F(Inlay, TwoGemKindsThenTheThirdRefusedAndTheFirstAgain) {
  const std::string tail = "500-012-000-007-000-000" + zeroGroups(6) + "-030500";
  inlay("1620000" "05610483" + tail, gemItem(7, 1));
  std::string w = resultAndClear();
  EXPECT_EQ(w, "1620170" "05610491" + tail);
  EXPECT_TRUE(!s.benchSlot1.has_value() && !s.benchSlot2.has_value());
  EXPECT_FALSE(t.control("hecheng", "hcgood1").visible);

  inlay(w, gemItem(6, 2));
  w = resultAndClear();
  EXPECT_EQ(w, "1620276" "05860491" + tail);
  EXPECT_EQ(message(), "该武器装备已经打了:太阳石     ") << "success writes nothing";

  inlay(w, gemItem(5, 3));
  EXPECT_EQ(message(), "武器装备上只能镶嵌两种石头！");
  // The refused bench holds the item on slot 1 and the gem on slot 2, reversed from how they were
  // laid.
  EXPECT_EQ(bagText(s.benchSlot1), w);
  EXPECT_EQ(s.benchSlot2, gemItem(5, 3));
  // Closing the bench returns both to the bag; reopening and clearing the bag starts the next
  // inlay fresh.
  click("Image1");
  g.open(Route::Bench);
  s.inventory.fill(BagSlot());

  inlay(w, gemItem(7, 3));
  w = resultAndClear();
  EXPECT_EQ(w, "1620376" "05860499" + tail);
  // Inlaying costs no stamina.
  EXPECT_EQ(s.stamina, 200);
  EXPECT_EQ(itemsInBag(), 0);
}

TEST_F(Inlay, TheExchangeStaysWhenACheckRefuses) {
  // A level-1 gem fails the level check against this weapon.
  const Item weapon = gear(16, 3, 5, 561, 523, {}, {}, 0, 0, 0, 7, 0);
  lay(gemItem(7, 1), weapon);
  click("addstonegoods");
  EXPECT_EQ(message(), "宝石等级应大于武器或装备的锻炼等级！");
  EXPECT_EQ(s.benchSlot1, weapon);
  EXPECT_EQ(s.benchSlot2, gemItem(7, 1));
  EXPECT_EQ(t.control("hecheng", "hcgood1").picture, Picture::item(16));
  // Picture 57 is 50 plus the gem digit 7; 16 is the weapon's kind.
  EXPECT_EQ(t.control("hecheng", "hcgood2").picture, Picture::item(57));
}

// One accepted pair: the item kind, the gem digit, the field that must grow, and by how much.
struct Landing {
  int kind, digit;
  ItemField field;
  int amount;
};

// Every accepted pair: the level rises by one, gem position 1 takes the
// digit, the one field grows by the gem's bonus and nothing else moves.
TEST(InlayRule, EachAcceptedGemLandsInItsField) {
  const Landing landings[] = {
      {16, 5, gemBonusField(2), 20}, {16, 6, VALUE_A, 25},         {16, 7, VALUE_B, 8},
      {37, 1, VALUE_A, 12},          {38, 2, VALUE_B, 40},         {37, 4, gemBonusField(3), 6},
      {39, 2, VALUE_A, 40},          {39, 3, gemBonusField(1), 8}, {39, 5, gemBonusField(2), 20},
      {40, 1, VALUE_A, 12},          {41, 6, gemBonusField(4), 25}, {41, 7, gemBonusField(5), 8},
      {42, 4, VALUE_A, 6},           {43, 3, gemBonusField(1), 8}, {43, 5, gemBonusField(2), 20},
  };
  for (const auto& l : landings) {
    SCOPED_TRACE(std::to_string(l.kind) + " takes " + std::to_string(l.digit));
    const Item item = gear(l.kind, l.kind == 42 ? 0 : 4, 0, 246, 84, {}, {}, 12, 3, 11);
    const std::string before = itemText(item);
    GameState s;
    inlayOnBench(s, item, gemItem(l.digit, 1));
    const std::string after = bagText(s.inventory.get(1, BagSlot()));
    ASSERT_TRUE(isWellFormedItem(after)) << after;
    EXPECT_EQ(readField(after, LEVEL), 1);
    EXPECT_EQ(readField(after, GEM_KIND1), l.digit);
    EXPECT_EQ(readField(after, l.field), readField(item, l.field) + l.amount);
    std::set<int> changed;
    // Compares the texts character by character at 1-based positions; only positions 5 and 6 and
    // the target field's pos..pos+width-1 may differ.
    for (int p = 1; p <= 69; ++p)
      if (after[p - 1] != before[p - 1]) changed.insert(p);
    for (int p : changed) {
      const bool inField = p >= l.field.pos && p < l.field.pos + l.field.width;
      EXPECT_TRUE(p == 5 || p == 6 || inField) << "position " << p;
    }
    EXPECT_EQ(s.stamina, 200);
  }
}

TEST(InlayRule, GemsASlotKindDoesNotTakeAreRefusedWithItsText) {
  struct KindRule {
    int kind;
    std::set<int> takes;
    const char* refusal;
  };
  const KindRule rules[] = {
      {1, {5, 6, 7}, "武器上只能打太阳石、红玛瑙或神秘石！"},
      {36, {5, 6, 7}, "武器上只能打太阳石、红玛瑙或神秘石！"},
      {38, {1, 2, 4}, "衣服上只能打月亮石、光芒石或舍利子！"},
      {39, {2, 3, 5}, "腰带上只能打黑宝石、光芒石或神秘石！"},
      {40, {1, 6, 7}, "头盔上只能打月亮石、太阳石或红玛瑙！"},
      {42, {4}, "项链上只能打舍利子！"},
      {43, {3, 5}, "靴子上只能打黑宝石或神秘石！"},
  };
  for (const auto& r : rules) {
    for (int d = 1; d <= 7; ++d) {
      SCOPED_TRACE(std::to_string(r.kind) + " with " + std::to_string(d));
      // gemSuits must agree with the takes set for every digit from 1 to 7. Kinds 1 and 36 share
      // the weapon rule of kind 16.
      EXPECT_EQ(gemSuits(r.kind, d), r.takes.count(d) == 1);
      if (r.takes.count(d)) continue;
      const Item item = gear(r.kind, 1, 0, 100, 100);
      GameState s;
      EXPECT_EQ(inlayOnBench(s, item, gemItem(d, 1)), r.refusal);
      EXPECT_EQ(s.benchSlot1, item);  // the exchange stays
      EXPECT_EQ(s.benchSlot2, gemItem(d, 1));
    }
  }
}

TEST_F(Inlay, TheBenchMustHoldOneItemAndOneGem) {
  struct Pair {
    BagSlot one, two;
    const char* message;
  };
  const Item weapon = gear(16, 1, 0, 561, 483);
  const Pair pairs[] = {
      {{}, gemItem(7, 1), "材料不全！"},
      {weapon, {}, "材料不全！"},
      {gemItem(7, 2), gemItem(6, 3), "镶嵌是指在武器或装备上打上宝石！"},
      {weapon, gear(39, 1, 0, 325, 84), "镶嵌是指在武器或装备上打上宝石！"},
      {bookItem(44), gemItem(7, 1), "镶嵌是指在武器或装备上打上宝石！"},
      {gemItem(5, 2), ironItem(), "镶嵌是指在武器或装备上打上宝石！"},
      {gear(16, 1, 1, 561, 491, {}, {}, 0, 0, 0, 7, 0), gemItem(7, 1), "宝石等级应大于武器或装备的锻炼等级！"},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.message);
    lay(p.one, p.two);
    const auto bag = s.inventory;
    click("addstonegoods");
    EXPECT_EQ(message(), p.message);
    EXPECT_EQ(s.inventory, bag);
    // A refusal may swap the two bench slots, so only the pair of texts is compared, in either
    // order.
    EXPECT_EQ(std::multiset<std::string>({bagText(s.benchSlot1), bagText(s.benchSlot2)}),
              std::multiset<std::string>({bagText(p.one), bagText(p.two)}));
  }
}

// Twenty inlays take an item to forging level 20, the most a gem allows;
// the numbers still fit their fields.
TEST_F(Inlay, TwentyInlaysFillTheItemToItsLimit) {
  struct Run {
    std::string item;
    int digit;
    ItemField field;
    int total;
  };
  // Step n lays a level-n gem on an item at level n − 1, since the gem's level must exceed the
  // item's. The belt gains 40 per inlay, so 325 + 20 × 40 = 1125; the boots gain 20 per inlay, so
  // 20 × 20 = 400.
  const Run runs[] = {
      {"3910000" "03250084500" + zeroGroups(11) + "-050907", 2, VALUE_A, 325 + 20 * 40},
      {"4350000" "01230079500" + zeroGroups(11) + "-000001", 5, gemBonusField(2), 400},
  };
  for (const auto& run : runs) {
    std::string item = run.item;
    for (int level = 1; level <= 20; ++level) {
      inlay(item, gemItem(run.digit, level));
      item = resultAndClear();
      ASSERT_TRUE(isWellFormedItem(item)) << item;
    }
    EXPECT_EQ(readField(item, LEVEL), 20);
    EXPECT_EQ(readField(item, run.field), run.total);
    EXPECT_EQ(readField(item, DURABILITY), 500);
    // Everything from the 64th character on is untouched by all twenty inlays.
    EXPECT_EQ(item.substr(63), run.item.substr(63));
    EXPECT_EQ(readField(item, GEM_KIND2), 0);
    // A 21st gem of level 20 is refused because 20 does not exceed the item's level 20.
    inlay(item, gemItem(run.digit, 20));
    EXPECT_EQ(message(), "宝石等级应大于武器或装备的锻炼等级！");
    click("Image1");
    g.open(Route::Bench);
    s.inventory.fill(BagSlot());
  }
}

TEST_F(Inlay, ANumberThatWouldOutgrowItsFieldIsRefused) {
  // Only a damaged record holds such numbers; nothing may be lost.
  const std::string boots = "4350550" "01230079500-000-000-000-000-000-000-990" + zeroGroups(4) + "-000000";
  ASSERT_TRUE(isWellFormedItem(boots));
  // Per the landings table, gem 5 on boots grows gemBonusField(2), and a "-000" group holds three
  // digits. 990 + 20 = 1010 would need four.
  lay(itemOf(boots), gemItem(5, 60));
  const GameState before = s;
  click("addstonegoods");
  EXPECT_EQ(message(), "这件武器装备无法再镶嵌了！");
  EXPECT_EQ(s, before);
  EXPECT_FALSE(inlaidItem(itemOf(boots), 1, 5));
  EXPECT_FALSE(inlaidItem(itemOf(boots), 3, 3));
  // An item whose numbers no text can hold takes no gem.
  EXPECT_FALSE(inlaidItem(Item{.kind = 16, .valueB = 10000}, 1, 7));
}

}  // namespace
}  // namespace zxj::testing
