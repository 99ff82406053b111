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
      makeBoughtItem(44), makeBoughtItem(50), makeBoughtItem(57),
      gemText(3, 9),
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
      EMPTY_EQUIPMENT,              // an empty worn slot: kind 00
      makeBoughtItem(44) + "0",     // 70 characters
      makeBoughtItem(44).substr(1), // 68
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

}  // namespace
}  // namespace zxj
