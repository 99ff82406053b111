#include "screens/ShopScreen.h"

#include "Game.h"
#include "items/Description.h"
#include "items/Inventory.h"
#include "items/Shop.h"
#include "screens/Openers.h"

namespace zxj {

namespace {

constexpr uint32_t GOLD = 0xF0D890;
constexpr uint32_t YELLOW = 0xFFFF00;

Control label(const std::string& name, const std::string& text, int left, int top, int width, int height,
              uint32_t colour = GOLD, Font font = {}) {
  Control c = makeLabel(name, text, left, top, width, height);
  c.color = colour;
  c.font = font;
  return c;
}

constexpr int SLOT_SIZE = 750;
// Wares: two rows of seven across the top.
constexpr int WARE_LEFT = 240, WARE_TOP = 540, WARE_STEP = 810;
// Bag: three rows of eight below, slot k in row (k-1)/8, column (k-1)%8.
constexpr int BAG_LEFT = 240, BAG_TOP = 2820, BAG_STEP = 770;
// Money, price and the buy button to the right of the wares.
constexpr int SIDE_LEFT = 6000, BUTTON_W = 1080, BUTTON_H = 330;

}  // namespace

ShopScreen::ShopScreen() : Screen(ID) {
  left = 3420;
  top = 2760;
  width = WIDTH;
  height = HEIGHT;
  background = "bg:shops";

  add(label("Label1", "出售物品", WARE_LEFT, 150, 2400, 330, GOLD, {FontFace::Kai, 12, true}));
  add(makePicture("Image1", -1, "close", 8040, 120, 270, 270));

  for (int n = 1; n <= SHOP_ENTRY_COUNT; ++n) {
    const int row = (n - 1) / 7, col = (n - 1) % 7;
    add(makePicture("shopgoods", n, "shopitem:" + std::to_string(n), WARE_LEFT + col * WARE_STEP,
                WARE_TOP + row * WARE_STEP, SLOT_SIZE, SLOT_SIZE));
  }

  add(label("playermoney", "", SIDE_LEFT, 600, 2280, 240, GOLD, {FontFace::Song, 10.5, false}));
  add(label("good_price", "单价：", SIDE_LEFT, 960, 2280, 240, GOLD, {FontFace::Song, 10.5, false}));
  add(makePicture("buygoods", -1, "btn:购买", SIDE_LEFT + 360, 1440, BUTTON_W, BUTTON_H));

  add(label("good_ms", "", WARE_LEFT, 2160, 7960, 270, YELLOW, {FontFace::Song, 10.5, false}));

  add(label("Label2", "我的物品", BAG_LEFT, BAG_TOP - 300, 1500, 240, GOLD, {FontFace::Kai, 10.5, true}));
  for (int k = 1; k <= 24; ++k) {
    const int row = (k - 1) / 8, col = (k - 1) % 8;
    Control c = makePicture("playergoods", k, "nonegood", BAG_LEFT + col * BAG_STEP, BAG_TOP + row * BAG_STEP,
                            SLOT_SIZE, SLOT_SIZE);
    c.ownDoubleClick = true;  // as everywhere the bag shows: not a second click
    add(c);
  }
  add(makePicture("throw", -1, "btn:丢弃", SIDE_LEFT + 960, BAG_TOP + 2 * BAG_STEP + SLOT_SIZE - BUTTON_H, BUTTON_W,
              BUTTON_H));
  add(label("Label3", "单击商品后按购买；按住物品可查看说明，右键点背景关闭。", BAG_LEFT, 5340, 7960, 240));

  addFrameLines(*this, YELLOW);
  // Added last so the panel draws over everything else.
  addDescriptionPanel(*this);
}

void ShopScreen::onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) {
  const bool leftClick = isLeftClick(e);
  if (control == "playergoods") {
    bagPictureEvent(g, *this, PanelVariant::Shop, index, e);
  } else if (control == BACKGROUND) {
    if (isRightPress(e)) close(g);
  } else if (!leftClick) {
    return;
  } else if (control == "shopgoods") {
    chooseShopEntry(g, *this, index);
  } else if (control == "buygoods") {
    buyItem(g, *this);
  } else if (control == "throw") {
    discardItem(g, *this);
  } else if (control == "Image1") {
    close(g);
  }
}

void ShopScreen::onCloseBox(Game& g) { close(g); }

void ShopScreen::close(Game& g) {
  releaseItem(*this);
  g.hide(ID);
}

void openShop(Game& g) {
  Screen& shop = g.ensure(ScreenId::Shop);
  if (Control* c = shop.find("good_price")) c->text = "单价：";
  if (Control* c = shop.find("playermoney")) c->text = shopMoneyText(g.state().money);
  if (Control* c = shop.find("good_ms")) c->text.clear();
  hideFrame(shop);
  g.state().selectedSlot = 0;
  shop.width = ShopScreen::WIDTH;
  shop.height = ShopScreen::HEIGHT;
  g.refreshItemIcons();
  g.show(ShopScreen::ID, true);
}

}  // namespace zxj
