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

std::string makeBoughtItem(int kind) {
  return zeroPad(kind, 2) + (kind >= 51 ? "001" : "000") + repeatText("0", 64);
}

namespace {

// Every plain numeric field of an item with the member it fills.
constexpr ItemField ITEM_FIELDS[] = {KIND,    ELEMENT, LEVEL,      GEM_KIND1, GEM_KIND2, VALUE_A,
                                     VALUE_B, DURABILITY, SKILL,   EFFECT,    STATUS};
constexpr int Item::*ITEM_MEMBERS[] = {&Item::kind,   &Item::element,    &Item::level,  &Item::gemKind1,
                                       &Item::gemKind2, &Item::valueA,   &Item::valueB, &Item::durability,
                                       &Item::skill,  &Item::effect,     &Item::status};

bool isSeparator(int pos) { return (pos >= 19 && pos <= 59 && (pos - 19) % 4 == 0) || pos == 63; }

}  // namespace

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
