#include "screens/ComeScreen.h"

#include "Game.h"
#include "character/Animation.h"
#include "character/Creation.h"
#include "character/Figures.h"
#include "character/Titles.h"
#include "screens/Colours.h"
#include "screens/MainScreen.h"
#include "screens/TitleScreen.h"
#include "screens/Openers.h"
#include "state/Catalogues.h"

namespace zxj {

namespace {

// The figure stands on this line, centred in the frame left 360, width 2055.
constexpr int FIGURE_FLOOR = 4455;
constexpr int FIGURE_CENTRE = 2055 / 2 + 360;

Control captionLabel(const std::string& name, const std::string& text, int left, int top, int width) {
  return makeLabel(name, text, left, top, width, 300, {std::nullopt, {FontFace::Kai, 12, true}});
}

}  // namespace

ComeScreen::ComeScreen() : Screen(ID) {
  // Left: the chosen character's portrait, name, figure, race and sect.
  add(makeControl("choosepic", -1, ControlKind::Picture, 360, 180, 600, 540));
  {
    Control c = makeControl("playzxm", -1, ControlKind::Label, 1020, 300, 1395, 360);
    c.font = {FontFace::Kai, 15, true};
    c.align = Align::Center;
    add(c);
  }
  add(makeControl("bigrw", -1, ControlKind::Picture, 360, 840, 0, 0));
  {
    Control floor = makeControl("Line1", -1, ControlKind::Line, 0, 0, 0, 0);
    floor.color = colour::FLOOR_BROWN;
    add(floor);
  }
  add(captionLabel("Label1", "种族", 360, 4620, 720));
  {
    Control shadow = makeControl("menpai_js", -1, ControlKind::Label, 1080, 4560, 720, 420);
    shadow.font = {FontFace::Kai, 18, true};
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
    Control c = makeControl("rw", i, ControlKind::Picture, 2760 + 1200 * ((i - 1) % 4), 540 + 1200 * ((i - 1) / 4), 1215,
                     1215);
    c.picture = "head:" + std::to_string(i);
    add(c);
  }
  add(captionLabel("Label4", "选择宠物", 2760, 4320, 2400));
  for (int j = 1; j <= 4; ++j) {
    Control c = makeControl("rw_s", j, ControlKind::Picture, 2760 + 840 * (j - 1), 4680, 750, 750);
    c.picture = "pet:" + std::to_string(j);
    add(c);
  }
  add(makeControl("choose_pet", -1, ControlKind::Picture, 6360, 4320, 1215, 1215));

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
    c.maxLength = 8;
    c.font = {FontFace::Song, 10.5, false};
    add(c);
  }
  add(makePicture("enter", -1, "btn:确定", 5160, 6240, 1080, 390));
  add(makePicture("cancel", -1, "btn:取消", 6480, 6240, 1080, 390));
  // The chosen character's empty-handed animation; kept, not shown.
  {
    Control c = makeControl("playerct", -1, ControlKind::Label, 360, 6720, 3600, 210);
    c.visible = false;
    add(c);
  }
}

int ComeScreen::selectedIn(const std::string& row, int count) const {
  for (int i = 1; i <= count; ++i)
    if (const Control* c = find(row, i); c && c->selected) return i;
  return 0;
}

void ComeScreen::selectIn(const std::string& row, int count, int chosen) {
  for (int i = 1; i <= count; ++i)
    if (Control* c = find(row, i)) c->selected = i == chosen;
}

int ComeScreen::selectedCharacter() const { return selectedIn("rw", CHARACTER_COUNT); }
int ComeScreen::selectedPet() const { return selectedIn("rw_s", 4); }
int ComeScreen::selectedSect() const { return selectedIn("menpaia", 3); }

void ComeScreen::selectDefaults(Game& g) {
  selectCharacter(g, 1);
  selectPet(1);
  selectSect(1);
}

void ComeScreen::selectCharacter(Game& g, int i) {
  const auto who = characterByIndex(i);
  if (!who) return;
  selectIn("rw", CHARACTER_COUNT, i);

  at("choosepic").picture = "portrait:" + std::to_string(i);
  at("playzxm").text = who->name;

  const Size size = figureSize(i);
  Control& fig = at("bigrw");
  fig.picture = "figure:" + std::to_string(i);
  fig.width = size.width;
  fig.height = size.height;
  fig.top = FIGURE_FLOOR - size.height;
  fig.left = FIGURE_CENTRE - size.width / 2;
  Control& floor = at("Line1");
  floor.x1 = fig.left;
  floor.x2 = fig.left + fig.width;
  floor.y1 = floor.y2 = FIGURE_FLOOR;

  // The gender is taken at once, before any confirmation.
  g.state().gender = who->gender;

  at("menpai_js").text = who->race;
  at("menpai_js2").text = who->race;
  const auto sects = sectOptions(who->race, g.state().gender);
  for (int k = 1; k <= 3; ++k) at("menpaia", k).text = sects[static_cast<std::size_t>(k - 1)];
  selectSect(1);

  at("playerct").text = animationFile(who->animationLetter, 0);
}

void ComeScreen::selectPet(int j) {
  if (j < 1 || j > 4) return;
  selectIn("rw_s", 4, j);
  at("choose_pet").picture = "pet:" + std::to_string(j);
}

void ComeScreen::selectSect(int k) {
  if (k < 1 || k > 3) return;
  selectIn("menpaia", 3, k);
  at("playermenpai").text = at("menpaia", k).text;
}

void ComeScreen::onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) {
  if (!isLeftClick(e)) return;
  if (control == "rw") {
    selectCharacter(g, index);
  } else if (control == "rw_s") {
    selectPet(index);
  } else if (control == "menpaia") {
    selectSect(index);
  } else if (control == "enter") {
    confirm(g);  // may discard this screen: nothing may follow it here
  } else if (control == "cancel") {
    cancel(g);
  }
}

void ComeScreen::onCloseBox(Game& g) { cancel(g); }

void ComeScreen::confirm(Game& g) {
  const NameCheck checked = checkName(at("Text1").text);
  if (!checked.name) {
    g.inform(checked.refusal);
    at("Text1").text.clear();
    return;
  }
  NewCharacter c;
  c.character = selectedCharacter();
  c.pet = selectedPet();
  const int k = selectedSect();
  if (c.character == 0 || c.pet == 0 || k == 0) return;
  c.sect = at("menpaia", k).text;
  c.race = at("menpai_js").text;
  c.animationPath = at("playerct").text;
  // The new game discards this screen; only local copies are used from here.
  beginNewGame(g, c, *checked.name);
}

void ComeScreen::cancel(Game& g) {
  g.hide(ID);
  g.show(ScreenId::Start, true);
}

void beginNewGame(Game& g, const NewCharacter& c, const std::string& name) {
  if (!characterByIndex(c.character)) return;
  startNewGame(g.state(), c, name);
  // The main window first, then the title screen whose list the new titles fill.
  g.ensure<MainScreen>().showNewCharacter(c.character, c.pet);
  g.ensure<TitleScreen>().showTitles(g.state());
  g.setAnimation(c.animationPath);
  g.discard(ComeScreen::ID);
  g.show(MainScreen::ID, false);
}

void openCreation(Game& g) {
  const bool fresh = g.screen(ScreenId::Come) == nullptr;
  auto& come = g.ensure<ComeScreen>();
  if (fresh) come.selectDefaults(g);
  g.hide(ScreenId::Start);
  g.show(ScreenId::Come, true);
}

}  // namespace zxj
