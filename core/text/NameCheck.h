#pragma once
#include <string>

namespace zxj {

// True when a save file can hold the name and give it back unchanged.
bool nameFitsSaveFile(const std::string& name);

}  // namespace zxj
