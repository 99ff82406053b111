#pragma once
// Character creation: pick a character, a pet and a sect, type a name.
#include "screens/Screen.h"

namespace zxj {

class ComeScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Come;
  ComeScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onCloseBox(Game& g) override;

  // First showing: character 1, pet 1 and sect option 1, as if clicked.
  void selectDefaults(Game& g);
  void selectCharacter(Game& g, int i);
  void selectPet(int j);
  void selectSect(int k);

  int selectedCharacter() const;
  int selectedPet() const;
  int selectedSect() const;

 private:
  void confirm(Game& g);
  void cancel(Game& g);
  int selectedIn(const std::string& row, int count) const;
  void selectIn(const std::string& row, int count, int chosen);
};

}  // namespace zxj
