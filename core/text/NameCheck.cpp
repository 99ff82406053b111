#include "text/NameCheck.h"

#include "text/Gbk.h"
#include "state/Text.h"

namespace zxj {

bool nameFitsSaveFile(const std::string& name) {
  if (!isValidUtf8(name)) return false;
  for (unsigned char c : name) {
    // "+" separates the fields; the ten symbols stand for masked digits and
    // would come back as digits; a control character would break the line.
    if (c == '+' || c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '!': case ')': case '(': case '*': case '&':
      case '^': case '%': case '$': case '#': case '@':
        return false;
      default:
        break;
    }
  }
  // Every character must go to GBK and come back as itself.
  auto gbk = utf8ToGbk(name);
  if (!gbk) return false;
  auto back = gbkToUtf8(*gbk);
  return back && *back == name;
}

}  // namespace zxj
