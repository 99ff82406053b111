#include "character/Animation.h"

#include "Game.h"

namespace zxj {

void chooseAnimation(Game&, const std::string&) {}

std::string animationFile(char letter, int digit) {
  return std::string("datax/rwani/") + letter + std::to_string(digit) + ".lyr";
}

}  // namespace zxj
