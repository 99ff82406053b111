// Catalogues, code lookups, item texts and the number and text helpers.
#include <gtest/gtest.h>

#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"
#include "state/Catalogues.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/Text.h"

using namespace zxj;

// Each row pairs a lookup with a name and the two-digit code it must give. An empty name gives
// "01" for both lookups, and the lone character 龙 gives "12", the same as 龙太子.
TEST(Codes, SectAndCharacterCodes) {
  struct Case { std::string (*fn)(const std::string&); const char* name; const char* code; };
  const Case cases[] = {
      {sectCode, "方寸山", "04"},      {sectCode, "五庄观", "12"},   {sectCode, "大唐官府", "01"},
      {sectCode, "天宫", "10"},        {sectCode, "花果山", "00"},   {sectCode, "", "01"},
      {characterCode, "龙太子", "12"}, {characterCode, "飞燕女", "01"}, {characterCode, "孙悟空", "00"},
      {characterCode, "", "01"},       {characterCode, "龙", "12"},
  };
  // The streamed name labels a failing row, because the same check runs for every case.
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.name), c.code) << c.name;
}

TEST(Codes, FromCodeRoundTripsAndRefusesOutsideTheRange) {
  // Codes 1 to 12 must each give a name whose own code, zero-padded to two digits, is the number
  // again. For example, 7 gives a name that encodes back to "07".
  for (int k = 1; k <= 12; ++k) {
    ASSERT_TRUE(sectFromCode(k));
    EXPECT_EQ(sectCode(*sectFromCode(k)), zeroPad(k, 2));
    ASSERT_TRUE(characterFromCode(k));
    EXPECT_EQ(characterCode(*characterFromCode(k)), zeroPad(k, 2));
  }
  // Zero, anything past 12 and negatives give an empty optional rather than a clamped row.
  for (int k : {0, 13, -1, 99}) {
    EXPECT_FALSE(sectFromCode(k));
    EXPECT_FALSE(characterFromCode(k));
  }
}

TEST(Catalogues, CharactersHaveTheirGenderRaceAndLetter) {
  struct Case { int i; const char *name, *gender, *race; char letter; };
  // Indexes run from 1 to 12, and the animation letter follows the index: 1 is 'a', 4 is 'd' and
  // 12 is 'l'.
  const Case cases[] = {{1, "飞燕女", "g", "人", 'a'}, {4, "剑侠客", "b", "人", 'd'}, {6, "骨精灵", "g", "魔", 'f'},
                        {7, "巨魔王", "b", "魔", 'g'}, {10, "玄彩娥", "g", "仙", 'j'}, {12, "龙太子", "b", "仙", 'l'}};
  for (const auto& c : cases) {
    auto ch = characterByIndex(c.i);
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->name, c.name);
    EXPECT_EQ(ch->gender, c.gender);
    EXPECT_EQ(ch->race, c.race);
    EXPECT_EQ(ch->animationLetter, c.letter);
  }
  // The table is 1-based, so index 0 and index 13 both find nothing.
  EXPECT_FALSE(characterByIndex(0));
  EXPECT_FALSE(characterByIndex(13));
}

TEST(Catalogues, SectOptionsByRaceAndGender) {
  using A = std::array<std::string, 3>;
  // For each race the first two sects are the same for both genders; only the third depends on
  // gender.
  EXPECT_EQ(sectOptions("人", "b"), (A{"大唐官府", "方寸山", "化生寺"}));
  EXPECT_EQ(sectOptions("人", "g"), (A{"大唐官府", "方寸山", "女儿村"}));
  EXPECT_EQ(sectOptions("魔", "g"), (A{"阴曹地府", "魔王寨", "盘丝洞"}));
  EXPECT_EQ(sectOptions("魔", "b"), (A{"阴曹地府", "魔王寨", "狮驼岭"}));
  EXPECT_EQ(sectOptions("仙", "g"), (A{"天宫", "龙宫", "普陀山"}));
  EXPECT_EQ(sectOptions("仙", "b"), (A{"天宫", "龙宫", "五庄观"}));
  // Every sect on offer belongs to the race that offers it.
  for (const char* race : {"人", "魔", "仙"})
    for (const char* gender : {"g", "b"})
      for (const auto& sect : sectOptions(race, gender)) EXPECT_EQ(raceOfSect(sect), race) << sect;
  // An empty sect name is still given a race (魔) rather than an empty text.
  EXPECT_EQ(raceOfSect(""), "魔");
  // A race text the game never writes (a crafted save) offers the immortals' sects.
  EXPECT_EQ(sectOptions("?", "g"), (A{"天宫", "龙宫", "普陀山"}));
}

