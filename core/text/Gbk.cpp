#include "text/Gbk.h"

#include <iconv.h>

#include <cerrno>

namespace zxj {

namespace {

// One whole conversion through iconv; any byte it cannot take fails it.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::string input(in);
  char* src = input.data();
  std::size_t srcLeft = input.size();
  char buf[4096];
  bool ok = true;
  while (ok && srcLeft > 0) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<std::size_t>(dst - buf));
    // E2BIG only means the buffer is full; EILSEQ and EINVAL are bad input.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) ok = false;
  }
  if (ok) {
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) ok = false;
    out.append(buf, static_cast<std::size_t>(dst - buf));
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8) { return convert("GBK", "UTF-8", utf8); }
std::optional<std::string> gbkToUtf8(std::string_view gbk) { return convert("UTF-8", "GBK", gbk); }

}  // namespace zxj
