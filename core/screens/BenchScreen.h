#pragma once
// The crafting bench `hecheng`: two bench slots, the bag, the message line
// and the forge, synthesise, inlay and discard buttons.
#include "crafting/Bench.h"
#include "screens/BagGrid.h"

namespace zxj {

enum class BenchControl : ControlId {
  Close = FIRST_OWN_CONTROL,  // Image1
  Slot1,                      // hcgood1: the first bench slot
  Slot2,                      // hcgood2
  Plus,                       // Label1 ＋
  Slot1Title,                 // Label2 材料一
  Slot2Title,                 // Label3 材料二
  Forge,                      // makegoods 打造
  Synthesise,                 // hechenggoods 合成
  Inlay,                      // addstonegoods 镶嵌
  ForgeHint,                  // Label4..Label6: what each button needs
  SynthesiseHint,
  InlayHint,
  Message,                    // hc_ms
  BagTitle,                   // Label7 行囊
  Discard,                    // throw 丢弃
  Hint,                       // Label8
};

class BenchScreen : public BagScreen {
 public:
  static constexpr ScreenId ID = ScreenId::Bench;

  BenchScreen();
  Requests onMouse(Context& g, ControlId control, int index, const MouseEvent& e) override;
  void sync(Context& g) override;

 protected:
  // Whatever lies on the bench goes back into the bag.
  Requests close(Context& g) override;
  void onOpen(Context& g, ScreenId from, bool fresh) override;

 private:
  // Writes what a rule said into the message line hc_ms.
  void setMessage(const BenchMessage& m);
};

}  // namespace zxj
