/*
 * Maps key names to Key values and holds, for each screen, a KeyTable: the control ids that take
 * the focus, plus optional opening, Esc and Enter targets and shortcuts. focusOrder, openingFocus
 * and focusToward all filter a screen's controls through takesFocus and then work only from
 * control positions. The first two group controls into reading lines by their tops. The third
 * scores controls by distance along and across an arrow. The tables are static arrays that the
 * KeyTable spans point into, so the spans stay valid for the whole run.
 */
#include "screens/Keys.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

#include "screens/BenchScreen.h"
#include "screens/ComeScreen.h"
#include "screens/HelpScreen.h"
#include "screens/LuckyScreen.h"
#include "screens/MainControls.h"
#include "screens/ShopScreen.h"
#include "screens/SlotScreens.h"
#include "screens/StartScreen.h"
#include "screens/TitleScreen.h"

namespace zxj {

// Matching is exact and case-sensitive; several names, such as the Tab variants and Return/Enter,
// map to the same key.
std::optional<Key> keyFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> NAMES[] = {
      {"Tab", Key::Tab},         {"Shift+Tab", Key::BackTab}, {"Backtab", Key::BackTab},
      {"Shift+Backtab", Key::BackTab}, {"Left", Key::Left},   {"Right", Key::Right},
      {"Up", Key::Up},           {"Down", Key::Down},         {"Return", Key::Enter},
      {"Enter", Key::Enter},     {"Space", Key::Space},       {"Escape", Key::Escape},
      {"Esc", Key::Escape},
      {"I", Key::Info},          {"F1", Key::Help},           {"Ctrl+S", Key::Save},
      {"Ctrl+L", Key::Load},     {"Ctrl+Q", Key::Quit},
  };
  for (const auto& [n, k] : NAMES)
    if (n == name) return k;
  return std::nullopt;
}

namespace {

// Lets an enum of any screen become a ControlId under one short name in the arrays below.
template <class E>
constexpr ControlId id(E e) {
  return controlId(e);
}
constexpr ControlId BAG = controlId(SharedControl::Bag);
constexpr ControlId WORN = controlId(SharedControl::Worn);

// Order inside these arrays does not matter: takesFocus only checks membership, and focus order
// comes from positions. Membership goes by id alone, so every index of BAG or WORN takes the
// focus.
constexpr ControlId START[] = {id(StartControl::NewGame), id(StartControl::Continue), id(StartControl::Quit)};
constexpr ControlId COME[] = {id(ComeControl::Character), id(ComeControl::Pet),     id(ComeControl::SectOption),
                              id(ComeControl::Name),      id(ComeControl::Confirm), id(ComeControl::Cancel)};
constexpr ControlId MAIN[] = {
    id(MainControl::Close),     id(MainControl::Titles),       id(MainControl::LuckyWork), WORN,
    id(MainControl::Shop),      id(MainControl::Bench),        id(MainControl::Discard),   id(MainControl::Help),
    BAG,                        id(MainControl::AddPoint),     id(MainControl::RemovePoint),
    id(MainControl::CommitPoints), id(MainControl::Restart),   id(MainControl::Save),      id(MainControl::Load),
    id(MainControl::Exit)};
constexpr ControlId TITLES[] = {id(TitleControl::List), id(TitleControl::Hide), id(TitleControl::Close)};
// The bonus spot under the help text stays a secret.
constexpr ControlId HELP[] = {id(HelpControl::Text), id(HelpControl::Close)};
constexpr ControlId SHOP[] = {id(ShopControl::Close), id(ShopControl::Wares), id(ShopControl::Buy),
                              id(ShopControl::Discard), BAG};
constexpr ControlId BENCH[] = {id(BenchControl::Close),  id(BenchControl::Slot1), id(BenchControl::Slot2),
                               id(BenchControl::Forge),  id(BenchControl::Synthesise), id(BenchControl::Inlay),
                               id(BenchControl::Discard), BAG};
constexpr ControlId LUCKY[] = {id(LuckyControl::StartStop), id(LuckyControl::Close)};
// Save and Load share this array.
constexpr ControlId SLOTS[] = {id(SlotControl::Slot), id(SlotControl::Action), id(SlotControl::Cancel),
                               id(SlotControl::Close)};

// Each exactly the click on its button of the main window.
constexpr std::pair<Key, ControlId> MAIN_SHORTCUTS[] = {{Key::Help, id(MainControl::Help)},
                                                        {Key::Save, id(MainControl::Save)},
                                                        {Key::Load, id(MainControl::Load)},
                                                        {Key::Quit, id(MainControl::Exit)}};

// Columns are screen, focusable, opening, escape, confirm, shortcuts; Come is the only row with an
// opening focus or an Enter target, Main the only one with shortcuts.
const std::array<KeyTable, 10> KEY_TABLES = {{
    {ScreenId::Start, START, {}, {}, {}, {}},
    {ScreenId::Come, COME, id(ComeControl::Name), id(ComeControl::Cancel), id(ComeControl::Confirm), {}},
    {ScreenId::Main, MAIN, {}, {}, {}, MAIN_SHORTCUTS},
    {ScreenId::Titles, TITLES, {}, id(TitleControl::Close), {}, {}},
    {ScreenId::Help, HELP, {}, id(HelpControl::Close), {}, {}},
    {ScreenId::Shop, SHOP, {}, id(ShopControl::Close), {}, {}},
    {ScreenId::Bench, BENCH, {}, id(BenchControl::Close), {}, {}},
    {ScreenId::Lucky, LUCKY, {}, id(LuckyControl::Close), {}, {}},
    {ScreenId::Save, SLOTS, {}, id(SlotControl::Close), {}, {}},
    {ScreenId::Load, SLOTS, {}, id(SlotControl::Close), {}, {}},
}};

bool takesFocus(const KeyTable& t, const Control& c) {
  // Line controls never take the focus even when their id is listed, and a hidden control drops
  // out until it is shown again.
  return c.visible && c.kind != ControlKind::Line && std::find(t.focusable.begin(), t.focusable.end(), c.id) != t.focusable.end();
}

int centreX(const Control& c) { return c.left + c.width / 2; }
int centreY(const Control& c) { return c.top + c.height / 2; }

}  // namespace

