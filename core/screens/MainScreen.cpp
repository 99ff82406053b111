/*
 * Builds the main window and handles its input. The constructor adds every control at fixed
 * positions in an order that is also the drawing order, ending with the frame lines and the
 * description panel on top. onMouse sends the attribute buttons to onPointButton and the bag and
 * worn slots to the item helpers; other left clicks open screen routes or confirmation questions.
 * onTick serves the regeneration timer and the timers of held point buttons. sync copies the texts
 * from mainTexts and the bag and worn slots from the game state onto the controls.
 */
#include "screens/MainScreen.h"

#include "character/Points.h"
#include "character/Regeneration.h"
#include "items/Inventory.h"
#include "items/ItemCatalogue.h"
#include "screens/BagGrid.h"
#include "screens/Colours.h"
#include "screens/MainTexts.h"

namespace zxj {

namespace {

// Height shared by every label of the window.
constexpr int LABEL_H = 210;

// Confirmation questions for quitting, restarting and loading; each action is given to ask as a
// callback, not run at once.
const std::string QUIT_QUESTION = "真的要退出游戏吗？";
const std::string RESTART_QUESTION = "您确定要重新开始游戏吗？";
const std::string LOAD_QUESTION = "你确认要读取记录吗？没保存的数据将会丢失！";

using C = MainControl;

}  // namespace

MainScreen::MainScreen() : Screen(ID, MAIN_CONTROL_NAMES) {
  // Character: portrait, decoration, animated figure, close mark.
  add(makePicture("playerpic_j", -1, {}, 800, 495, 1935, 1755));
  add(makePicture("Image1", -1, Picture::decoration("main1"), 2880, 480, 345, 2415));
  {
    Control a;
    a.name = "playerpic_d";
    a.kind = ControlKind::Animation;
    a.left = 3360;
    a.top = 480;
    a.width = 2895;
    a.height = 2445;
    // The figure is built field by field; sync sets its text to the animation path.
    add(a);
  }
  add(makePicture("Image2", -1, Picture::close(), 10560, 60, 240, 225));

  add(makeLabel("playermoney", "", 960, 2640, 1470, LABEL_H, {colour::BRIGHT_GOLD}));

  // Worn items: hidden until something is worn.
  const int wornLefts[6] = {1120, 1940, 2750, 3550, 4360, 5170};
  // Worn slots are indexed 1..6, the numbers sync passes to equipment.at(j).
  for (int j = 1; j <= 6; ++j) {
    Control c = makePicture("ongoods", j, {}, wornLefts[j - 1], 3000, 750, 750);
    c.visible = false;
    c.ownDoubleClick = true;  // takes the item off
    c.well = Control::Well::Slot;
    add(c);
  }

  add(makePicture("shop", -1, Picture::button("商店"), 240, 3860, 1080, 330));
  add(makePicture("make", -1, Picture::button("打造"), 1440, 3860, 1080, 330));
  add(makePicture("throw", -1, Picture::button("丢弃"), 2640, 3860, 1080, 330));
  add(makePicture("help", -1, Picture::button("帮助"), 3840, 3855, 1080, 330));

  // The bag: three rows of eight, not evenly spaced.
  addBagGrid(*this, {{510, 1280, 2040, 2800, 3570, 4340, 5100, 5860}, {4290, 5060, 5820}});

  // Name, title, sect and the fixed texts beside them.
  add(makeLabel("Label1", "155", 7800, 480, 1200, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("playerch", "", 7800, 840, 2280, LABEL_H, {colour::BRIGHT_GOLD}));
  add(makeLabel("Label2", "天下第一", 7800, 1200, 2280, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("yx_menpai", "", 7800, 1545, 2280, LABEL_H, {colour::PARCHMENT}));
  add(makePicture("playch", -1, Picture::button("称谓"), 7080, 800, 645, 300));
  add(makeLabel("yx_name", "", 9120, 500, 1260, LABEL_H, {colour::BRIGHT_GOLD}));
  add(makeLabel("yx_rq", "", 10200, 840, 600, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("Label5", "0", 10200, 1200, 600, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("Label6", "0", 10200, 1540, 600, LABEL_H, {colour::PARCHMENT}));

  add(makeLabel("yx_blood", "", 7920, 2000, 1560, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("yx_magic", "", 7920, 2340, 1560, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("Label7", "0/150", 7920, 2685, 1560, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("yx_hl", "", 7920, 3030, 1560, LABEL_H, {colour::PARCHMENT}));
  add(makeLabel("yx_tl", "", 7920, 3370, 1560, LABEL_H, {colour::PARCHMENT}));
  add(makePicture("dagongs", -1, Picture::button("幸运打工"), 9600, 2970, 1080, 345));

  // Statistics and attributes.
  const char* stats[6] = {"yx_mz", "yx_sh", "yx_fy", "yx_sd", "yx_db", "yx_mg"};
  const int statTops[6] = {3840, 4190, 4520, 4880, 5220, 5550};
  // Six statistic labels use all six tops; the five attribute labels reuse the first five, and
  // yx_ql sits on the sixth.
  for (int i = 0; i < 6; ++i) add(makeLabel(stats[i], "", 7800, statTops[i], 420, LABEL_H, {colour::PARCHMENT}));
  for (int i = 0; i < 5; ++i)
    add(makeLabel(std::string(mainControlName(ATTRIBUTE_CONTROLS[static_cast<std::size_t>(i)])), "", 9240, statTops[i], 315, LABEL_H, {std::nullopt}));
  add(makeLabel("yx_ql", "", 9120, 5550, 420, LABEL_H, {colour::PARCHMENT}));

  add(makePicture("Image13", -1, Picture::decoration("main13"), 10080, 4800, 135, 135));
  const int pointTops[5] = {3790, 4160, 4480, 4840, 5170};
  // The + and − buttons are indexed 1..5, the numbers onPointButton stores and passes to the point
  // steps.
  for (int i = 1; i <= 5; ++i) add(makePicture("point1", i, Picture::button("+"), 10000, pointTops[i - 1], 285, 285));
  for (int i = 1; i <= 5; ++i) add(makePicture("point2", i, Picture::button("−"), 10320, pointTops[i - 1], 285, 285));
  add(makePicture("changpoints", -1, Picture::button("确认加点"), 9600, 5500, 1080, 330));

  add(makePicture("restart", -1, Picture::button("重新开始"), 7200, 5860, 750, 600));
  add(makePicture("save1", -1, Picture::button("储存"), 8040, 5860, 750, 600));
  add(makePicture("load1", -1, Picture::button("读取"), 8880, 5860, 750, 600));
  add(makePicture("exit", -1, Picture::button("退出"), 9720, 5860, 750, 600));

  {
    Control credit = makeLabel("sxshow", "铸星记 单机版 · 自制小游戏 仅供娱乐", 6960, 6480, 3780, LABEL_H,
                               {colour::CREDIT_GREY, {}, Align::Center});
    credit.index = CREDIT_LINE;
    add(credit);
  }
  // Below the visible client area: the pet is never seen.
  add(makePicture("playerpet", -1, {}, 120, 6960, 750, 750));

  // Frame around the selected bag slot.
  addFrameLines(*this, colour::RED);

  // The description panel lies on top of everything else.
  addDescriptionPanel(*this);
}

Requests MainScreen::onPointButton(Context& g, bool add, int i, const MouseEvent& e) {
  const PointButton key{add, i};
  // Adding and removing have separate timers, so a held + repeats through addAttrIndex and a held
  // − through removeAttrIndex.
  Timer* t = timer(add ? TimerId::PointAdd : TimerId::PointRemove);
  switch (e.kind) {
    case MouseKind::Press:
      // Every press forgets an earlier refusal; a press while anything is worn is remembered so
      // that its own click stays silent.
      refusedPress_.reset();
      if (anythingWorn(g.state())) {
        refusedPress_ = key;
        return Requests().inform(POINTS_WHILE_WORN);
      }
      (add ? addAttrIndex : removeAttrIndex) = i;
      if (t) t->running = true;
      return {};
    case MouseKind::Release:
      // Release stops the timer whether or not the press was refused; a refused press never
      // started it.
      if (t) t->running = false;
      return {};
    case MouseKind::Click: {
      if (e.button != MouseButton::Left) return {};
      // A refused press already told the player; its click stays silent.
      const bool told = refusedPress_ == key;
      refusedPress_.reset();
      // Example: press and click on + with an item worn: the press informs and records the key,
      // the click finds told true and returns no request, so the message shows once.
      if (anythingWorn(g.state())) return told ? Requests() : Requests().inform(POINTS_WHILE_WORN);
      (add ? addAttrIndex : removeAttrIndex) = i;
      // The click adds one step of its own on top of any steps the timer made while the button was
      // held.
      if (add)
        addPointStep(g.state(), i);
      else
        removePointStep(g.state(), i);
      return {};
    }
    case MouseKind::DblClick:
      return {};
  }
  return {};
}

Requests MainScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  // Point buttons go first, before refusedPress_ is reset, so a refusal survives from its press to
  // its click; any other control clears it.
  if (C(control) == C::AddPoint || C(control) == C::RemovePoint)
    return onPointButton(g, C(control) == C::AddPoint, index, e);
  refusedPress_.reset();

  if (control == SharedControl::Bag) {
    // Only when bagEvent returns true does the slot's item get worn.
    if (!bagEvent(g, *this, PanelVariant::MainInventory, index, e)) return {};
    const ItemMove m = wearItem(g.state(), index);
    // The frame named a slot whose item has just moved.
    if (m.moved) hideFrame(*this);
    return itemMoveShown(m);
  }
  if (control == SharedControl::Worn) {
    switch (e.kind) {
      case MouseKind::Click: break;
      case MouseKind::DblClick:
        // Only a left double click takes an item off; a single click does nothing, a press shows
        // the description panel and a release hides it.
        if (e.button == MouseButton::Left) return itemMoveShown(takeOffItem(g.state(), index));
        break;
      case MouseKind::Press: pressItem(g, *this, PanelVariant::MainEquipment, index, e); break;
      case MouseKind::Release: releaseItem(*this); break;
    }
    return {};
  }

  Requests r;
  // All other controls react only to a left click.
  if (!isLeftClick(e)) return r;
  // open builds a callback for ask that opens the route later, instead of opening it now.
  auto open = [](Route to) { return [to](Context&) { return Requests().open(to); }; };
  switch (C(control)) {
    case C::Shop: return r.open(Route::Shop);
    case C::Bench: return r.open(Route::Bench);
    case C::Discard: discardFramed(g, *this); return r;
    case C::Help: return r.open(Route::Help);
    case C::LuckyWork: return r.open(Route::LuckyWork);
    case C::Titles: return r.open(Route::Titles);
    case C::CommitPoints:
      // commitPoints gives an empty string on success; any other text is shown to the player.
      if (const std::string refusal = commitPoints(g.state()); !refusal.empty()) r.inform(refusal);
      return r;
    case C::Save: return r.open(Route::Save);
    case C::Load: return r.ask(LOAD_QUESTION, open(Route::Load));
    case C::Restart: return r.ask(RESTART_QUESTION, open(Route::Restart));
    case C::Exit:
    // The Exit button and the close mark share the quit question; the window's own close box, in
    // onCloseBox, quits without asking.
    case C::Close: return r.ask(QUIT_QUESTION, [](Context&) { return Requests().quit(); });
    default: return r;
  }
}

Requests MainScreen::onTick(Context& g, TimerId timer) {
  switch (timer) {
    case TimerId::Regeneration:
      regenerationTick(g.state());
      break;
    case TimerId::PointAdd:
      // Each repeat uses the index the press stored in onPointButton.
      addPointStep(g.state(), addAttrIndex);
      break;
    case TimerId::PointRemove:
      removePointStep(g.state(), removeAttrIndex);
      break;
    default:
      break;
  }
  return {};
}

Requests MainScreen::onCloseBox(Context&) { return Requests().quit(); }

// The message first; the figure changes once it is closed.
Requests MainScreen::itemMoveShown(const ItemMove& m) {
  Requests r;
  if (!m.message.empty()) r.inform(m.message);
  if (m.animation) r.animate(*m.animation);
  return r;
}

void MainScreen::showLoadedCharacter(int character) {
  // Only the portrait and the frame change here; sync fills the texts from the state.
  at(C::Portrait).picture = Picture::portrait(character);
  // A bag slot chosen in the game before names nothing in this one.
  hideFrame(*this);
}

void MainScreen::showNewCharacter(int character, int pet) {
  at(C::Pet).picture = Picture::pet(pet);
  showLoadedCharacter(character);
  // A new character also puts the window back to its starting position and size from screenInfo.
  left = screenInfo(ID).left;
  top = screenInfo(ID).top;
  restoreSize();
}

void MainScreen::sync(Context& g) {
  const MainTexts d = mainTexts(g.state());
  caption = d.caption;
  // Each MAIN_TEXT_LABELS entry pairs a control with a member pointer into MainTexts, so a new
  // label needs only one row there.
  for (const auto& l : MAIN_TEXT_LABELS) at(l.control).text = d.*l.text;
  Control& ch = at(C::Title);
  ch.text = d.playerch;
  ch.visible = d.playerchVisible;
  for (int k = 1; k <= 5; ++k) {
    Control& c = at(ATTRIBUTE_CONTROLS[static_cast<std::size_t>(k - 1)]);
    // Attributes are keyed 1..5 in button order; a missing key gives an empty text and no colour.
    c.text = d.attr.get(k, "");
    c.color = d.attrColour.get(k, std::nullopt);
  }
  at(C::Figure).text = g.animationPath();
  showBag(*this, g.state());
  for (int j = 1; j <= EQUIPMENT_SLOTS; ++j) {
    Control& c = at(SharedControl::Worn, j);
    const WornSlot* worn = g.state().equipment.at(j);
    // A worn slot shows only when it exists and is not empty; its picture follows the worn item's
    // kind.
    c.visible = worn && !worn->isEmpty();
    if (c.visible) c.picture = Picture::item(worn->kind());
  }
}

}  // namespace zxj
