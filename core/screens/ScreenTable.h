#pragma once
// Every screen of the game, named once: its id, the name the views, the
// driver and the art know it by, its window caption, the banner its
// background picture shows, where its window opens and its class. Every
// timer likewise.
#include <array>
#include <cstddef>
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

// Every way from one screen to another, named once.
enum class Route {
  NewGame,         // start 開始游戲 → creation
  Continue,        // start 讀取進度 → load
  Created,         // creation 确定 → main (creation is discarded)
  CreationCancel,  // creation 取消 → start
  Shop,            // main 商店
  Bench,           // main 打造
  LuckyWork,       // main 幸运打工
  Titles,          // main 称谓
  Help,            // main 帮助
  Save,            // main 储存
  Load,            // main 读取, after its question
  Restart,         // main 重新开始, after its question → start
  Loaded,          // load 读取 → main
  LoadLeft,        // load closed without loading → start
};

// What becomes of the screen a route leaves.
enum class Leaving { Stays, Hidden, Discarded };

struct RouteInfo {
  Route route;
  ScreenId from, to;
  bool modal;  // the screen opened takes all input until it closes
  Leaving leaving;
};

inline constexpr std::array<RouteInfo, 14> ROUTES = {{
    {Route::NewGame, ScreenId::Start, ScreenId::Come, true, Leaving::Hidden},
    {Route::Continue, ScreenId::Start, ScreenId::Load, true, Leaving::Hidden},
    {Route::Created, ScreenId::Come, ScreenId::Main, false, Leaving::Discarded},
    {Route::CreationCancel, ScreenId::Come, ScreenId::Start, true, Leaving::Hidden},
    {Route::Shop, ScreenId::Main, ScreenId::Shop, true, Leaving::Stays},
    {Route::Bench, ScreenId::Main, ScreenId::Bench, true, Leaving::Stays},
    {Route::LuckyWork, ScreenId::Main, ScreenId::Lucky, true, Leaving::Stays},
    {Route::Titles, ScreenId::Main, ScreenId::Titles, true, Leaving::Stays},
    {Route::Help, ScreenId::Main, ScreenId::Help, true, Leaving::Stays},
    {Route::Save, ScreenId::Main, ScreenId::Save, true, Leaving::Stays},
    {Route::Load, ScreenId::Main, ScreenId::Load, true, Leaving::Hidden},
    {Route::Restart, ScreenId::Main, ScreenId::Start, false, Leaving::Hidden},
    {Route::Loaded, ScreenId::Load, ScreenId::Main, false, Leaving::Hidden},
    {Route::LoadLeft, ScreenId::Load, ScreenId::Start, true, Leaving::Hidden},
}};

static_assert([] {
  for (std::size_t i = 0; i < ROUTES.size(); ++i)
    if (static_cast<std::size_t>(ROUTES[i].route) != i) return false;
  return true;
}(), "ROUTES is in the order of Route");

constexpr const RouteInfo& routeInfo(Route r) { return ROUTES[static_cast<std::size_t>(r)]; }

}  // namespace zxj
