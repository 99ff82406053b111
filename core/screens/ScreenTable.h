#pragma once
// Every screen of the game, named once: its id, the name the views, the
// driver and the art know it by, its window caption, the banner its
// background picture shows, where its window opens and its class. Every
// timer likewise.
#include <array>
#include <memory>
#include <string_view>

namespace zxj {

class Screen;

enum class ScreenId { Start, Come, Main, Titles, Help, Shop, Bench, Lucky, Save, Load };

struct ScreenInfo {
  ScreenId id;
  const char* name;
  const char* caption;
  const char* banner;  // drawn on the background; "" for none
  int left, top;       // the window's place, twips
  int width, height;   // its client area, twips
  std::unique_ptr<Screen> (*make)();
};

extern const std::array<ScreenInfo, 10> SCREENS;

const ScreenInfo& screenInfo(ScreenId id);
// nullptr for a name that is no screen.
const ScreenInfo* screenInfo(std::string_view name);

// The model of a screen, created hidden; nullptr for an unknown name.
std::unique_ptr<Screen> makeScreen(ScreenId id);
std::unique_ptr<Screen> makeScreen(std::string_view name);

enum class TimerId {
  Regeneration,  // rqtime
  PointAdd,      // point_1: + held
  PointRemove,   // point_2: − held
  LuckyLight,    // jisi: the lucky-work light
};

struct TimerInfo {
  TimerId id;
  const char* name;
  ScreenId screen;
  int intervalMs;
  bool running;  // from the screen's creation on
};

inline constexpr std::array<TimerInfo, 4> TIMERS = {{
    {TimerId::Regeneration, "rqtime", ScreenId::Main, 3000, true},
    {TimerId::PointAdd, "point_1", ScreenId::Main, 100, false},
    {TimerId::PointRemove, "point_2", ScreenId::Main, 100, false},
    {TimerId::LuckyLight, "jisi", ScreenId::Lucky, 100, false},
}};

// nullptr for a name that is no timer.
const TimerInfo* timerInfo(std::string_view name);

}  // namespace zxj
