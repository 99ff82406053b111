#include "screens/SlotScreens.h"

#include "Game.h"
#include "saves/LoadedGame.h"
#include "saves/SaveFile.h"
#include "screens/Colours.h"
#include "screens/MainScreen.h"
#include "screens/Openers.h"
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

int16_t& slotVariable(Game& g, const Screen& s) {
  return s.name() == screenInfo(ScreenId::Save).name ? g.state().saveSlot : g.state().loadSlot;
}

// Picking slot i: the green frame goes round its picture.
void pickSlot(Game& g, Screen& s, int i) {
  const Control* slot = s.find(C::Slot, i);
  if (!slot) return;
  drawFrame(s, *slot);
  slotVariable(g, s) = static_cast<int16_t>(i);
}


void closeSaveScreen(Game& g) { g.hide(ScreenId::Save); }

// Closing the load screen without loading always leads to the start screen.
void closeLoadScreen(Game& g) {
  g.hide(ScreenId::Load);
  g.show(ScreenId::Start, true);
}

void saveGame(Game& g) {
  const int slot = g.state().saveSlot;
  if (slot == 0) return;
  if (!g.ask(ASK_SAVE)) return;
  if (!writeSaveFile(g.dataDir(), slot, g.state())) {
    g.inform(SAVE_FAILED);
    return;
  }
  closeSaveScreen(g);
}

void loadGame(Game& g) {
  const int slot = g.state().loadSlot;
  if (slot == 0) return;
  if (!g.ask(ASK_LOAD)) return;
  // The whole line is checked before anything of the game changes.
  auto line = readSaveLine(g.dataDir(), slot, MissingRetry::Once);
  auto record = line ? parseSaveLine(*line) : std::nullopt;
  if (!record) {
    g.inform(LOAD_FAILED);
    return;
  }
  applyRecord(*record, g.state());
  const auto animation = settleLoadedGame(g.state(), record->characterNumber);
  g.ensure<MainScreen>().showLoadedCharacter(record->characterNumber);
  if (animation) g.setAnimation(*animation);
  g.hide(ScreenId::Load);
  g.show(ScreenId::Main, false);
}

// A left click on a slot picks it, on the action button acts, on the close
// mark or 取消 closes.
void slotEvent(Game& g, Screen& s, ControlId control, int index, const MouseEvent& e, void (*act)(Game&),
               void (*close)(Game&)) {
  if (!isLeftClick(e)) return;
  switch (C(control)) {
    case C::Slot:
      pickSlot(g, s, index);
      break;
    case C::Action:
      act(g);
      break;
    case C::Close:
    case C::Cancel:
      close(g);
      break;
    default:
      break;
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

void SaveScreen::onMouse(Game& g, ControlId control, int index, const MouseEvent& e) {
  // The save screen also closes on a right-button press on its background.
  if (control == SharedControl::Background && isRightPress(e)) closeSaveScreen(g);
  else slotEvent(g, *this, control, index, e, saveGame, closeSaveScreen);
}

void SaveScreen::onCloseBox(Game& g) { closeSaveScreen(g); }

LoadScreen::LoadScreen() : SlotScreen(ID, LOAD_NAMES, "读取") {}

void LoadScreen::onMouse(Game& g, ControlId control, int index, const MouseEvent& e) {
  slotEvent(g, *this, control, index, e, loadGame, closeLoadScreen);
}

void LoadScreen::onCloseBox(Game& g) { closeLoadScreen(g); }

void prepareSlotScreen(Game& g, Screen& s, std::size_t bound) {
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

void openSaveScreen(Game& g) {
  prepareSlotScreen(g, g.ensure(ScreenId::Save), RECORD_BOUND);
  g.show(ScreenId::Save, true);
}

void openLoadFromMain(Game& g) {
  prepareSlotScreen(g, g.ensure(ScreenId::Load), RECORD_BOUND_FROM_MAIN);
  g.hide(ScreenId::Main);
  g.show(ScreenId::Load, true);
}

void openLoadFromStart(Game& g) {
  prepareSlotScreen(g, g.ensure(ScreenId::Load), RECORD_BOUND);
  g.hide(ScreenId::Start);
  g.show(ScreenId::Load, true);
}

}  // namespace zxj
