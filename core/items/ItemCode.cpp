#include "items/ItemCode.h"

#include "items/ItemCatalogue.h"
#include "state/Text.h"

namespace zxj {

int16_t readField(std::string_view code, ItemField f) {
  if (f.pos < 1 || static_cast<std::size_t>(f.pos - 1 + f.width) > code.size()) return 0;
  auto v = parseInt16(code.substr(static_cast<std::size_t>(f.pos - 1), static_cast<std::size_t>(f.width)));
  if (!v || *v < 0) return 0;
  return *v;
}

bool writeField(std::string& code, ItemField f, long long value) {
  if (value < 0) return false;
  if (static_cast<std::size_t>(f.pos - 1 + f.width) > code.size()) return false;
  std::string digits = zeroPad(value, f.width);
  if (static_cast<int>(digits.size()) != f.width) return false;
  code.replace(static_cast<std::size_t>(f.pos - 1), static_cast<std::size_t>(f.width), digits);
  return true;
}

namespace {

// Every plain numeric field of an item with the member it fills.
constexpr ItemField ITEM_FIELDS[] = {KIND,    ELEMENT, LEVEL,      GEM_KIND1, GEM_KIND2, VALUE_A,
                                     VALUE_B, DURABILITY, SKILL,   EFFECT,    STATUS};
constexpr int Item::*ITEM_MEMBERS[] = {&Item::kind,   &Item::element,    &Item::level,  &Item::gemKind1,
                                       &Item::gemKind2, &Item::valueA,   &Item::valueB, &Item::durability,
                                       &Item::skill,  &Item::effect,     &Item::status};

bool isSeparator(int pos) { return (pos >= 19 && pos <= 59 && (pos - 19) % 4 == 0) || pos == 63; }

// The member a field's place stands for; nullptr for a place that is no field.
template <typename I>
auto memberAt(I& item, ItemField f) -> decltype(&item.kind) {
  for (std::size_t i = 0; i < std::size(ITEM_FIELDS); ++i)
    if (ITEM_FIELDS[i].pos == f.pos && ITEM_FIELDS[i].width == f.width) return &(item.*ITEM_MEMBERS[i]);
  for (int i = 1; i <= 5; ++i)
    if (attrBonusField(i).pos == f.pos && f.width == 3) return &item.attrBonus[static_cast<std::size_t>(i - 1)];
  for (int i = 1; i <= 6; ++i)
    if (gemBonusField(i).pos == f.pos && f.width == 3) return &item.gemBonus[static_cast<std::size_t>(i - 1)];
  return nullptr;
}

// The largest number `width` digits hold.
long long widest(int width) {
  long long m = 1;
  for (int i = 0; i < width; ++i) m *= 10;
  return m - 1;
}

}  // namespace

int readField(const Item& item, ItemField f) {
  const int* m = memberAt(item, f);
  return m ? *m : 0;
}

bool writeField(Item& item, ItemField f, long long value) {
  int* m = memberAt(item, f);
  if (!m || value < 0 || value > widest(f.width)) return false;
  *m = static_cast<int>(value);
  return true;
}

Item makeBoughtItem(int kind) { return Item{.kind = kind, .level = kind >= 51 ? 1 : 0}; }

std::optional<Item> decodeItem(std::string_view code) {
  if (!isWellFormedItem(code)) return std::nullopt;
  Item item;
  for (std::size_t i = 0; i < std::size(ITEM_FIELDS); ++i) item.*ITEM_MEMBERS[i] = readField(code, ITEM_FIELDS[i]);
  for (int i = 1; i <= 5; ++i) item.attrBonus[static_cast<std::size_t>(i - 1)] = readField(code, attrBonusField(i));
  for (int i = 1; i <= 6; ++i) item.gemBonus[static_cast<std::size_t>(i - 1)] = readField(code, gemBonusField(i));
  return item;
}

std::optional<std::string> encodeItem(const Item& item) {
  if (item.kind < 1 || item.kind > ITEM_KINDS) return std::nullopt;
  std::string code(ITEM_CODE_LENGTH, '0');
  if (isEquipmentKind(item.kind))
    for (int pos = 1; pos <= ITEM_CODE_LENGTH; ++pos)
      if (isSeparator(pos)) code[static_cast<std::size_t>(pos - 1)] = '-';
  bool fits = true;
  for (std::size_t i = 0; i < std::size(ITEM_FIELDS); ++i) fits = writeField(code, ITEM_FIELDS[i], item.*ITEM_MEMBERS[i]) && fits;
  for (int i = 1; i <= 5; ++i)
    fits = writeField(code, attrBonusField(i), item.attrBonus[static_cast<std::size_t>(i - 1)]) && fits;
  for (int i = 1; i <= 6; ++i)
    fits = writeField(code, gemBonusField(i), item.gemBonus[static_cast<std::size_t>(i - 1)]) && fits;
  if (!fits) return std::nullopt;
  return code;
}

const std::string EMPTY_WORN_TEXT = repeatText("0", ITEM_CODE_LENGTH);

std::optional<std::string> bagSlotText(const BagSlot& slot) {
  if (!slot) return std::string();
  return encodeItem(*slot);
}

std::optional<std::string> wornSlotText(const WornSlot& slot) {
  if (slot.isEmpty()) return EMPTY_WORN_TEXT;
  if (slot.neverFilled()) return std::string();
  return encodeItem(*slot.item());
}

std::optional<BagSlot> bagSlotFromText(std::string_view text) {
  if (text.empty()) return BagSlot();
  if (auto item = decodeItem(text)) return BagSlot(*item);
  return std::nullopt;
}

std::optional<WornSlot> wornSlotFromText(std::string_view text) {
  if (text.empty()) return WornSlot();
  if (text == EMPTY_WORN_TEXT) return WornSlot::empty();
  if (auto item = decodeItem(text)) return WornSlot(*item);
  return std::nullopt;
}

bool isWellFormedItem(std::string_view code) {
  if (code.size() != ITEM_CODE_LENGTH) return false;
  for (char c : code)
    if (c != '-' && (c < '0' || c > '9')) return false;
  if (code[0] == '-' || code[1] == '-') return false;
  int kind = (code[0] - '0') * 10 + (code[1] - '0');
  if (kind < 1 || kind > ITEM_KINDS) return false;
  bool equipment = isEquipmentKind(kind);
  for (int pos = 1; pos <= ITEM_CODE_LENGTH; ++pos) {
    bool separator = isSeparator(pos);
    bool dash = code[static_cast<std::size_t>(pos - 1)] == '-';
    if (dash != (separator && equipment)) return false;
  }
  return true;
}

}  // namespace zxj