// The sect table is read by name (the state), by code (the save file) and
// by enum (the rules): all three must name the same row.
TEST(Catalogues, EverySectRowAnswersToItsNameCodeAndKey) {
  // Row i must carry enum id i and save code i+1; row 0 answers to code 1 and to the text "01".
  for (std::size_t i = 0; i < SECT_TABLE.size(); ++i) {
    const SectInfo& row = SECT_TABLE[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<std::size_t>(row.id), i);
    // Comparing addresses checks that sectInfo and sectNamed hand back the table row itself, not
    // an equal row built elsewhere.
    EXPECT_EQ(&sectInfo(row.id), &row);
    EXPECT_EQ(sectNamed(row.name), &row);
    EXPECT_EQ(sectFromCode(static_cast<int>(i) + 1), row.name);
    EXPECT_EQ(sectCode(row.name), zeroPad(static_cast<long long>(i) + 1, 2));
    EXPECT_EQ(raceOfSect(row.name), raceName(row.race));
  }
  // Lookups by name are exact. A prefix of a sect name finds nothing, and raceNamed does not trim
  // a trailing space.
  EXPECT_EQ(sectNamed("大唐"), nullptr);
  EXPECT_EQ(raceNamed("人"), Race::Human);
  EXPECT_EQ(raceNamed("人 "), std::nullopt);
}

TEST(Catalogues, TitlesBuildTheSecondFromTheSect) {
  // Index 1 is the sect name followed by 首席弟子. The other titles asserted here do not depend on the
  // sect.
  auto t = newTitles("龙宫");
  EXPECT_EQ(t[0], "立志成为服站人");
  EXPECT_EQ(t[1], "龙宫首席弟子");
  EXPECT_EQ(t[8], "暗恋阿砚的人");
}

