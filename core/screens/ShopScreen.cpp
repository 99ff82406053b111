#include "screens/ShopScreen.h"

#include "Game.h"
#include "items/Shop.h"
#include "screens/BagGrid.h"
#include "screens/Colours.h"
#include "screens/ItemPanel.h"
#include "screens/Openers.h"

namespace zxj {

namespace {

constexpr int SLOT_SIZE = 750;
// Wares: two rows of seven across the top.
constexpr int WARE_LEFT = 240, WARE_TOP = 540, WARE_STEP = 810;
// Bag: three rows of eight below.
constexpr int BAG_LEFT = 240, BAG_TOP = 2820, BAG_STEP = 770;
// Money, price and the buy button to the right of the wares.
constexpr int SIDE_LEFT = 6000, BUTTON_W = 1080, BUTTON_H = 330;

constexpr Font SONG = {FontFace::Song, 10.5, false};

void setText(Screen& s, const std::string& name, const std::string& text) { s.at(name).text = text; }

}  // namespace

ShopScreen::ShopScreen() : BagScreen(ID) {
  add(makeLabel("Label1", "出售物品", WARE_LEFT, 150, 2400, 330, {colour::PALE_GOLD, {FontFace::Kai, 12, true}}));
  add(makePicture("Image1", -1, "close", 8040, 120, 270, 270));

  for (int n = 1; n <= SHOP_ENTRY_COUNT; ++n) {
    const int row = (n - 1) / 7, col = (n - 1) % 7;
    add(makePicture("shopgoods", n, "shopitem:" + std::to_string(n), WARE_LEFT + col * WARE_STEP,
                    WARE_TOP + row * WARE_STEP, SLOT_SIZE, SLOT_SIZE));
  }

  add(makeLabel("playermoney", "", SIDE_LEFT, 600, 2280, 240, {colour::PALE_GOLD, SONG}));
  add(makeLabel("good_price", "单价：", SIDE_LEFT, 960, 2280, 240, {colour::PALE_GOLD, SONG}));
  add(makePicture("buygoods", -1, "btn:购买", SIDE_LEFT + 360, 1440, BUTTON_W, BUTTON_H));

  add(makeLabel("good_ms", "", WARE_LEFT, 2160, 7960, 270, {colour::YELLOW, SONG}));

  add(makeLabel("Label2", "我的物品", BAG_LEFT, BAG_TOP - 300, 1500, 240,
                {colour::PALE_GOLD, {FontFace::Kai, 10.5, true}}));
  BagLayout bag{};
  for (int i = 0; i < 8; ++i) bag.columnLefts[static_cast<std::size_t>(i)] = BAG_LEFT + i * BAG_STEP;
  for (int i = 0; i < 3; ++i) bag.rowTops[static_cast<std::size_t>(i)] = BAG_TOP + i * BAG_STEP;
  addBagGrid(*this, bag);
  add(makePicture("throw", -1, "btn:丢弃", SIDE_LEFT + 960, BAG_TOP + 2 * BAG_STEP + SLOT_SIZE - BUTTON_H, BUTTON_W,
                  BUTTON_H));
  add(makeLabel("Label3", "单击商品后按购买；按住物品可查看说明，右键点背景关闭。", BAG_LEFT, 5340, 7960, 240,
                {colour::PALE_GOLD}));

  addFrameLines(*this, colour::YELLOW);
  // Added last so the panel draws over everything else.
  addDescriptionPanel(*this);
}

void ShopScreen::onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) {
  if (control == "playergoods") {
    bagEvent(g, *this, PanelVariant::Shop, index, e);
  } else if (control == BACKGROUND) {
    if (isRightPress(e)) close(g);
  } else if (!isLeftClick(e)) {
    return;
  } else if (control == "shopgoods") {
    if (const ShopEntry* entry = chooseShopEntry(g.state(), index)) {
      // The frame is shared with the bag selection and marks whichever was
      // clicked last; selectedSlot keeps its value.
      drawFrame(*this, at("shopgoods", index));
      setText(*this, "good_price", entry->priceText);
      setText(*this, "good_ms", entry->description);
    }
  } else if (control == "buygoods") {
    const Purchase p = buyItem(g.state());
    if (p.message) setText(*this, "good_ms", *p.message);
    if (p.money) setText(*this, "playermoney", *p.money);
  } else if (control == "throw") {
    discardFramed(g, *this);
  } else if (control == "Image1") {
    close(g);
  }
}

void ShopScreen::close(Game& g) {
  releaseItem(*this);
  g.hide(ID);
}

void openShop(Game& g) {
  ShopScreen& shop = g.ensure<ShopScreen>();
  // The money label is written here and after a purchase only.
  setText(shop, "good_price", "单价：");
  setText(shop, "playermoney", shopMoneyText(g.state().money));
  setText(shop, "good_ms", "");
  hideFrame(shop);
  g.state().selectedSlot = 0;
  shop.restoreSize();
  g.show(ShopScreen::ID, true);
}

}  // namespace zxj
