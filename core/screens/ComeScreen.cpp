/*
 * Runs character creation: the player picks a character, a pet and a sect option and types a name,
 * and a confirmed choice starts a new game. The choices live in the game state's creation record.
 * The static select functions change that record, and sync copies it onto the screen, marking the
 * chosen pictures, filling the sect texts and sizing the figure to stand on its floor line. Every
 * select function does nothing while the record is absent, so selectDefaults creates it first.
 * confirm checks the name and the choices and hands them to beginNewGame, which fills the main
 * window and the title screen and drops the record.
 */
#include "screens/ComeScreen.h"

#include "character/Animation.h"
#include "character/Creation.h"
#include "character/Figures.h"
#include "character/Titles.h"
#include "screens/Colours.h"
#include "screens/MainScreen.h"
#include "screens/TitleScreen.h"
#include "state/Catalogues.h"

namespace zxj {

namespace {

constexpr FigureStand STAND = ComeScreen::FIGURE_STAND;
// Horizontal centre of the figure's frame; sync centres every figure on it whatever its width.
constexpr int FIGURE_CENTRE = STAND.frameWidth / 2 + STAND.frameLeft;

Control captionLabel(const std::string& name, const std::string& text, int left, int top, int width) {
  // Captions are 300 high, bold Kai 12, and leave the colour unset.
  return makeLabel(name, text, left, top, width, 300, {std::nullopt, {FontFace::Kai, 12, true}});
}

using C = ComeControl;
constexpr ControlName NAMES[] = {
    {C::Portrait, "choosepic"},    {C::CharacterName, "playzxm"}, {C::Figure, "bigrw"},
    {C::Floor, "Line1"},           {C::RaceCaption, "Label1"},    {C::Race, "menpai_js"},
    {C::RaceShadow, "menpai_js2"}, {C::SectCaption, "Label2"},    {C::Sect, "playermenpai"},
    {C::CharactersCaption, "Label3"}, {C::Character, "rw"},       {C::PetsCaption, "Label4"},
    {C::Pet, "rw_s"},              {C::ChosenPet, "choose_pet"},  {C::SectsCaption, "Label5"},
    {C::SectOption, "menpaia"},    {C::NameCaption, "Label6"},    {C::Name, "Text1"},
    {C::Confirm, "enter"},         {C::Cancel, "cancel"},         {C::AnimationFile, "playerct"},
};

}  // namespace

ComeScreen::ComeScreen() : Screen(ID, NAMES) {
  // Left: the chosen character's portrait, name, figure, race and sect.
  add(makeControl("choosepic", -1, ControlKind::Picture, 360, 180, 600, 540)).well = Control::Well::Slot;
  {
    Control c = makeControl("playzxm", -1, ControlKind::Label, 1020, 300, 1395, 360);
    c.font = {FontFace::Kai, 15, true};
    c.align = Align::Center;
    add(c);
  }
  // Zero size here; sync gives it the chosen character's figure, its size and its place.
  add(makeControl("bigrw", -1, ControlKind::Picture, 360, 840, 0, 0));
  {
    // Its end points are set by sync, under the figure's feet.
    Control floor = makeControl("Line1", -1, ControlKind::Line, 0, 0, 0, 0);
    floor.color = colour::FLOOR_BROWN;
    add(floor);
  }
  add(captionLabel("Label1", "种族", 360, 4620, 720));
  {
    Control shadow = makeControl("menpai_js", -1, ControlKind::Label, 1080, 4560, 720, 420);
    shadow.font = {FontFace::Kai, 18, true};
    // The copy is taken before the shadow is renamed and moved, so the front keeps the name
    // menpai_js and the original place, and both share the font.
    Control front = shadow;
    shadow.name = "menpai_js2";
    shadow.left += 30;
    shadow.top += 10;
    shadow.color = colour::RACE_SHADOW;
    front.color = colour::RACE_GOLD;
    add(shadow);  // drawn first, under the race itself
    add(front);
  }
  add(captionLabel("Label2", "门派", 360, 5100, 720));
  {
    Control c = makeControl("playermenpai", -1, ControlKind::Label, 1080, 5100, 1335, 300);
    c.font = {FontFace::Kai, 12, true};
    c.color = colour::SECT_RED;
    add(c);
  }

  // Right: the twelve characters, four to a row, and the four pets.
  add(captionLabel("Label3", "选择人物", 2760, 180, 2400));
  for (int i = 1; i <= CHARACTER_COUNT; ++i) {
    // Four to a row, 1200 apart: character 6 goes to column (6 − 1) mod 4 = 1 and row (6 − 1) ÷ 4
    // = 1, at 3960, 1740.
    Control c = makeControl("rw", i, ControlKind::Picture, 2760 + 1200 * ((i - 1) % 4), 540 + 1200 * ((i - 1) / 4), 1215,
                     1215);
    c.picture = Picture::head(i);
    c.well = Control::Well::Slot;
    add(c);
  }
  add(captionLabel("Label4", "选择宠物", 2760, 4320, 2400));
  for (int j = 1; j <= PET_COUNT; ++j) {
    Control c = makeControl("rw_s", j, ControlKind::Picture, 2760 + 840 * (j - 1), 4680, 750, 750);
    c.picture = Picture::pet(j);
    c.well = Control::Well::Slot;
    add(c);
  }
  add(makeControl("choose_pet", -1, ControlKind::Picture, 6360, 4320, 1215, 1215)).well = Control::Well::Slot;

  // Bottom: sect options, the name box and the two buttons.
  add(captionLabel("Label5", "选择门派", 360, 5790, 1260));
  for (int k = 1; k <= 3; ++k) {
    Control c = makeControl("menpaia", k, ControlKind::Option, 1680 + 1500 * (k - 1), 5760, 1380, 330);
    c.font = {FontFace::Song, 10.5, false};
    add(c);
  }
  add(captionLabel("Label6", "名字", 360, 6330, 1260));
  {
    Control c = makeControl("Text1", -1, ControlKind::TextBox, 1680, 6300, 2400, 330);
    // Names longer than eight characters cannot be typed.
    c.maxLength = 8;
    c.font = {FontFace::Song, 10.5, false};
    add(c);
  }
  add(makePicture("enter", -1, Picture::button("确定"), 5160, 6240, 1080, 390));
  add(makePicture("cancel", -1, Picture::button("取消"), 6480, 6240, 1080, 390));
  // The chosen character's empty-handed animation; kept, not shown.
  {
    Control c = makeControl("playerct", -1, ControlKind::Label, 360, 6720, 3600, 210);
    c.visible = false;
    add(c);
  }
}

void ComeScreen::selectIn(C row, int count, int chosen) {
  for (int i = 1; i <= count; ++i)
    if (Control* c = find(row, i)) c->selected = i == chosen;
}

void ComeScreen::selectDefaults(GameState& s) {
  // The record is created anew first, since each select call does nothing without it.
  s.creation = CreationChoices{};
  selectCharacter(s, 1);
  selectPet(s, 1);
  // selectCharacter has already picked sect option 1; this sets it again.
  selectSect(s, 1);
}

void ComeScreen::selectCharacter(GameState& s, int i) {
  const auto who = characterByIndex(i);
  // An unknown index or a missing record leaves everything unchanged.
  if (!who || !s.creation) return;
  // The gender is taken at once, before any confirmation.
  s.gender = who->gender;
  s.creation->character = i;
  // The sect list depends on race and gender, so the option falls back to the first entry of the
  // new list.
  s.creation->sects = sectOptions(who->race, s.gender);
  selectSect(s, 1);
}

void ComeScreen::selectPet(GameState& s, int j) {
  // Out-of-range indices are ignored and the previous pet stays chosen.
  if (j < 1 || j > PET_COUNT || !s.creation) return;
  s.creation->pet = j;
}

void ComeScreen::selectSect(GameState& s, int k) {
  if (k < 1 || k > 3 || !s.creation) return;
  s.creation->sectOption = k;
}

void ComeScreen::sync(Context& g) {
  // Without a record, as after a new game has begun, nothing is redrawn.
  if (!g.state().creation) return;
  const CreationChoices& c = *g.state().creation;
  selectIn(C::Character, CHARACTER_COUNT, c.character);
  selectIn(C::Pet, PET_COUNT, c.pet);
  selectIn(C::SectOption, 3, c.sectOption);
  for (int k = 1; k <= 3; ++k) at(C::SectOption, k).text = c.sects[static_cast<std::size_t>(k - 1)];
  // No sect text while no option is chosen; option k shows list entry k − 1.
  at(C::Sect).text = c.sectOption ? c.sects[static_cast<std::size_t>(c.sectOption - 1)] : "";
  if (c.pet) at(C::ChosenPet).picture = Picture::pet(c.pet);

  const auto who = characterByIndex(c.character);
  if (!who) return;
  at(C::Portrait).picture = Picture::portrait(c.character);
  at(C::CharacterName).text = who->name;
  const Size size = figureSize(c.character);
  Control& fig = at(C::Figure);
  fig.picture = Picture::figure(c.character);
  fig.width = size.width;
  fig.height = size.height;
  // The figure's bottom sits on the floor line and its middle on the frame's centre: a figure 600
  // wide is placed 300 left of that centre.
  fig.top = STAND.floor - size.height;
  fig.left = FIGURE_CENTRE - size.width / 2;
  Control& floor = at(C::Floor);
  // The floor line spans exactly the figure's width.
  floor.x1 = fig.left;
  floor.x2 = fig.left + fig.width;
  floor.y1 = floor.y2 = STAND.floor;
  at(C::Race).text = who->race;
  at(C::RaceShadow).text = who->race;
  at(C::AnimationFile).text = animationFile(who->animationLetter, 0);
}

Requests ComeScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  // Only left clicks count; other mouse events on this screen do nothing.
  if (!isLeftClick(e)) return {};
  switch (C(control)) {
    case C::Character:
      selectCharacter(g.state(), index);
      break;
    case C::Pet:
      selectPet(g.state(), index);
      break;
    case C::SectOption:
      selectSect(g.state(), index);
      break;
    case C::Confirm: return confirm(g);
    // Cancel and the close box take the same route.
    case C::Cancel: return Requests().open(Route::CreationCancel);
    default:
      break;
  }
  return {};
}

