// The item codec: every well-formed text reads into an Item and writes back
// to the same 69 characters; anything else is no item, and an Item whose
// values do not fit the text is refused rather than cut.
#include <gtest/gtest.h>

#include "ItemText.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/GameState.h"
#include "state/Text.h"

namespace zxj {
namespace {

TEST(ItemCodec, WellFormedTextsRoundTrip) {
  const std::string texts[] = {
      // A forged weapon with a gem, bonuses and all three codes.
      "1310276" "0586" "0491" "500" "-012-000-007-000-000" "-000-020-000-000-000-000" "-100900",
      itemText(makeBoughtItem(44)), itemText(makeBoughtItem(50)), itemText(makeBoughtItem(57)),
      itemText(gemItem(3, 9)),
      // Boots at the largest values each field holds.
      "4399999" "9999" "9999" "999" "-999-999-999-999-999" "-999-999-999-999-999-999" "-999999",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const auto item = decodeItem(text);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, itemKind(text));
    EXPECT_EQ(encodeItem(*item), text);
  }
  const auto weapon = decodeItem(texts[0]);
  EXPECT_EQ(weapon->valueA, 586);
  EXPECT_EQ(weapon->attrBonus[0], 12);
  EXPECT_EQ(weapon->gemBonus[1], 20);
  EXPECT_EQ(weapon->skill, 10);
  EXPECT_EQ(weapon->status, 0);
}

TEST(ItemCodec, OnlyItemsDecode) {
  const std::string texts[] = {
      "",                           // an empty bag slot
      EMPTY_WORN_TEXT,              // an empty worn slot: kind 00
      itemText(makeBoughtItem(44)) + "0",     // 70 characters
      itemText(makeBoughtItem(44)).substr(1), // 68
      // A weapon text without its separators.
      "1310276" "0586" "0491" "500" "0012000000700000000" "0000002000000000000000" "0100900",
      // A gem with separators.
      "5300900" "0000" "0000" "000" "-000-000-000-000-000" "-000-000-000-000-000-000" "-000000",
  };
  for (const std::string& text : texts) EXPECT_EQ(decodeItem(text), std::nullopt) << text;
}

TEST(ItemCodec, ValuesThatDoNotFitAreRefused) {
  const struct {
    const char* what;
    Item item;
  } cases[] = {
      {"no kind", {.kind = 0}},
      {"past the catalogue", {.kind = ITEM_KINDS + 1}},
      {"five digits in a four-digit field", {.kind = 1, .valueA = 10000}},
      {"a negative bonus", {.kind = 1, .attrBonus = {0, -1, 0, 0, 0}}},
      {"three digits of codes", {.kind = 1, .status = 100}},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeItem(c.item), std::nullopt) << c.what;
  EXPECT_TRUE(encodeItem({.kind = 1, .valueA = 9999}).has_value());
}

// A slot's text and back: the bag's empty slot is "", the worn empty slot
// 69 "0", and a worn slot never filled "" (it reads back as never filled,
// not as empty).
TEST(ItemCodec, SlotsKeepTheirEmptySpellings) {
  const Item boots = itemOf("4330000" "00840050500-000-000-000-000-000-000-000-000-000-000-000-000000");
  EXPECT_EQ(bagSlotText(BagSlot()), "");
  EXPECT_EQ(bagSlotText(boots), itemText(boots));
  EXPECT_EQ(wornSlotText(WornSlot::empty()), repeatText("0", 69));
  EXPECT_EQ(wornSlotText(WornSlot()), "");
  EXPECT_EQ(wornSlotText(boots), itemText(boots));

  EXPECT_EQ(bagSlotFromText(""), std::optional<BagSlot>(BagSlot()));
  EXPECT_EQ(bagSlotFromText(itemText(boots)), BagSlot(boots));
  EXPECT_EQ(bagSlotFromText(EMPTY_WORN_TEXT), std::nullopt) << "the bag has no 69 \"0\" slot";
  EXPECT_EQ(wornSlotFromText(EMPTY_WORN_TEXT), WornSlot::empty());
  EXPECT_TRUE(wornSlotFromText("")->neverFilled());
  EXPECT_EQ(wornSlotFromText(itemText(boots)), WornSlot(boots));
  for (const std::string& bad : {std::string("x"), std::string("4330000"), "58001" + repeatText("0", 64)}) {
    EXPECT_EQ(bagSlotFromText(bad), std::nullopt) << bad;
    EXPECT_EQ(wornSlotFromText(bad), std::nullopt) << bad;
  }
  // An item whose numbers no text holds has no slot text either.
  EXPECT_EQ(bagSlotText(Item{.kind = 1, .valueA = 10000}), std::nullopt);
  EXPECT_EQ(wornSlotText(Item{.kind = 1, .valueA = 10000}), std::nullopt);
}

}  // namespace
}  // namespace zxj
