/*
 * Drives the game through the views as a player would, never calling Game directly for input; a
 * click is Press, Release and Click in that order. everyScreen chains newGame, buy and button
 * presses across each screen, calling afterStep after each step and `at` at named moments. settle
 * spins a Qt event loop so timers fire between inputs.
 */
#include "Walk.h"

#include <QEventLoop>
#include <QTimer>

#include "Game.h"
#include "items/ItemCatalogue.h"
#include "Views.h"

namespace zxj::testing {

Walk::Walk(ui::Views& views, Game& game) : views_(views), game_(game) {
  click = [this](const std::string& screen, const std::string& control, int index) {
    for (MouseKind k : {MouseKind::Press, MouseKind::Release, MouseKind::Click}) mouse(screen, control, index, k);
  };
  type = [this](const std::string& screen, const std::string& control, const std::string& text) {
    views_.type(screen, control, -1, text);
  };
}

void Walk::mouse(const std::string& screen, const std::string& control, int index, MouseKind kind) {
  views_.mouse(screen, control, index, MouseEvent{kind, MouseButton::Left, 0, 0});
}

// After a full click, DblClick and then Release follow, so the control sees two presses' worth of
// events.
void Walk::dblclick(const std::string& screen, const std::string& control, int index) {
  click(screen, control, index);
  mouse(screen, control, index, MouseKind::DblClick);
  mouse(screen, control, index, MouseKind::Release);
}

// Slots are scanned from 1 up with an empty BagSlot as default, so the first slot holding `kind`
// wins; 0 means none and reads as false to callers.
int Walk::bagSlotOf(int kind) const {
  for (int i = 1; i <= INVENTORY_SLOTS; ++i)
    if (const BagSlot item = game_.state().inventory.get(i, BagSlot()); item && item->kind == kind) return i;
  return 0;
}

// A choice of 0 sends no click, leaving the screen's default; the name is always typed.
void Walk::newGame(const NewGame& choices, const std::function<void()>& beforeConfirm) {
  click("start", "Image2", -1);
  if (choices.character > 0) click("come", "rw", choices.character);
  if (choices.pet > 0) click("come", "rw_s", choices.pet);
  if (choices.sect > 0) click("come", "menpaia", choices.sect);
  type("come", "Text1", choices.name);
  if (beforeConfirm) beforeConfirm();
  click("come", "enter", -1);
}

void Walk::buy(std::initializer_list<int> wares) {
  for (int n : wares) {
    click("shops", "shopgoods", n);
    click("shops", "buygoods", -1);
  }
}

void Walk::everyScreen(const WalkHooks& hooks) {
  auto step = [&hooks] {
    if (hooks.afterStep) hooks.afterStep();
  };
  // With no moment given the screen name is used, e.g. at("chs") reports ("chs", "chs").
  auto at = [&hooks](const std::string& screen, const std::string& moment = {}) {
    if (hooks.at) hooks.at(screen, moment.empty() ? screen : moment);
  };
  auto yes = [&hooks] {
    if (hooks.yesToNextQuestion) hooks.yesToNextQuestion();
  };
  // Each input of the walk, one step.
  auto press = [&](const std::string& screen, const std::string& control, int index = -1) {
    click(screen, control, index);
    step();
  };
  at("start");

  // Creation: the fourth character, the third pet, the second sect.
  newGame({}, [&] {
    step();
    at("come");
  });
  step();

  // Shop: books, iron and a few gems.
  press("main", "shop");
  buy({1, 7, 4, 7, 11, 11, 13, 14});
  click("shops", "shopgoods", 8);
  step();
  at("shops");
  press("shops", "Image1");

  // Bench: a weapon book and an iron onto the bench, then forged.
  press("main", "make");
  // Each kind is moved only if it is in the bag, so a missing one is skipped rather than
  // double-clicking slot 0.
  for (int kind : {44, 50})
    if (const int slot = bagSlotOf(kind)) {
      dblclick("hecheng", "playergoods", slot);
      step();
    }
  at("hecheng");
  press("hecheng", "makegoods");
  at("hecheng", "hecheng-forged");
  press("hecheng", "Image1");

  // Main window: a point added, the new weapon worn, then items held for
  // their description panels.
  press("main", "point1", 1);
  press("main", "point1", 3);
  at("main", "main-before");
  press("main", "changpoints");
  // Only the first equipment item found is double-clicked; the break stops further ones being
  // worn.
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const BagSlot item = game_.state().inventory.get(i, BagSlot());
    if (item && isEquipmentKind(item->kind)) {
      dblclick("main", "playergoods", i);
      step();
      break;
    }
  }
  press("main", "playergoods", 4);
  at("main");
  // Without an item of kind 56 the walk holds slot 3 instead.
  const int held = bagSlotOf(56) ? bagSlotOf(56) : 3;
  // The press is left held across step() so the description panel is up at the hook, then released
  // before the next press.
  mouse("main", "playergoods", held, MouseKind::Press);
  step();
  at("main", "main-panel");
  mouse("main", "playergoods", held, MouseKind::Release);
  mouse("main", "ongoods", 3, MouseKind::Press);
  step();
  at("main", "main-worn-panel");
  mouse("main", "ongoods", 3, MouseKind::Release);

  press("main", "playch");
  at("chs");
  press("chs", "Image2");

  press("main", "help");
  at("helps");
  press("helps", "Image2");

  // Lucky work: the light runs a while, then stops.
  press("main", "dagongs");
  at("dagong");
  // A bare click starts the light without a step; 700 ms of event loop lets its timers run before
  // the second press stops it.
  click("dagong", "Command1", -1);
  settle(700);
  press("dagong", "Command1");
  at("dagong", "dagong-run");
  press("dagong", "Image1");

  // A save into slot 2, then a load of it.
  press("main", "save1");
  press("savegame", "savenums", 2);
  at("savegame");
  // Each yes() comes just before the press that asks, so the hook can queue 是 for that question.
  yes();
  press("savegame", "save");
  yes();
  press("main", "load1");
  press("loadgame", "savenums", 2);
  at("loadgame");
  yes();
  press("loadgame", "load");
}

// Blocks the caller for `ms` while a nested loop runs; a single-shot timer quits it.
void Walk::settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace zxj::testing