TEST(ItemCatalogue, GroupsSlotsAndNames) {
  struct Case { int kind; ItemGroup group; int slot; const char* name; };
  // Kinds 1 to 36 are weapons in slot 3, and 37 to 43 are worn gear spread over slots 1, 2, 4, 5
  // and 6. Books, iron and gems have slot 0, while kinds 0 and 58 fall outside the catalogue with
  // group None, slot 0 and an empty name.
  const Case cases[] = {{1, ItemGroup::Weapon, 3, "飞龙在天"},  {4, ItemGroup::Weapon, 3, "画龙点晴"},
                        {36, ItemGroup::Weapon, 3, "血之刺藤"}, {37, ItemGroup::Clothes, 4, "神谕披风"},
                        {38, ItemGroup::Clothes, 4, "飞天羽衣"}, {39, ItemGroup::Belt, 5, "幻彩玉带"},
                        {40, ItemGroup::Helmet, 1, "白玉龙冠"}, {41, ItemGroup::Helmet, 1, "凤翅金翎"},
                        {42, ItemGroup::Necklace, 2, "七彩玲珑"}, {43, ItemGroup::Boots, 6, "踏雪无痕"},
                        {44, ItemGroup::Book, 0, "武器指南"},    {50, ItemGroup::Iron, 0, "百炼精铁"},
                        {57, ItemGroup::Gem, 0, "太阳石"},       {0, ItemGroup::None, 0, ""},
                        {58, ItemGroup::None, 0, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(itemGroup(c.kind), c.group) << c.kind;
    EXPECT_EQ(equipmentSlotOf(c.kind), c.slot) << c.kind;
    EXPECT_EQ(itemName(c.kind), c.name) << c.kind;
  }
  // Weapons that share the last character of their names.
  EXPECT_EQ(lastChar(itemName(28)), lastChar(itemName(21)));
  EXPECT_EQ(lastChar(itemName(16)), lastChar(itemName(30)));
  EXPECT_EQ(lastChar(itemName(2)), lastChar(itemName(31)));
}

TEST(ItemCode, FieldsOfASampleWeapon) {
  // kind 13, fire, level 02, gems 7 and 6, 命中 586, 伤害 491, bonuses 体质 12 耐力 7,
  // 躲避 20, skill 10, effect 09, status 00.
  const std::string w = "1310276" "0586" "0491" "500" "-012-000-007-000-000" "-000-020-000-000-000-000" "-100900";
  // The 69 characters are made of 7 leading digits, two 4-digit values, 3 durability digits, five
  // "-ddd" attribute groups, six "-ddd" gem groups and a 7-character code group. That gives
  // 7+4+4+3+20+24+7.
  ASSERT_EQ(w.size(), 69u);
  EXPECT_TRUE(isWellFormedItem(w));
  struct Case { ItemField f; int v; };
  const Case cases[] = {{KIND, 13}, {ELEMENT, 1}, {LEVEL, 2}, {GEM_KIND1, 7}, {GEM_KIND2, 6}, {VALUE_A, 586},
                        {VALUE_B, 491}, {DURABILITY, 500}, {attrBonusField(1), 12}, {attrBonusField(2), 0},
                        {attrBonusField(3), 7}, {gemBonusField(2), 20}, {SKILL, 10}, {EFFECT, 9}, {STATUS, 0}};
  // attrBonusField and gemBonusField are 1-based: attribute field 1 reads 12, field 3 reads 7, and
  // gem field 2 reads 20.
  for (const auto& c : cases) EXPECT_EQ(readField(w, c.f), c.v) << c.f.pos;
}

TEST(ItemCode, WriteKeepsWidthAndRefusesOverflow) {
  std::string w = "1310000" "0561" "0483" "500" "-000-000-000-000-000" "-000-000-000-000-000-000" "-000000";
  ASSERT_TRUE(writeField(w, VALUE_B, 491));
  // VALUE_B starts at offset 11 (7+4) and is written zero-padded back to its full width of 4.
  EXPECT_EQ(w.substr(11, 4), "0491");
  EXPECT_TRUE(writeField(w, gemBonusField(5), 8));
  // Gem groups start at offset 38 and each takes 4 characters with its dash, so the digits of
  // group 5 sit at 38+16+1 = 55.
  EXPECT_EQ(w.substr(55, 3), "008");
  const std::string before = w;
  // A value wider than the field (1000 in three digits) or a negative one is refused, and the text
  // is left untouched by either call.
  EXPECT_FALSE(writeField(w, gemBonusField(5), 1000));
  EXPECT_FALSE(writeField(w, LEVEL, -1));
  EXPECT_EQ(w, before);
  EXPECT_EQ(w.size(), 69u);
  EXPECT_TRUE(isWellFormedItem(w));
}

TEST(ItemCode, BoughtItemsAndWellFormedness) {
  const std::string gem = *encodeItem(makeBoughtItem(55));
  // A bought gem keeps level 1 in its leading digits ("001") while a book has "000". Both are
  // padded with zeros to 69 characters and carry no dashes.
  EXPECT_EQ(gem, "55001" + repeatText("0", 64));
  EXPECT_EQ(encodeItem(makeBoughtItem(44)), "44000" + repeatText("0", 64));
  EXPECT_EQ(readField(makeBoughtItem(55), LEVEL), 1);
  EXPECT_TRUE(isWellFormedItem(*encodeItem(makeBoughtItem(50))));
  // Equipment such as these boots (kind 43) must carry dashes between its groups, while the
  // non-equipment texts below must not.
  const std::string plainBoots = "4330000" "00840050500-000-000-000-000-000-000-000-000-000-000-000-000000";
  EXPECT_TRUE(isWellFormedItem(plainBoots));
  const std::string bad[] = {
      "",
      EMPTY_WORN_TEXT,                                    // kind 00
      "58001" + repeatText("0", 64),                      // kind outside the catalogue
      gem.substr(1),                                      // 68 characters
      gem + "0",                                          // 70 characters
      "55001" + repeatText("0", 63) + "x",                // not a digit
      "4330000" "0084005050" + repeatText("0", 52),       // equipment without separators
      "44000" + repeatText("0", 13) + "-" + repeatText("0", 50),  // a book with a separator
      "44000" + repeatText("0", 13) + "7" + repeatText("0", 50),  // a book with a digit there
  };
  for (const auto& b : bad) EXPECT_FALSE(isWellFormedItem(b)) << b;
  // readField gives 0 for an empty worn text or an empty string instead of failing.
  EXPECT_EQ(readField(EMPTY_WORN_TEXT, KIND), 0);
  EXPECT_EQ(readField("", VALUE_A), 0);
}

TEST(Text, PlainNumberForm) {
  // 0.7*165 is not exactly 115.5 in binary, yet the output is printed as 115.5. Whole values drop
  // any fraction, and 1/3 shows 15 significant digits.
  EXPECT_EQ(plainNumber(0.7 * 165), "115.5");
  EXPECT_EQ(plainNumber(2000.0), "2000");
  EXPECT_EQ(plainNumber(0.0), "0");
  EXPECT_EQ(plainNumber(883.5), "883.5");
  EXPECT_EQ(plainNumber(-12.0), "-12");
  EXPECT_EQ(plainNumber(1.0 / 3.0), "0.333333333333333");
  // The money text appends four zeros to the stored amount and a unit character: 2000 becomes
  // "20000000两" and 0 becomes "00000两".
  EXPECT_EQ(moneyText(2000), "20000000两");
  EXPECT_EQ(moneyText(0), "00000两");
  EXPECT_EQ(energyText(200), "200/1465");
}

TEST(Text, CheckedSixteenBitSums) {
  EXPECT_EQ(add16(32766, 1), std::optional<int16_t>(32767));
  // add16 returns an empty optional when the sum leaves the int16 range in either direction.
  EXPECT_FALSE(add16(32767, 1));
  EXPECT_FALSE(add16(-32768, -1));
  int16_t f = 32000;
  // 32000+1465 = 33465 exceeds 32767, so addTo refuses and leaves f at 32000. Adding -1465
  // succeeds and gives 30535.
  EXPECT_FALSE(addTo(f, 1465));
  EXPECT_EQ(f, 32000);
  EXPECT_TRUE(addTo(f, -1465));
  EXPECT_EQ(f, 30535);
}

TEST(Text, CharacterPositionsAndParsing) {
  // Counts and positions are in characters, not bytes: three CJK characters plus "abc" count as 6.
  EXPECT_EQ(charCount("铸星记abc"), 6u);
  // mid is 1-based and clips at the end: starting at 3 with length 5 gives "c", and starting past
  // the end gives "".
  EXPECT_EQ(mid("大唐官府方寸山", 5, 3), "方寸山");
  EXPECT_EQ(mid("abc", 3, 5), "c");
  EXPECT_EQ(mid("abc", 4, 1), "");
  EXPECT_EQ(lastChar("连理双树"), "树");
  // charPos is 1-based and returns 0 when the character is absent.
  EXPECT_EQ(charPos("飞英逍剑", "剑"), 4u);
  EXPECT_EQ(charPos("飞英逍剑", "龙"), 0u);
  // Only ASCII spaces are trimmed; the three-byte full-width space survives.
  EXPECT_EQ(trimSpaces("  abc  "), "abc");
  EXPECT_EQ(trimSpaces("\xE3\x80\x80"), "\xE3\x80\x80");  // a full-width space is kept
  EXPECT_EQ(repeatText("0", 69).size(), 69u);
  EXPECT_EQ(repeatText("0", 0), "");
  EXPECT_EQ(parseInt16("0005"), std::optional<int16_t>(5));
  // parseInt16 rejects overflow, trailing non-digits and the empty string, and accepts leading
  // zeros.
  EXPECT_FALSE(parseInt16("32768"));
  EXPECT_FALSE(parseInt16("12a"));
  EXPECT_FALSE(parseInt16(""));
  // A lead byte with only one of its two continuation bytes is not valid UTF-8.
  EXPECT_FALSE(isValidUtf8("\xE9\x93"));
  EXPECT_TRUE(isValidUtf8("铸星记"));
}

TEST(GameState, SlotsRefuseIndexesOutsideTheirRange) {
  GameState s;
  // Bag slots are numbered 1 to 24. at() gives nullptr for 0 and 25, and set() refuses 25.
  EXPECT_EQ(s.inventory.at(0), nullptr);
  EXPECT_EQ(s.inventory.at(25), nullptr);
  const Item gem = makeBoughtItem(55);
  EXPECT_FALSE(s.inventory.set(25, gem));
  EXPECT_TRUE(s.inventory.set(24, gem));
  EXPECT_EQ(s.inventory.get(24, BagSlot()), gem);
  // An equipment index out of range returns the fallback passed to get.
  EXPECT_EQ(s.equipment.get(7, WornSlot::empty()), WornSlot::empty());
}

TEST(GameState, AWornSlotNeverFilledCountsAsWorn) {
  GameState s;
  // A fresh state counts as wearing something, because its worn slots are never filled, which is
  // not the same as empty.
  EXPECT_TRUE(anythingWorn(s)) << "before the first game";
  s.equipment.fill(WornSlot::empty());
  EXPECT_FALSE(anythingWorn(s));
  // A single never-filled slot is enough for anythingWorn to report true again.
  s.equipment.set(2, WornSlot());
  EXPECT_TRUE(anythingWorn(s));
  s.equipment.set(2, Item{.kind = 42});
  EXPECT_TRUE(anythingWorn(s));
}

TEST(Random, ScriptedDrawsThenTheSeededGenerator) {
  ScriptedRandom r(7);
  r.push(0.0);
  r.push(0.999);
  // draw(6) maps a draw x to floor(6x)+1: 0.0 gives 1, and 0.999 gives floor(5.994)+1 = 6.
  EXPECT_EQ(r.draw(6), 1);
  EXPECT_EQ(r.draw(6), 6);
  SeededRandom a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    // Once the pushed values are used up, next() keeps returning values in [0,1). Two generators
    // built with the same seed produce identical sequences.
    double x = r.next();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    EXPECT_EQ(a.next(), b.next());
  }
}
