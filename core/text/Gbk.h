#pragma once
// The save files' code page. Texts are UTF-8 inside the game and GBK on disk.
#include <optional>
#include <string>
#include <string_view>

namespace zxj {

// UTF-8 → GBK bytes; nullopt for invalid UTF-8 or a character GBK lacks.
std::optional<std::string> utf8ToGbk(std::string_view utf8);
// GBK bytes → UTF-8; nullopt when some bytes are not GBK.
std::optional<std::string> gbkToUtf8(std::string_view gbk);

}  // namespace zxj
