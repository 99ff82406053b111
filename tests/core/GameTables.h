#pragma once
// The game's data tables as a player knows them, written down once for the
// tests: every test that needs a row reads it here, and one check per table
// holds the game's own table to it.
#include <array>

#include "layout/Picture.h"

namespace zxj::testing {

// The six weapon kinds each character forges, in the order its animation
// digits 1..6 follow; characters in the creation screen's order.
struct CharacterWeapons {
  const char* character;
  std::array<int, 6> kinds;
};

inline constexpr std::array<CharacterWeapons, 12> CHARACTER_WEAPONS = {{
    {"飞燕女", {22, 24, 23, 28, 30, 29}},
    {"英女侠", {28, 30, 29, 36, 35, 34}},
    {"逍遥生", {16, 18, 17, 5, 4, 6}},
    {"剑侠客", {16, 18, 17, 15, 14, 13}},
    {"狐美人", {33, 31, 32, 36, 35, 34}},
    {"骨精灵", {33, 31, 32, 19, 20, 21}},
    {"巨魔王", {15, 14, 13, 12, 10, 11}},
    {"虎头怪", {7, 8, 9, 12, 10, 11}},
    {"舞天姬", {22, 24, 23, 25, 26, 27}},
    {"玄彩娥", {25, 26, 27, 19, 20, 21}},
    {"神天兵", {7, 8, 9, 1, 2, 3}},
    {"龙太子", {1, 2, 3, 5, 4, 6}},
}};

// Each window's client area in twips.
struct WindowSize {
  const char* screen;
  int width, height;
};

inline constexpr WindowSize WINDOW_SIZES[] = {
    {"start", 7680, 6030},   {"come", 7950, 6960},   {"main", 10905, 6765},    {"chs", 3975, 3585},
    {"helps", 7200, 5760},   {"shops", 8440, 5805},  {"hecheng", 8440, 5805},  {"dagong", 6600, 5400},
    {"savegame", 8440, 5805}, {"loadgame", 8440, 5805},
};

// Where the main window's controls stand, in twips, with the picture each
// shows in a new game of character 1 and pet 1 ({} for none checked).
struct ControlRect {
  const char* name;
  int index, left, top, width, height;
  Picture picture;
};

inline const ControlRect MAIN_RECTS[] = {
      {"playerpic_j", -1, 800, 495, 1935, 1755, Picture::portrait(1)},
      {"Image1", -1, 2880, 480, 345, 2415, Picture::decoration("main1")},
      {"playerpic_d", -1, 3360, 480, 2895, 2445, {}},
      {"Image2", -1, 10560, 60, 240, 225, Picture::close()},
      {"playermoney", -1, 960, 2640, 1470, 210, {}},
      {"ongoods", 6, 5170, 3000, 750, 750, {}},
      {"shop", -1, 240, 3860, 1080, 330, Picture::button("商店")},
      {"make", -1, 1440, 3860, 1080, 330, Picture::button("打造")},
      {"throw", -1, 2640, 3860, 1080, 330, Picture::button("丢弃")},
      {"help", -1, 3840, 3855, 1080, 330, Picture::button("帮助")},
      {"playergoods", 1, 510, 4290, 750, 750, Picture::emptySlot()},
      {"playergoods", 12, 2800, 5060, 750, 750, Picture::emptySlot()},
      {"playergoods", 24, 5860, 5820, 750, 750, Picture::emptySlot()},
      {"playch", -1, 7080, 800, 645, 300, Picture::button("称谓")},
      {"yx_name", -1, 9120, 500, 1260, 210, {}},
      {"dagongs", -1, 9600, 2970, 1080, 345, Picture::button("幸运打工")},
      {"yx_mz", -1, 7800, 3840, 420, 210, {}},
      {"yx_mg", -1, 7800, 5550, 420, 210, {}},
      {"yx_tz", -1, 9240, 3840, 315, 210, {}},
      {"yx_mj", -1, 9240, 5220, 315, 210, {}},
      {"point1", 1, 10000, 3790, 285, 285, Picture::button("+")},
      {"point2", 5, 10320, 5170, 285, 285, Picture::button("−")},
      {"Image13", -1, 10080, 4800, 135, 135, Picture::decoration("main13")},
      {"changpoints", -1, 9600, 5500, 1080, 330, Picture::button("确认加点")},
      {"restart", -1, 7200, 5860, 750, 600, Picture::button("重新开始")},
      {"save1", -1, 8040, 5860, 750, 600, Picture::button("储存")},
      {"load1", -1, 8880, 5860, 750, 600, Picture::button("读取")},
      {"exit", -1, 9720, 5860, 750, 600, Picture::button("退出")},
      {"sxshow", 11, 6960, 6480, 3780, 210, {}},
      {"playerpet", -1, 120, 6960, 750, 750, Picture::pet(1)},
  };

}  // namespace zxj::testing
