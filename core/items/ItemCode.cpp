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

namespace {

// An equipment text with every field 0: "-" at each separator.
const std::string& equipmentBlank() {
  static const std::string blank = [] {
    std::string b(ITEM_CODE_LENGTH, '0');
    for (int pos = 1; pos <= ITEM_CODE_LENGTH; ++pos)
      if (isSeparator(pos)) b[static_cast<std::size_t>(pos - 1)] = '-';
    return b;
  }();
  return blank;
}

// The digits of a field already known to hold digits only.
int digitsAt(std::string_view code, ItemField f) {
  int v = 0;
  for (int i = 0; i < f.width; ++i) v = v * 10 + (code[static_cast<std::size_t>(f.pos - 1 + i)] - '0');
  return v;
}

// Writes `value` into the field with leading zeros; false when it is
// negative or needs more digits than the field holds.
bool putDigits(char* code, ItemField f, int value) {
  if (value < 0) return false;
  for (int i = f.width - 1; i >= 0; --i) {
    code[f.pos - 1 + i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return value == 0;
}

}  // namespace

std::optional<Item> decodeItem(std::string_view code) {
  if (!isWellFormedItem(code)) return std::nullopt;
  Item item;
  for (std::size_t i = 0; i < std::size(ITEM_FIELDS); ++i) item.*ITEM_MEMBERS[i] = digitsAt(code, ITEM_FIELDS[i]);
  for (int i = 1; i <= 5; ++i) item.attrBonus[static_cast<std::size_t>(i - 1)] = digitsAt(code, attrBonusField(i));
  for (int i = 1; i <= 6; ++i) item.gemBonus[static_cast<std::size_t>(i - 1)] = digitsAt(code, gemBonusField(i));
  return item;
}

bool appendItemText(std::string& out, const Item& item) {
  if (item.kind < 1 || item.kind > ITEM_KINDS) return false;
  // Every field is written over one of two blanks: equipment carries its
  // separators, books, iron and gems carry "0" there.
  const std::size_t start = out.size();
  if (isEquipmentKind(item.kind)) out += equipmentBlank();
  else out.append(ITEM_CODE_LENGTH, '0');
  char* code = out.data() + start;
  bool fits = true;
  for (std::size_t i = 0; i < std::size(ITEM_FIELDS); ++i) fits = putDigits(code, ITEM_FIELDS[i], item.*ITEM_MEMBERS[i]) && fits;
  for (int i = 1; i <= 5; ++i)
    fits = putDigits(code, attrBonusField(i), item.attrBonus[static_cast<std::size_t>(i - 1)]) && fits;
  for (int i = 1; i <= 6; ++i)
    fits = putDigits(code, gemBonusField(i), item.gemBonus[static_cast<std::size_t>(i - 1)]) && fits;
  if (!fits) out.resize(start);
  return fits;
}

std::optional<std::string> encodeItem(const Item& item) {
  std::string code;
  if (!appendItemText(code, item)) return std::nullopt;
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
  if (code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return false;
  const int kind = (code[0] - '0') * 10 + (code[1] - '0');
  if (kind < 1 || kind > ITEM_KINDS) return false;
  // Equipment has "-" at each separator, books, iron and gems "0" (they
  // have no fields there, so any other digit would be lost); digits elsewhere.
  const std::string& blank = equipmentBlank();
  const char separator = isEquipmentKind(kind) ? '-' : '0';
  for (std::size_t i = 0; i < ITEM_CODE_LENGTH; ++i) {
    const char c = code[i];
    if (blank[i] == '-' ? c != separator : (c < '0' || c > '9')) return false;
  }
  return true;
}

}  // namespace zxj
