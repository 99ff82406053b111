/*
 * Builds the lucky-work screen and runs its light wheel. The constructor lays out one name label
 * and one hidden light per activity from SPOTS, the start/stop picture button and two outcome
 * labels. The state's luckyRunning flag decides what a left click on the button does. Off, it
 * starts a run: it pays through payLuckyWork and starts the LuckyLight timer, whose ticks show one
 * random light at a time. On, it stops the run, draws the final activity and a luck value, and
 * applies their outcome to the game state.
 */
#include "screens/LuckyScreen.h"

#include "luckywork/LuckyWork.h"
#include "screens/Colours.h"

namespace zxj {

namespace {

using C = LuckyControl;
constexpr ControlName NAMES[] = {
    {C::Activity, "activity"}, {C::Light, "light"},     {C::StartStop, "Command1"},
    {C::Outcome1, "Label1"},   {C::Outcome2, "Label2"}, {C::Close, "Image1"},
};

// Lights on a hexagon around Command1, in the order top, upper left, lower
// left, bottom, lower right, upper right; each activity name sits beside
// its light, on the outer side.
struct Spot {
  int lightLeft, lightTop;
  int nameLeft, nameTop;
  Align nameAlign;
};
constexpr int LIGHT_SIZE = 300;
constexpr int NAME_WIDTH = 720, NAME_HEIGHT = 300;
// Names on the left side are right-aligned and sit left of their light (1020 against 1800); those
// on the right are left-aligned and sit right of it, so each text grows away from the wheel.
const Spot SPOTS[LUCKY_ACTIVITIES] = {
    {3150, 500, 3500, 500, Align::Left},    {1800, 1270, 1020, 1270, Align::Right},
    {1800, 2830, 1020, 2830, Align::Right}, {3150, 3600, 3500, 3600, Align::Left},
    {4500, 2830, 4850, 2830, Align::Left},  {4500, 1270, 4850, 1270, Align::Left},
};

}  // namespace

LuckyScreen::LuckyScreen() : Screen(ID, NAMES) {
  // Names and lights are indexed 1..LUCKY_ACTIVITIES, the index find(C::Light, …) uses in onTick
  // and stopRun.
  for (int i = 1; i <= LUCKY_ACTIVITIES; ++i) {
    const Spot& s = SPOTS[i - 1];
    Control name = makeLabel("activity", LUCKY_ACTIVITY_LIST[i - 1].name, s.nameLeft, s.nameTop, NAME_WIDTH,
                             NAME_HEIGHT, {colour::WHITE, {FontFace::Kai, 12, true}, s.nameAlign});
    name.index = i;
    add(name);

    Control light = makeLabel("light", "●", s.lightLeft, s.lightTop, LIGHT_SIZE, LIGHT_SIZE,
                              {LUCKY_ACTIVITY_LIST[i - 1].colour, {FontFace::Song, 14, true}, Align::Center});
    light.index = i;
    light.visible = false;
    add(light);
  }

  add(makePicture("Command1", -1, {}, 2760, 2030, 1080, 345));
  // Must follow the add of Command1, since setCaption looks the control up with at().
  setCaption(LUCKY_START);

  for (const auto& [n, t] : {std::pair{"Label1", 4250}, std::pair{"Label2", 4600}}) {
    add(makeLabel(n, "", 300, t, 6000, 300, {colour::YELLOW, {FontFace::Song, 10.5, false}, Align::Center}));
  }

  add(makePicture("Image1", -1, Picture::close(), 6240, 60, 240, 240));
}

void LuckyScreen::setCaption(const std::string& text) {
  Control& c = at(C::StartStop);
  c.text = text;
  // The caption lives in both the text and the button picture, so both change together.
  c.picture = Picture::button(text);
}

void LuckyScreen::hideLights() {
  for (int i = 1; i <= LUCKY_ACTIVITIES; ++i) at(C::Light, i).visible = false;
}

Requests LuckyScreen::onMouse(Context& g, ControlId control, int, const MouseEvent& e) {
  if (C(control) == C::StartStop && isLeftClick(e)) {
    if (g.state().luckyRunning)
      stopRun(g);
    else
      startRun(g);
  } else if (C(control) == C::Close && isLeftClick(e)) {
    return Requests().close(ID);
  } else if (control == SharedControl::Background && isRightPress(e)) {
    return Requests().close(ID);
  }
  return {};
}

Requests LuckyScreen::onCloseBox(Context&) { return Requests().close(ID); }

Requests LuckyScreen::onTick(Context& g, TimerId t) {
  if (t != TimerId::LuckyLight) return {};
  hideLights();
  // The drawn number is used as a light index; find skips the step when no light has that index.
  if (Control* c = find(C::Light, g.random().draw(LUCKY_ACTIVITIES))) c->visible = true;
  return {};
}

void LuckyScreen::startRun(Context& g) {
  at(C::Outcome1).text.clear();
  at(C::Outcome2).text.clear();
  // When payment fails the outcome line says so and nothing else changes: the timer stays off and
  // luckyRunning stays false, so the next click tries again.
  if (!payLuckyWork(g.state())) {
    at(C::Outcome1).text = LUCKY_NOT_ENOUGH;
    return;
  }
  showStamina(g.state());
  timer(TimerId::LuckyLight)->running = true;
  g.state().luckyRunning = true;
}

void LuckyScreen::stopRun(Context& g) {
  g.state().luckyRunning = false;
  timer(TimerId::LuckyLight)->running = false;
  hideLights();
  const int k = g.random().draw(LUCKY_ACTIVITIES);
  if (Control* c = find(C::Light, k)) c->visible = true;
  const int m = g.random().draw(LUCKY_LUCK);
  // The outcome depends on the stopped light k, the luck draw m and the current money; displays
  // are refreshed only for what applyLuckyOutcome reports as changed.
  const LuckyOutcome o = luckyOutcome(k, m, g.state().money);
  at(C::Outcome1).text = o.line1;
  at(C::Outcome2).text = o.line2;
  const LuckyChange c = applyLuckyOutcome(g.state(), o);
  if (c.money) showMoney(g.state());
  if (c.stamina) showStamina(g.state());
}

// The button reads 停止 while a run is under way, also after the screen was
// closed and opened again with its light stopped.
void LuckyScreen::sync(Context& g) { setCaption(g.state().luckyRunning ? LUCKY_STOP : LUCKY_START); }

// Opened, the light stands still until 开始.
void LuckyScreen::onOpen(Context&, ScreenId, bool) {
  hideLights();
  // Only the timer stops; luckyRunning keeps its value, so a run left going shows the stop caption
  // through sync and the next click goes to stopRun.
  timer(TimerId::LuckyLight)->running = false;
}

}  // namespace zxj
