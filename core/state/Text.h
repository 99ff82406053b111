#pragma once
// Text and number helpers shared by every rule. Texts are UTF-8; positions
// that the rules speak of count characters, never bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zxj {

// Splits a UTF-8 text into its characters (each one a short string).
std::vector<std::string> utf8Chars(std::string_view s);
// Number of characters of a UTF-8 text.
std::size_t charCount(std::string_view s);
// Characters from 1-based position `pos`, `len` of them (clipped at the end).
std::string mid(std::string_view s, std::size_t pos, std::size_t len);
std::string firstChar(std::string_view s);
std::string lastChar(std::string_view s);
// 1-based position of the first occurrence of character `c` in `s`, 0 if absent.
std::size_t charPos(std::string_view s, std::string_view c);
// True when the text is valid UTF-8.
bool isValidUtf8(std::string_view s);

// `s` repeated `n` times; the empty text when n < 1.
std::string repeatText(std::string_view s, int n);
// Removes the space character (only U+0020) at both ends.
std::string trimSpaces(std::string_view s);

// The plain number form: integers without a decimal point, other values
// rounded to 15 significant digits (0.7 * 165 shows as 115.5).
std::string plainNumber(double v);
std::string plainNumber(long long v);
inline std::string plainNumber(int v) { return plainNumber(static_cast<long long>(v)); }
inline std::string plainNumber(int16_t v) { return plainNumber(static_cast<long long>(v)); }

// 活力 and 体力 as the game shows them: "200/1465".
std::string energyText(int16_t v);
// Money as the game shows it: "20000000两" (money counts tens of thousands).
std::string moneyText(double money);

// Decimal digits only, read into a 16-bit value; nullopt when the text is
// empty, holds anything but digits (an optional leading '-' is allowed) or
// does not fit.
std::optional<int16_t> parseInt16(std::string_view s);
// `v` written with leading zeros up to `width` characters (never cut).
std::string zeroPad(long long v, int width);

// The one checked 16-bit sum: nullopt when the result leaves -32768..32767.
std::optional<int16_t> add16(long long a, long long b);
// Adds `delta` to `field` when the result fits; returns false and leaves
// the field untouched otherwise.
bool addTo(int16_t& field, long long delta);

}  // namespace zxj
