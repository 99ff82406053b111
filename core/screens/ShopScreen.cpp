/*
 * Builds the shop screen and answers its mouse events. The constructor lays out the wares, money,
 * price, buy button, description line, bag grid and discard button, then adds the frame and the
 * description panel. Bag events go to bagEvent. A left click on a ware frames it and shows its
 * price and description. 购买 writes back whatever texts buyItem returns. onOpen resets the texts,
 * the frame and selectedSlot at each opening, and close releases any held item first.
 */
#include "screens/ShopScreen.h"

#include "items/Shop.h"
#include "screens/BagGrid.h"
#include "screens/Colours.h"
#include "screens/ItemPanel.h"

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

using C = ShopControl;
// Maps each ShopControl id to the name its controls are added under below; BagScreen receives the
// table.
constexpr ControlName NAMES[] = {
    {C::Title, "Label1"},    {C::Close, "Image1"},     {C::Wares, "shopgoods"},
    {C::Money, "playermoney"}, {C::Price, "good_price"}, {C::Buy, "buygoods"},
    {C::Description, "good_ms"}, {C::BagTitle, "Label2"}, {C::Discard, "throw"},
    {C::Hint, "Label3"},
};

void setText(Screen& s, C id, const std::string& text) { s.at(id).text = text; }

}  // namespace

ShopScreen::ShopScreen() : BagScreen(ID, NAMES) {
  add(makeLabel("Label1", "出售物品", WARE_LEFT, 150, 2400, 330, {colour::PALE_GOLD, {FontFace::Kai, 12, true}}));
  add(makePicture("Image1", -1, Picture::close(), 8040, 120, 270, 270));

  for (int n = 1; n <= SHOP_ENTRIES; ++n) {
    // Slot n goes to row (n-1)/7 and column (n-1)%7. For n = 9 that is row 1, column 1, so left
    // 1050 and top 1350.
    const int row = (n - 1) / 7, col = (n - 1) % 7;
    add(makePicture("shopgoods", n, Picture::shopItem(n), WARE_LEFT + col * WARE_STEP,
                    WARE_TOP + row * WARE_STEP, SLOT_SIZE, SLOT_SIZE))
        .well = Control::Well::Slot;
  }

  add(makeLabel("playermoney", "", SIDE_LEFT, 600, 2280, 240, {colour::PALE_GOLD, SONG}));
  add(makeLabel("good_price", "单价：", SIDE_LEFT, 960, 2280, 240, {colour::PALE_GOLD, SONG}));
  add(makePicture("buygoods", -1, Picture::button("购买"), SIDE_LEFT + 360, 1440, BUTTON_W, BUTTON_H));

  add(makeLabel("good_ms", "", WARE_LEFT, 2160, 7960, 270, {colour::YELLOW, SONG}));

  add(makeLabel("Label2", "我的物品", BAG_LEFT, BAG_TOP - 300, 1500, 240,
                {colour::PALE_GOLD, {FontFace::Kai, 10.5, true}}));
  BagLayout bag{};
  for (int i = 0; i < 8; ++i) bag.columnLefts[static_cast<std::size_t>(i)] = BAG_LEFT + i * BAG_STEP;
  for (int i = 0; i < 3; ++i) bag.rowTops[static_cast<std::size_t>(i)] = BAG_TOP + i * BAG_STEP;
  addBagGrid(*this, bag);
  // The top 2820 + 2×770 + 750 − 330 = 4780 puts the button's bottom edge at 5110, level with the
  // bottom of the last bag row.
  add(makePicture("throw", -1, Picture::button("丢弃"), SIDE_LEFT + 960, BAG_TOP + 2 * BAG_STEP + SLOT_SIZE - BUTTON_H, BUTTON_W,
                  BUTTON_H));
  add(makeLabel("Label3", "单击商品后按购买；按住物品可查看说明，右键点背景关闭。", BAG_LEFT, 5340, 7960, 240,
                {colour::PALE_GOLD}));

  addFrameLines(*this, colour::YELLOW);
  // Added last so the panel draws over everything else.
  addDescriptionPanel(*this);
}

Requests ShopScreen::onMouse(Context& g, ControlId control, int index, const MouseEvent& e) {
  if (control == SharedControl::Bag) {
    bagEvent(g, *this, PanelVariant::Shop, index, e);
    return {};
  }
  // A right press on the background closes the screen; any other event there does nothing.
  if (control == SharedControl::Background) return isRightPress(e) ? close(g) : Requests();
  if (!isLeftClick(e)) return {};
  switch (C(control)) {
    case C::Wares:
      // When chooseShopEntry gives no entry, the frame and the texts stay as they were.
      if (const ShopEntry* entry = chooseShopEntry(g.state(), index)) {
        // The frame is shared with the bag selection and marks whichever was
        // clicked last; selectedSlot keeps its value.
        drawFrame(*this, at(C::Wares, index));
        setText(*this, C::Price, entry->priceText);
        setText(*this, C::Description, entry->description);
      }
      break;
    case C::Buy: {
      const Purchase p = buyItem(g.state());
      // Each label is written only when the purchase returns text for it, so the other label keeps
      // what it showed.
      if (p.message) setText(*this, C::Description, *p.message);
      if (p.money) setText(*this, C::Money, *p.money);
      break;
    }
    case C::Discard:
      discardFramed(g, *this);
      break;
    case C::Close:
      return close(g);
    default:
      break;
  }
  return {};
}

Requests ShopScreen::close(Context&) {
  // Any held item is released before the close request goes out.
  releaseItem(*this);
  return Requests().close(ID);
}

void ShopScreen::onOpen(Context& g, ScreenId, bool) {
  // The money label is written here and after a purchase only.
  setText(*this, C::Price, "单价：");
  setText(*this, C::Money, shopMoneyText(g.state().money));
  setText(*this, C::Description, "");
  hideFrame(*this);
  // 0 lies outside the bag's slots 1..24, so no bag slot stays selected.
  g.state().selectedSlot = 0;
  restoreSize();
}

}  // namespace zxj
