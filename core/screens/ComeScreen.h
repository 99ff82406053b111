#pragma once
// Character creation: pick a character, a pet and a sect, type a name.
#include "layout/ScreenBackground.h"
#include "screens/Screen.h"
#include "state/GameState.h"

namespace zxj {

enum class ComeControl : ControlId {
  Portrait = FIRST_OWN_CONTROL,  // choosepic: the chosen character's portrait
  CharacterName,                 // playzxm
  Figure,                        // bigrw: the chosen character standing
  Floor,                         // Line1: the line the figure stands on
  RaceCaption,                   // Label1 种族
  Race,                          // menpai_js
  RaceShadow,                    // menpai_js2: its shadow
  SectCaption,                   // Label2 门派
  Sect,                          // playermenpai: the chosen sect
  CharactersCaption,             // Label3 选择人物
  Character,                     // rw(1..12)
  PetsCaption,                   // Label4 选择宠物
  Pet,                           // rw_s(1..4)
  ChosenPet,                     // choose_pet
  SectsCaption,                  // Label5 选择门派
  SectOption,                    // menpaia(1..3)
  NameCaption,                   // Label6 名字
  Name,                          // Text1: the name typed
  Confirm,                       // enter 确定
  Cancel,                        // cancel 取消
  AnimationFile,                 // playerct: hidden, the figure's animation file
};

class ComeScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Come;
  // The figure's frame on the left and the line it stands on; the
  // background lights the floor there.
  static constexpr FigureStand FIGURE_STAND{360, 2055, 4455};
  ComeScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onCloseBox(Context& g) override;
  void onOpen(Context& g, ScreenId from, bool fresh) override;

  // Everything the screen shows of the choices, from the game state.
  void sync(Context& g) override;

  // First showing: character 1, pet 1 and sect option 1, as if clicked.
  static void selectDefaults(GameState& s);
  static void selectCharacter(GameState& s, int i);
  static void selectPet(GameState& s, int j);
  static void selectSect(GameState& s, int k);

 private:
  Requests confirm(Context& g);
  void selectIn(ComeControl row, int count, int chosen);
};

struct NewCharacter;
// A confirmed new character: the game reset and the main window shown.
Requests beginNewGame(Context& g, const NewCharacter& c, const std::string& name);

}  // namespace zxj
