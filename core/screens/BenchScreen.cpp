#include "screens/BenchScreen.h"

#include "Game.h"
#include "crafting/Bench.h"
#include "crafting/Forging.h"
#include "crafting/Inlay.h"
#include "crafting/Synthesis.h"
#include "items/Description.h"
#include "items/Inventory.h"
#include "screens/Openers.h"

namespace zxj {

namespace {

constexpr uint32_t GOLD = 0xF0D890;
constexpr uint32_t YELLOW = 0xFFFF00;

Control label(const std::string& name, const std::string& text, int left, int top, int width, int height,
              uint32_t colour = GOLD, Align align = Align::Left, Font font = {}) {
  Control c = makeLabel(name, text, left, top, width, height);
  c.color = colour;
  c.align = align;
  c.font = font;
  return c;
}

// Bag: three rows of eight, slot k in row (k-1)/8, column (k-1)%8.
constexpr int BAG_LEFT = 510, BAG_TOP = 2640, BAG_STEP = 770, SLOT_SIZE = 750;
// Bench slots and the crafting buttons above the bag.
constexpr int BENCH_TOP = 780, BENCH1_LEFT = 960, BENCH2_LEFT = 2520;
constexpr int BUTTON_W = 1080, BUTTON_H = 330, BUTTON_TOP = 840;

}  // namespace

BenchScreen::BenchScreen() : Screen(ID) {
  left = 3420;
  top = 2760;
  width = WIDTH;
  height = HEIGHT;
  background = "bg:hecheng";

  add(makePicture("Image1", -1, "close", 8040, 120, 270, 270));

  // The two bench slots, hidden while empty (the background shows their wells).
  for (int n = 1; n <= 2; ++n) {
    const int x = n == 1 ? BENCH1_LEFT : BENCH2_LEFT;
    Control slot = makePicture("hcgood" + std::to_string(n), -1, "", x, BENCH_TOP, SLOT_SIZE, SLOT_SIZE);
    slot.visible = false;
    add(slot);
  }
  add(label("Label1", "＋", BENCH1_LEFT + SLOT_SIZE, BENCH_TOP + 210, BENCH2_LEFT - BENCH1_LEFT - SLOT_SIZE, 330,
            GOLD, Align::Center, {FontFace::Song, 15, true}));
  add(label("Label2", "材料一", BENCH1_LEFT, BENCH_TOP + SLOT_SIZE + 180, SLOT_SIZE, 240, GOLD, Align::Center));
  add(label("Label3", "材料二", BENCH2_LEFT, BENCH_TOP + SLOT_SIZE + 180, SLOT_SIZE, 240, GOLD, Align::Center));

  // Forge, synthesise, inlay, each with what it needs written below.
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {{"makegoods", "打造", "指南＋精铁"},
                            {"hechenggoods", "合成", "两颗同级宝石"},
                            {"addstonegoods", "镶嵌", "装备＋宝石"}};
  for (int i = 0; i < 3; ++i) {
    const int x = 4200 + 1320 * i;
    add(makePicture(buttons[i].name, -1, std::string("btn:") + buttons[i].caption, x, BUTTON_TOP, BUTTON_W, BUTTON_H));
    add(label("Label" + std::to_string(4 + i), buttons[i].hint, x - 120, BUTTON_TOP + BUTTON_H + 90, BUTTON_W + 240,
              240, GOLD, Align::Center));
  }

  add(label("hc_ms", "", 600, 2040, 7240, 270, YELLOW, Align::Center, {FontFace::Song, 10.5, false}));

  add(label("Label7", "行囊", BAG_LEFT, BAG_TOP - 300, 900, 240, GOLD, Align::Left, {FontFace::Kai, 10.5, true}));
  for (int k = 1; k <= 24; ++k) {
    const int row = (k - 1) / 8, col = (k - 1) % 8;
    Control c = makePicture("playergoods", k, "nonegood", BAG_LEFT + col * BAG_STEP, BAG_TOP + row * BAG_STEP,
                            SLOT_SIZE, SLOT_SIZE);
    c.ownDoubleClick = true;  // lays the item on the bench
    add(c);
  }
  add(makePicture("throw", -1, "btn:丢弃", 7080, BAG_TOP + 2 * BAG_STEP + SLOT_SIZE - BUTTON_H, BUTTON_W, BUTTON_H));
  add(label("Label8", "双击行囊中的物品放上铸造台，单击铸造台上的物品取回。", BAG_LEFT, 5160, 7400, 240));

  addFrameLines(*this, YELLOW);
  // Added last so the panel draws over everything else.
  addDescriptionPanel(*this);
}

void BenchScreen::onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) {
  if (control == "playergoods") {
    bagPictureEvent(g, *this, PanelVariant::Bench, index, e, placeOnBench);
  } else if (control == BACKGROUND) {
    if (isRightPress(e)) closeBench(g);
  } else if (!isLeftClick(e)) {
    return;
  } else if (control == "hcgood1") {
    returnFromBench(g, 1);
  } else if (control == "hcgood2") {
    returnFromBench(g, 2);
  } else if (control == "Image1") {
    closeBench(g);
  } else if (control == "throw") {
    discardItem(g, *this);
  } else if (control == "makegoods") {
    forgeItem(g);
  } else if (control == "hechenggoods") {
    synthesiseGems(g);
  } else if (control == "addstonegoods") {
    inlayGem(g);
  }
}

void BenchScreen::onCloseBox(Game& g) { closeBench(g); }

}  // namespace zxj
