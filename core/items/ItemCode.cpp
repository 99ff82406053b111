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

bool isWellFormedItem(std::string_view code) {
  if (code.size() != ITEM_CODE_LENGTH) return false;
  for (char c : code)
    if (c != '-' && (c < '0' || c > '9')) return false;
  if (code[0] == '-' || code[1] == '-') return false;
  int kind = (code[0] - '0') * 10 + (code[1] - '0');
  if (kind < 1 || kind > ITEM_KINDS) return false;
  bool equipment = isEquipmentKind(kind);
  for (int pos = 1; pos <= ITEM_CODE_LENGTH; ++pos) {
    bool separator = (pos >= 19 && pos <= 59 && (pos - 19) % 4 == 0) || pos == 63;
    bool dash = code[static_cast<std::size_t>(pos - 1)] == '-';
    if (dash != (separator && equipment)) return false;
  }
  return true;
}

}  // namespace zxj
