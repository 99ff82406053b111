/*
 * Builds screen models from one table. Each row pairs a ScreenId with its name, two captions, four
 * numbers and the make<T> factory for that screen's class. Lookup by id indexes the table
 * directly, while lookup by name searches it in order; timers are found by name the same way.
 */
#include "screens/BenchScreen.h"
#include "screens/ComeScreen.h"
#include "screens/HelpScreen.h"
#include "screens/LuckyScreen.h"
#include "screens/MainScreen.h"
#include "screens/ScreenTable.h"
#include "screens/ShopScreen.h"
#include "screens/SlotScreens.h"
#include "screens/StartScreen.h"
#include "screens/TitleScreen.h"

namespace zxj {

namespace {
template <typename T>
std::unique_ptr<Screen> make() {
  return std::make_unique<T>();
}
}  // namespace

// screenInfo indexes this table by the ScreenId's value, so the rows must follow the enum's order.
const std::array<ScreenInfo, 10> SCREENS = {{
    {ScreenId::Start, "start", "铸星记", "", 3780, 2640, 7680, 6030, make<StartScreen>},
    {ScreenId::Come, "come", "建立您的人物", "建立您的人物", 3660, 2400, 7950, 6960, make<ComeScreen>},
    {ScreenId::Main, "main", "铸星记", "", 2160, 2040, 10905, 6765, make<MainScreen>},
    {ScreenId::Titles, "chs", "称谓", "称谓", 5655, 3880, 3975, 3585, make<TitleScreen>},
    {ScreenId::Help, "helps", "帮助", "帮助", 4020, 2640, 7200, 5760, make<HelpScreen>},
    {ScreenId::Shop, "shops", "商店", "商店", 3420, 2760, 8440, 5805, make<ShopScreen>},
    {ScreenId::Bench, "hecheng", "打造合成", "打造", 3420, 2760, 8440, 5805, make<BenchScreen>},
    {ScreenId::Lucky, "dagong", "幸运打工", "幸运打工", 4340, 2970, 6600, 5400, make<LuckyScreen>},
    {ScreenId::Save, "savegame", "储存游戏", "储存游戏", 3420, 2775, 8440, 5805, make<SaveScreen>},
    {ScreenId::Load, "loadgame", "读取游戏", "读取游戏", 3420, 2775, 8440, 5805, make<LoadScreen>},
}};

const ScreenInfo& screenInfo(ScreenId id) { return SCREENS[static_cast<std::size_t>(id)]; }

// Linear search; an unknown name gives nullptr.
const ScreenInfo* screenInfo(std::string_view name) {
  for (const auto& s : SCREENS)
    if (name == s.name) return &s;
  return nullptr;
}

std::unique_ptr<Screen> makeScreen(ScreenId id) { return screenInfo(id).make(); }

std::unique_ptr<Screen> makeScreen(std::string_view name) {
  const ScreenInfo* s = screenInfo(name);
  // An unknown name gives nullptr rather than a screen.
  return s ? s->make() : nullptr;
}

const TimerInfo* timerInfo(std::string_view name) {
  for (const auto& t : TIMERS)
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace zxj
