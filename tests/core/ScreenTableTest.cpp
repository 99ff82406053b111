// The table of screens and timers: every screen is built by its row, under
// its name and caption, and owns exactly the timers the table gives it; its
// controls are known by one identity each, named by the screen's table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "Game.h"
#include "GameTables.h"
#include "screens/ShopScreen.h"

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

// Each window is built at its size: the wells, the panel's place and the
// views all measure from it.
TEST(ScreenTable, EveryWindowHasItsSize) {
  ASSERT_EQ(std::size(testing::WINDOW_SIZES), SCREENS.size());
  for (const auto& w : testing::WINDOW_SIZES) {
    SCOPED_TRACE(w.screen);
    const auto s = makeScreen(w.screen);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, w.width);
    EXPECT_EQ(s->height, w.height);
  }
}

// Two names on one identity, or a name the table lacks, would send a click
// to the wrong handler branch or to none.
TEST(ScreenTable, EveryControlHasOneIdentityItsNameGivesBack) {
  for (const ScreenInfo& info : SCREENS) {
    SCOPED_TRACE(info.name);
    const auto s = makeScreen(info.id);
    std::map<ControlId, std::string> names;
    for (const Control& c : s->controls) {
      SCOPED_TRACE(c.key());
      EXPECT_NE(c.id, UNNAMED_CONTROL);
      EXPECT_EQ(s->nameOf(c.id), c.name);
      EXPECT_EQ(s->idOf(c.name), c.id);
      const auto [it, fresh] = names.emplace(c.id, c.name);
      EXPECT_EQ(it->second, c.name);
    }
    EXPECT_EQ(s->idOf("background"), controlId(SharedControl::Background));
  }
}

TEST(ScreenTable, AControlOutsideTheTableIsRefusedWhenBuilt) {
  const auto s = makeScreen(ScreenId::Shop);
  EXPECT_THROW(s->add(makeLabel("Lable1", "", 0, 0, 10, 10)), std::logic_error);
  EXPECT_THROW(s->at(ShopControl::Buy, 3), std::logic_error);
  EXPECT_THROW(s->at("nosuch"), std::logic_error);
  // A bare screen (a view's own test) takes any name.
  Screen bare("bare");
  EXPECT_EQ(bare.add(makeLabel("anything", "", 0, 0, 10, 10)).id, UNNAMED_CONTROL);
  EXPECT_EQ(bare.add(makeLabel("playergoods", "", 0, 0, 10, 10)).id, controlId(SharedControl::Bag));
}

}  // namespace
}  // namespace zxj
