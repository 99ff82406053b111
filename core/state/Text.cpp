/*
 * Walks UTF-8 text one character at a time, taking each character's byte length from its lead
 * byte, and turns numbers into the texts the game shows, with checked 16-bit sums. Every walker
 * except isValidUtf8 goes through seqLen, which counts a stray or continuation byte as a one-byte
 * character so that a walk always moves forward. isValidUtf8 refuses such bytes instead and also
 * checks each continuation byte.
 */
#include "state/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zxj {

namespace {
// The top bits of the lead byte give the length: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
// gives 4.
std::size_t seqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;  // stray byte: counted as one character
}
}  // namespace

std::vector<std::string> utf8Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = seqLen(static_cast<unsigned char>(s[i]));
    // A sequence cut short by the end of the text yields only the bytes that are left, so substr
    // never reads past the end.
    if (i + n > s.size()) n = s.size() - i;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t charCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) i += seqLen(static_cast<unsigned char>(s[i]));
  return count;
}

std::string mid(std::string_view s, std::size_t pos, std::size_t len) {
  // Position 0 lies before the first character and gives the empty text.
  if (pos < 1) return {};
  std::size_t i = 0, ch = 1;
  while (i < s.size() && ch < pos) {
    i += seqLen(static_cast<unsigned char>(s[i]));
    ++ch;
  }
  // The clamp covers a truncated last sequence that pushed i past the end. For example, mid("a铸b",
  // 2, 1) skips one byte, starts at byte 1 and takes the three bytes of 铸.
  std::size_t start = std::min(i, s.size());
  std::size_t taken = 0;
  while (i < s.size() && taken < len) {
    i += seqLen(static_cast<unsigned char>(s[i]));
    ++taken;
  }
  return std::string(s.substr(start, std::min(i, s.size()) - start));
}

std::string firstChar(std::string_view s) { return mid(s, 1, 1); }

std::string lastChar(std::string_view s) {
  auto chars = utf8Chars(s);
  return chars.empty() ? std::string() : chars.back();
}

std::size_t charPos(std::string_view s, std::string_view c) {
  auto chars = utf8Chars(s);
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (chars[i] == c) return i + 1;
  return 0;
}

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    if (c < 0x80) n = 1;
    else if ((c >> 5) == 0x6) n = 2;
    else if ((c >> 4) == 0xE) n = 3;
    else if ((c >> 3) == 0x1E) n = 4;
    else return false;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}

std::string repeatText(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string trimSpaces(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

std::string plainNumber(long long v) { return std::to_string(v); }

std::string plainNumber(double v) {
  // Whole values under 1e15 in magnitude print through long long, so 20.0 gives "20". Infinities,
  // NaN and fractions go through %.15g.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    return std::to_string(static_cast<long long>(v));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  // %.15g may still use an exponent for very large or small values; the
  // game never produces such values, so the text is kept as it is.
  return s;
}

std::string energyText(int16_t v) { return plainNumber(v) + "/1465"; }
std::string moneyText(double money) { return plainNumber(money) + "0000两"; }

std::optional<int16_t> parseInt16(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::size_t i = 0;
  bool neg = false;
  if (s[0] == '-') {
    neg = true;
    i = 1;
    if (s.size() == 1) return std::nullopt;
  }
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
    // Stopping at 40000, which is above 32768, keeps long inputs from overflowing while still
    // letting "-32768" reach the range check below.
    if (v > 40000) return std::nullopt;
  }
  if (neg) v = -v;
  // "32768" reads as 32768 and fails here, while "-32768" becomes -32768 and fits.
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(v);
}

std::string zeroPad(long long v, int width) {
  std::string d = std::to_string(v);
  int missing = width - static_cast<int>(d.size());
  // repeatText returns nothing when missing < 1, so a longer number is never cut: zeroPad(7, 3) is
  // "007" and zeroPad(1234, 3) is "1234".
  return repeatText("0", missing) + d;
}

std::optional<int16_t> add16(long long a, long long b) {
  // Summing in long long cannot overflow for 16-bit operands. 32767 + 1 = 32768 leaves the range
  // and gives nullopt.
  long long r = a + b;
  if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
    return std::nullopt;
  return static_cast<int16_t>(r);
}

bool addTo(int16_t& field, long long delta) {
  auto r = add16(field, delta);
  if (!r) return false;
  field = *r;
  return true;
}

}  // namespace zxj
