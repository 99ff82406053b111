// The table of screens and timers: every screen is built by its row, under
// its name and caption, and owns exactly the timers the table gives it.
#include <gtest/gtest.h>

#include <set>

#include "Game.h"

namespace zxj {
namespace {

TEST(ScreenTable, EveryRowBuildsItsScreenWithItsTimers) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < SCREENS.size(); ++i) {
    const ScreenInfo& info = SCREENS[i];
    SCOPED_TRACE(info.name);
    EXPECT_EQ(static_cast<std::size_t>(info.id), i);
    EXPECT_EQ(&screenInfo(info.id), &info);
    EXPECT_EQ(screenInfo(info.name), &info);
    EXPECT_TRUE(names.insert(info.name).second);
    const auto s = makeScreen(info.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), info.name);
    EXPECT_EQ(s->caption, info.caption);
    EXPECT_FALSE(s->visible);
    std::vector<std::string> want, got;
    for (const TimerInfo& t : TIMERS)
      if (t.screen == info.id) want.push_back(t.name);
    for (const Timer& t : s->timers) got.push_back(t.name);
    EXPECT_EQ(got, want);
  }
  EXPECT_EQ(screenInfo("weapons"), nullptr);
  EXPECT_EQ(makeScreen("nosuch"), nullptr);
  EXPECT_EQ(timerInfo("rqtime")->intervalMs, 3000);
  EXPECT_EQ(timerInfo("clock"), nullptr);
}

}  // namespace
}  // namespace zxj
