#pragma once
// Every colour a screen gives its controls, by name (0xRRGGBB).
#include <cstdint>

namespace zxj::colour {

// The rules' pure red (raised attributes, the maker line) and the panel's colours.
inline constexpr uint32_t RED = 0xFF0000, YELLOW = 0xFFFF00, GREEN = 0x00FF00, LIGHT_BLUE = 0xC0C0FF;
inline constexpr uint32_t WHITE = 0xFFFFFF;
// The main window: labels on its dark field, its golden texts, the credit line.
inline constexpr uint32_t PARCHMENT = 0xF2E8D0, BRIGHT_GOLD = 0xFFD966, CREDIT_GREY = 0xB8A98A;
// The labels of the shop and the crafting bench: a paler gold.
inline constexpr uint32_t PALE_GOLD = 0xF0D890;
// Character creation: the floor line, the race and its shadow, the sect.
inline constexpr uint32_t FLOOR_BROWN = 0x6B4A22, RACE_GOLD = 0xFFD24A, RACE_SHADOW = 0x2A1A08, SECT_RED = 0xB22222;

}  // namespace zxj::colour
