/*
 * Builds the crafting bench screen and routes its mouse events to the crafting rules. The
 * constructor lays out the two bench slots, the three crafting buttons with their hints, the
 * message line and the shared bag grid. onMouse sends bag events through bagEvent and every other
 * control to the rules, and setMessage writes back whatever message a rule gives. sync redraws the
 * bag and then the bench slots from the game state. close puts whatever lies on the bench back
 * into the bag before asking for the screen to close.
 */
#include "screens/BenchScreen.h"

#include "crafting/Bench.h"
#include "crafting/Forging.h"
#include "crafting/Inlay.h"
#include "crafting/Synthesis.h"
#include "items/ItemCatalogue.h"
#include "screens/BagGrid.h"
#include "screens/Colours.h"
#include "screens/ItemPanel.h"

namespace zxj {

namespace {

// Bag: three rows of eight.
constexpr int BAG_LEFT = 510, BAG_TOP = 2640, BAG_STEP = 770, SLOT_SIZE = 750;
// Bench slots and the crafting buttons above the bag.
constexpr int BENCH_TOP = 780, BENCH1_LEFT = 960, BENCH2_LEFT = 2520;
constexpr int BUTTON_W = 1080, BUTTON_H = 330, BUTTON_TOP = 840;

using C = BenchControl;
constexpr ControlName NAMES[] = {
    {C::Close, "Image1"},         {C::Slot1, "hcgood1"},      {C::Slot2, "hcgood2"},
    {C::Plus, "Label1"},          {C::Slot1Title, "Label2"},  {C::Slot2Title, "Label3"},
    {C::Forge, "makegoods"},      {C::Synthesise, "hechenggoods"}, {C::Inlay, "addstonegoods"},
    {C::ForgeHint, "Label4"},     {C::SynthesiseHint, "Label5"}, {C::InlayHint, "Label6"},
    {C::Message, "hc_ms"},        {C::BagTitle, "Label7"},    {C::Discard, "throw"},
    {C::Hint, "Label8"},
};

}  // namespace

BenchScreen::BenchScreen() : BagScreen(ID, NAMES) {
  add(makePicture("Image1", -1, Picture::close(), 8040, 120, 270, 270));

  // The two bench slots, hidden while empty (the background shows their wells).
  for (int n = 1; n <= 2; ++n) {
    const int x = n == 1 ? BENCH1_LEFT : BENCH2_LEFT;
    Control slot = makePicture("hcgood" + std::to_string(n), -1, {}, x, BENCH_TOP, SLOT_SIZE, SLOT_SIZE);
    slot.visible = false;
    slot.well = Control::Well::Forge;
    add(slot);
  }
  const LabelStyle centred{colour::PALE_GOLD, {}, Align::Center};
  // The plus sign fills the gap between the two slots: it starts at 960 + 750 = 1710 and is 2520 −
  // 960 − 750 = 810 wide.
  add(makeLabel("Label1", "＋", BENCH1_LEFT + SLOT_SIZE, BENCH_TOP + 210, BENCH2_LEFT - BENCH1_LEFT - SLOT_SIZE, 330,
                {colour::PALE_GOLD, {FontFace::Song, 15, true}, Align::Center}));
  add(makeLabel("Label2", "材料一", BENCH1_LEFT, BENCH_TOP + SLOT_SIZE + 180, SLOT_SIZE, 240, centred));
  add(makeLabel("Label3", "材料二", BENCH2_LEFT, BENCH_TOP + SLOT_SIZE + 180, SLOT_SIZE, 240, centred));

  // Forge, synthesise, inlay, each with what it needs written below.
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {{"makegoods", "打造", "指南＋精铁"},
                            {"hechenggoods", "合成", "两颗同级宝石"},
                            {"addstonegoods", "镶嵌", "装备＋宝石"}};
  for (int i = 0; i < 3; ++i) {
    // Buttons sit 1320 apart, at 4200, 5520 and 6840; each hint is 240 wider than its button and
    // centred under it.
    const int x = 4200 + 1320 * i;
    add(makePicture(buttons[i].name, -1, Picture::button(buttons[i].caption), x, BUTTON_TOP, BUTTON_W, BUTTON_H));
    add(makeLabel("Label" + std::to_string(4 + i), buttons[i].hint, x - 120, BUTTON_TOP + BUTTON_H + 90, BUTTON_W + 240,
                  240, centred));
  }

  add(makeLabel("hc_ms", "", 600, 2040, 7240, 270,
                {colour::YELLOW, {FontFace::Song, 10.5, false}, Align::Center}));

  add(makeLabel("Label7", "行囊", BAG_LEFT, BAG_TOP - 300, 900, 240, {colour::PALE_GOLD, {FontFace::Kai, 10.5, true}}));
  BagLayout bag{};
  // Column i starts at 510 + 770·i and row r at 2640 + 770·r, so the last column starts at 5900,
  // with a 20 gap between 750-wide slots.
  for (int i = 0; i < 8; ++i) bag.columnLefts[static_cast<std::size_t>(i)] = BAG_LEFT + i * BAG_STEP;
  for (int i = 0; i < 3; ++i) bag.rowTops[static_cast<std::size_t>(i)] = BAG_TOP + i * BAG_STEP;
  addBagGrid(*this, bag);
  // The top is 2640 + 2·770 + 750 − 330 = 4600, so the button's bottom, 4930, lines up with the
  // bottom of the third bag row.
  add(makePicture("throw", -1, Picture::button("丢弃"), 7080, BAG_TOP + 2 * BAG_STEP + SLOT_SIZE - BUTTON_H, BUTTON_W, BUTTON_H));
  add(makeLabel("Label8", "双击行囊中的物品放上铸造台，单击铸造台上的物品取回。", BAG_LEFT, 5160, 7400, 240,
                {colour::PALE_GOLD}));

  // Added after the bag pictures, so the selection frame draws over them.
  addFrameLines(*this, colour::YELLOW);
  // Added last so the panel draws over everything else.
  addDescriptionPanel(*this);
}

void BenchScreen::setMessage(const BenchMessage& m) {
  // A message without a value leaves the line's earlier text in place.
  if (m) at(C::Message).text = *m;
}

Requests BenchScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  GameState& s = g.state();
  if (control == SharedControl::Bag) {
    // bagEvent answers true only for a left double-click; the item then goes onto the bench, and
    // the frame is hidden once it has, since the framed slot may then hold something else.
    if (bagEvent(g, *this, PanelVariant::Bench, index, e)) {
      const Placed p = placeOnBench(s, index);
      setMessage(p.message);
      if (p.placed) hideFrame(*this);
    }
    return {};
  }
  // On the background only a right-button press does anything: it closes the screen with
  // everything on the bench returned.
  if (control == SharedControl::Background) return isRightPress(e) ? close(g) : Requests();
  // Every other control reacts only to a left click; presses and releases outside the bag are
  // ignored.
  if (!isLeftClick(e)) return {};
  switch (C(control)) {
    case C::Slot1:
    case C::Slot2:
      setMessage("");
      // Clicking a bench slot sends its item back to the bag.
      returnFromBench(s, C(control) == C::Slot1 ? 1 : 2);
      break;
    case C::Close:
      return close(g);
    case C::Discard:
      discardFramed(g, *this);
      break;
    case C::Forge:
      setMessage(forgeItem(s, g.random()));
      break;
    case C::Synthesise:
      setMessage(synthesiseGems(s, g.random()));
      break;
    case C::Inlay:
      // The exchanged items show on the bench at once, as the rules say.
      if (orderBenchForInlay(s)) sync(g);
      setMessage(inlayOrderedBench(s));
      break;
    default:
      break;
  }
  return {};
}

Requests BenchScreen::close(Context& g) {
  releaseItem(*this);
  // Items go back before the close request, so the bag already holds them when the screen closes.
  returnBenchItems(g.state());
  return Requests().close(ID);
}

void BenchScreen::sync(Context& g) {
  BagScreen::sync(g);
  // Each bench slot shows its item's icon, or nothing while empty.
  const BagSlot* items[] = {&g.state().benchSlot1, &g.state().benchSlot2};
  for (int n = 1; n <= 2; ++n) {
    Control& c = at(n == 1 ? C::Slot1 : C::Slot2);
    const BagSlot& item = *items[n - 1];
    // An empty slot is hidden and keeps its last picture.
    c.visible = item.has_value();
    if (item) c.picture = Picture::item(item->kind);
  }
}

void BenchScreen::onOpen(Context& g, ScreenId, bool) {
  // Each opening starts with the bench cleared, an empty message line, no frame and no description
  // panel.
  clearBench(g.state());
  at(C::Message).text.clear();
  hideFrame(*this);
  releaseItem(*this);
  restoreSize();
}

}  // namespace zxj
