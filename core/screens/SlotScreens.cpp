#include "screens/SlotScreens.h"

#include "saves/LoadedGame.h"
#include "saves/SaveFile.h"
#include "screens/Colours.h"
#include "screens/MainScreen.h"
#include "state/Catalogues.h"

namespace zxj {

namespace {

const std::string ASK_SAVE = "在这记录或覆盖这条记录，是吗？";
const std::string ASK_LOAD = "您确认要读取这条记录吗？";
const std::string LOAD_FAILED = "该文件不存在！请不要随意更改文件！";
const std::string SAVE_FAILED = "无法储存游戏进度！";

const char* const SLOT_CAPTIONS[SLOT_COUNT] = {"存档一", "存档二", "存档三", "存档四", "存档五", "存档六"};

// Layout in twips: the title bar is part of the background picture.
constexpr int SLOT_W = 1800, SLOT_H = 1350;
constexpr int SLOT_LEFTS[3] = {920, 3320, 5720};
constexpr int SLOT_TOPS[2] = {840, 2760};
constexpr int CAPTION_GAP = 60, CAPTION_H = 270;
constexpr int BUTTON_W = 1200, BUTTON_H = 450, BUTTON_TOP = 4800;
constexpr int ACTION_LEFT = 2760, CANCEL_LEFT = 4480;
constexpr int CLOSE_SIZE = 300, CLOSE_LEFT = 7990, CLOSE_TOP = 120;

using C = SlotControl;
constexpr ControlName SAVE_NAMES[] = {
    {C::Slot, "savenums"}, {C::SlotCaption, "slotname"}, {C::Action, "save"}, {C::Cancel, "Image2"}, {C::Close, "Image1"},
};
constexpr ControlName LOAD_NAMES[] = {
    {C::Slot, "savenums"}, {C::SlotCaption, "slotname"}, {C::Action, "load"}, {C::Cancel, "Image2"}, {C::Close, "Image1"},
};

int16_t& slotVariable(Context& g, const Screen& s) {
  return s.id() == ScreenId::Save ? g.state().saveSlot : g.state().loadSlot;
}

// Picking slot i: the green frame goes round its picture.
void pickSlot(Context& g, Screen& s, int i) {
  const Control* slot = s.find(C::Slot, i);
  if (!slot) return;
  drawFrame(s, *slot);
  slotVariable(g, s) = static_cast<int16_t>(i);
}


Requests closeSaveScreen(Context&) { return Requests().close(ScreenId::Save); }

// Closing the load screen without loading always leads to the start screen.
Requests closeLoadScreen(Context&) { return Requests().open(Route::LoadLeft); }

Requests saveGame(Context& g) {
  if (g.state().saveSlot == 0) return {};
  return Requests().ask(ASK_SAVE, [](Context& g) {
    if (!writeSaveFile(g.dataDir(), g.state().saveSlot, g.state())) return Requests().inform(SAVE_FAILED);
    return closeSaveScreen(g);
  });
}

Requests loadGame(Context& g) {
  if (g.state().loadSlot == 0) return {};
  return Requests().ask(ASK_LOAD, [](Context& g) {
    // The whole line is checked before anything of the game changes.
    auto line = readSaveLine(g.dataDir(), g.state().loadSlot, MissingRetry::Once);
    auto record = line ? parseSaveLine(*line) : std::nullopt;
    if (!record) return Requests().inform(LOAD_FAILED);
    applyRecord(*record, g.state());
    const auto animation = settleLoadedGame(g.state(), record->characterNumber);
    g.screen<MainScreen>().showLoadedCharacter(record->characterNumber);
    Requests r;
    if (animation) r.animate(*animation);
    return r.open(Route::Loaded);
  });
}

// A left click on a slot picks it, on the action button acts, on the close
// mark or 取消 closes.
Requests slotEvent(Context& g, Screen& s, ControlId control, int index, const MouseEvent& e,
                   Requests (*act)(Context&), Requests (*close)(Context&)) {
  if (!isLeftClick(e)) return {};
  switch (C(control)) {
    case C::Slot:
      pickSlot(g, s, index);
      return {};
    case C::Action: return act(g);
    case C::Close:
    case C::Cancel: return close(g);
    default: return {};
  }
}

}  // namespace

SlotScreen::SlotScreen(ScreenId id, std::span<const ControlName> names, const std::string& word) : Screen(id, names) {
  for (int i = 1; i <= SLOT_COUNT; ++i) {
    const int x = SLOT_LEFTS[(i - 1) % 3], y = SLOT_TOPS[(i - 1) / 3];
    add(makePicture("savenums", i, Picture::record(false), x, y, SLOT_W, SLOT_H)).well = Control::Well::Slot;
    Control label;
    label.name = "slotname";
    label.index = i;
    label.text = SLOT_CAPTIONS[i - 1];
    label.left = x;
    label.top = y + SLOT_H + CAPTION_GAP;
    label.width = SLOT_W;
    label.height = CAPTION_H;
    label.font = Font{FontFace::Kai, 12, true};
    label.align = Align::Center;
    add(label);
  }
  add(makePicture(std::string(nameOf(controlId(C::Action))), -1, Picture::button(word), ACTION_LEFT, BUTTON_TOP, BUTTON_W, BUTTON_H));
  add(makePicture("Image2", -1, Picture::button("取消"), CANCEL_LEFT, BUTTON_TOP, BUTTON_W, BUTTON_H));
  add(makePicture("Image1", -1, Picture::close(), CLOSE_LEFT, CLOSE_TOP, CLOSE_SIZE, CLOSE_SIZE));
  // The frame lies on top of the slot pictures.
  addFrameLines(*this, colour::GREEN);
}

SaveScreen::SaveScreen() : SlotScreen(ID, SAVE_NAMES, "储存") {}

Requests SaveScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  // The save screen also closes on a right-button press on its background.
  if (control == SharedControl::Background && isRightPress(e)) return closeSaveScreen(g);
  return slotEvent(g, *this, control, index, e, saveGame, closeSaveScreen);
}

Requests SaveScreen::onCloseBox(Context& g) { return closeSaveScreen(g); }

LoadScreen::LoadScreen() : SlotScreen(ID, LOAD_NAMES, "读取") {}

Requests LoadScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  return slotEvent(g, *this, control, index, e, loadGame, closeLoadScreen);
}

Requests LoadScreen::onCloseBox(Context& g) { return closeLoadScreen(g); }

void prepareSlotScreen(Context& g, Screen& s, std::size_t bound) {
  hideFrame(s);
  s.restoreSize();
  slotVariable(g, s) = 0;
  const auto lines = readSaveLines(g.dataDir());
  for (int i = 1; i <= SLOT_COUNT; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i - 1)];
    const bool record = line && isRecordLine(*line, bound);
    if (Control* c = s.find(C::Slot, i)) c->picture = Picture::record(record);
  }
}

// Opened from the main window, the load screen counts a longer line as a
// record than it does from the start screen.
void SlotScreen::onOpen(Context& g, ScreenId from, bool) {
  const bool fromMain = id() == ScreenId::Load && from == ScreenId::Main;
  prepareSlotScreen(g, *this, fromMain ? RECORD_BOUND_FROM_MAIN : RECORD_BOUND);
}

}  // namespace zxj
