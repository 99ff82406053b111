#pragma once
#include "screens/Screen.h"

namespace zxj {

// 幸运打工: the wheel of six lights around the start/stop button.
class LuckyScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Lucky;
  LuckyScreen();
  void onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) override;
  void onTick(Game& g, const std::string& timer) override;
  void onCloseBox(Game& g) override;
  void sync(Game& g) override;

  void hideLights();

 private:
  void startRun(Game& g);
  void stopRun(Game& g);
  void setCaption(const std::string& caption);
};

}  // namespace zxj
