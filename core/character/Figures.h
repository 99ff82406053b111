#pragma once
// Sizes of the pictures whose size the rules use (twips).
namespace zxj {

struct Size {
  int width, height;
};

// Full figure of character i (1..12), shown standing on the creation screen.
Size figureSize(int character);

}  // namespace zxj
