#include "character/Figures.h"

namespace zxj {

Size figureSize(int character) {
  // Logical pixels; figures differ in height as the characters do.
  static const Size SIZES[12] = {{96, 200}, {92, 206}, {100, 214}, {104, 222}, {94, 204}, {88, 192},
                                 {124, 238}, {118, 228}, {92, 210}, {90, 202}, {112, 232}, {106, 226}};
  if (character < 1 || character > 12) return {0, 0};
  const Size& s = SIZES[character - 1];
  return {s.width * 15, s.height * 15};
}

}  // namespace zxj
