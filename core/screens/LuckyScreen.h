#pragma once
#include "screens/Screen.h"

namespace zxj {

enum class LuckyControl : ControlId {
  Activity = FIRST_OWN_CONTROL,  // activity(1..6): the activities' names
  Light,                         // light(1..6): the light beside each
  StartStop,                     // Command1 开始 / 停止
  Outcome1,                      // Label1, Label2: what the run brought
  Outcome2,
  Close,                         // Image1
};

// 幸运打工 (screen `dagong`): the wheel of six lights around the start/stop
// button.
class LuckyScreen : public Screen {
 public:
  static constexpr ScreenId ID = ScreenId::Lucky;
  LuckyScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  Requests onTick(Context& g, TimerId timer) override;
  Requests onCloseBox(Context& g) override;
  void onOpen(Context& g, ScreenId from, bool fresh) override;
  void sync(Context& g) override;

  void hideLights();

 private:
  void startRun(Context& g);
  void stopRun(Context& g);
  void setCaption(const std::string& caption);
};

}  // namespace zxj