const KeyTable& keyTable(ScreenId id) {
  for (const KeyTable& t : KEY_TABLES)
    if (t.screen == id) return t;
  // An id with no row falls back to the Start row instead of failing.
  return KEY_TABLES.front();  // every screen has its row
}

std::vector<FocusSpot> focusOrder(const Screen& s, const KeyTable& t) {
  std::vector<const Control*> all;
  for (const Control& c : s.controls)
    if (takesFocus(t, c)) all.push_back(&c);
  // Stable sort: controls with equal tops keep their order in s.controls.
  std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) { return a->top < b->top; });
  // A line begins at its highest control and takes every control whose top
  // lies within that one's upper half; each line reads from the left.
  std::vector<FocusSpot> order;
  for (std::size_t first = 0; first < all.size();) {
    const Control& leader = *all[first];
    std::size_t end = first + 1;
    while (end < all.size() && all[end]->top < leader.top + std::max(1, leader.height / 2)) ++end;
    // Within a line the order is by left, with ties keeping the top-sorted order.
    std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Control* a, const Control* b) { return a->left < b->left; });
    for (std::size_t i = first; i < end; ++i) order.push_back({all[i]->id, all[i]->index});
    first = end;
  }
  return order;
}

std::optional<FocusSpot> openingFocus(const Screen& s, const KeyTable& t) {
  // The opening id counts only if a control with it is visible and takes the focus; otherwise the
  // reading-order rule below applies.
  if (t.opening)
    for (const Control& c : s.controls)
      if (c.id == *t.opening && takesFocus(t, c)) return FocusSpot{c.id, c.index};
  // The front of focusOrder without building it (a screen opens often): the
  // leftmost control of the top line, the higher one of two at one left.
  // Positions are compared before the table is searched.
  const Control* leader = nullptr;
  // Strict < keeps the earliest of several controls at the same top, the one focusOrder's stable
  // sort also puts first.
  for (const Control& c : s.controls)
    if ((!leader || c.top < leader->top) && takesFocus(t, c)) leader = &c;
  if (!leader) return std::nullopt;
  const int lineEnd = leader->top + std::max(1, leader->height / 2);
  // The leader itself has top < lineEnd and takes the focus, so first is never null when it is
  // read below.
  const Control* first = nullptr;
  for (const Control& c : s.controls)
    if (c.top < lineEnd && (!first || c.left < first->left || (c.left == first->left && c.top < first->top)) &&
        takesFocus(t, c))
      first = &c;
  return FocusSpot{first->id, first->index};
}

std::optional<FocusSpot> focusToward(const Screen& s, const KeyTable& t, FocusSpot from, Key arrow) {
  const Control* here = s.find(from.id, from.index);
  if (!here) return std::nullopt;
  std::optional<FocusSpot> best;
  long bestScore = std::numeric_limits<long>::max();
  for (const Control& c : s.controls) {
    // The focused control is skipped; if it cannot be found the function has already returned
    // nullopt.
    if (!takesFocus(t, c) || &c == here) continue;
    // Distance along the arrow counts once, distance across it twice: the
    // next slot of a row wins over a nearer one of another row.
    const long dx = centreX(c) - centreX(*here), dy = centreY(c) - centreY(*here);
    long along = 0, across = 0;
    switch (arrow) {
      case Key::Left: along = -dx, across = dy; break;
      case Key::Right: along = dx, across = dy; break;
      case Key::Up: along = -dy, across = dx; break;
      case Key::Down: along = dy, across = dx; break;
      // Any key other than the four arrows always ends in nullopt.
      default: return std::nullopt;
    }
    // Only what lies that way, within a wide wedge of the arrow.
    if (along <= 0 || std::labs(across) > 2 * along) continue;
    // Example: from centre (1000,1000) with Right, a control at (1800,1000) scores 800 + 0 = 800,
    // one at (1300,1300) scores 300 + 600 = 900, so the farther one in the same row wins.
    const long score = along + 2 * std::labs(across);
    // Strict < keeps the earliest control in s.controls when scores are equal.
    if (score < bestScore) {
      bestScore = score;
      best = FocusSpot{c.id, c.index};
    }
  }
  return best;
}

}  // namespace zxj
