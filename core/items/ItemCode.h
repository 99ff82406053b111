#pragma once
// The item codec: the 69-character text a save file carries for an item,
// its fields at fixed positions, and the texts of empty slots.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/Item.h"

namespace zxj {

constexpr int ITEM_CODE_LENGTH = 69;

// Position and width of a numeric field (1-based positions).
struct ItemField {
  int pos;
  int width;
};
constexpr ItemField KIND{1, 2}, ELEMENT{3, 1}, LEVEL{4, 2}, GEM_KIND1{6, 1}, GEM_KIND2{7, 1},
    VALUE_A{8, 4}, VALUE_B{12, 4}, DURABILITY{16, 3}, SKILL{64, 2}, EFFECT{66, 2}, STATUS{68, 2};
// attrBonus[i] (i = 1..5: 体质 力量 耐力 敏捷 魔力), digits after its "-".
constexpr ItemField attrBonusField(int i) { return {20 + 4 * (i - 1), 3}; }
// gemBonus[i] (i = 1..6: 速度 躲避 灵力 命中 伤害 气血).
constexpr ItemField gemBonusField(int i) { return {40 + 4 * (i - 1), 3}; }

// Reads a field as a 16-bit number; 0 when the text is too short or the
// field holds anything but digits (the game's own texts never do).
int16_t readField(std::string_view code, ItemField f);
inline int16_t itemKind(std::string_view code) { return readField(code, KIND); }
// Writes `value` at the field with leading zeros. Refused (false, text
// untouched) when the number needs more digits than the field holds, is
// negative, or the text is too short.
bool writeField(std::string& code, ItemField f, long long value);

// A field of an item by its place in the text; 0 for a place that is no
// field.
int readField(const Item& item, ItemField f);
// Sets a field of an item. Refused (false, item untouched) when the number
// is negative or needs more digits than the field's text holds.
bool writeField(Item& item, ItemField f, long long value);

// A bought book, iron or gem: level 1 for a gem, 0 for the others.
Item makeBoughtItem(int kind);

// True when `code` is a well-formed item text: 69 characters, a kind 1..57,
// digits everywhere but the separators of equipment kinds (positions 19, 23,
// …, 59 and 63), where books, iron and gems carry "0". Every well-formed
// text is the text of exactly one item.
bool isWellFormedItem(std::string_view code);

// The item a well-formed text holds; nullopt for any other text (the empty
// bag slot and the empty worn slot included).
std::optional<Item> decodeItem(std::string_view code);
// The 69-character text of an item; nullopt when the kind is none of the
// catalogue's or a value is negative or does not fit its field.
std::optional<std::string> encodeItem(const Item& item);
// Appends the item's text to `out`; false, and `out` as it was, where
// encodeItem gives nullopt.
bool appendItemText(std::string& out, const Item& item);

// The texts of slots, as the save file and the replay driver's dumps carry
// them: an empty bag or bench slot is "", an empty worn slot 69 "0", a worn
// slot never filled "". nullopt for an item that has no text.
extern const std::string EMPTY_WORN_TEXT;
std::optional<std::string> bagSlotText(const BagSlot& slot);
std::optional<std::string> wornSlotText(const WornSlot& slot);
// The slot a text stands for; nullopt for a text that is neither an item
// nor an empty slot's.
std::optional<BagSlot> bagSlotFromText(std::string_view text);
std::optional<WornSlot> wornSlotFromText(std::string_view text);

}  // namespace zxj