Requests ComeScreen::onCloseBox(Context&) { return Requests().open(Route::CreationCancel); }

Requests ComeScreen::confirm(Context& g) {
  const NameCheck checked = checkName(at(C::Name).text);
  if (!checked.name) {
    // The name box empties once the player has read why.
    return Requests().inform(checked.refusal).then([](Context& g) {
      if (ComeScreen* come = g.existing<ComeScreen>()) come->at(C::Name).text.clear();
      return Requests();
    });
  }
  if (!g.state().creation) return {};
  const CreationChoices& chosen = *g.state().creation;
  const auto who = characterByIndex(chosen.character);
  // An unknown character or an unchosen pet or sect starts nothing and gives no message.
  if (!who || chosen.pet == 0 || chosen.sectOption == 0) return {};
  NewCharacter c;
  c.character = chosen.character;
  c.pet = chosen.pet;
  // sectOption is 1-based, so option 1 is list entry 0.
  c.sect = chosen.sects[static_cast<std::size_t>(chosen.sectOption - 1)];
  c.race = who->race;
  c.animationPath = animationFile(who->animationLetter, 0);
  return beginNewGame(g, c, *checked.name);
}

void ComeScreen::onOpen(Context& g, ScreenId, bool fresh) {
  // A screen opened again without fresh keeps the choices already made.
  if (fresh) selectDefaults(g.state());
}

Requests beginNewGame(Context& g, const NewCharacter& c, const std::string& name) {
  // An unknown character index starts nothing.
  if (!characterByIndex(c.character)) return {};
  startNewGame(g.state(), c, name);
  // The main window first, then the title screen whose list the new titles fill.
  g.screen<MainScreen>().showNewCharacter(c.character, c.pet);
  g.screen<TitleScreen>().showTitles(g.state());
  // The record is dropped only after both screens are filled; from then on sync draws nothing on
  // this screen.
  g.state().creation.reset();
  // The new game discards the creation screen.
  return Requests().animate(c.animationPath).open(Route::Created);
}

}  // namespace zxj
