/*
 * Builds and drives the item description panel that several screens share: a background picture,
 * an icon and PANEL_LINES labels, all found on the screen by their shared ids. addDescriptionPanel
 * creates them hidden at a resting corner, or moves existing ones to the end of the control list
 * so they draw last. A press calls pressItem, which places the background from panelGeometry and
 * shows it; showItemDescription then lays out every part from the background's corner and fills
 * the texts. releaseItem hides it all again.
 */
#include "screens/ItemPanel.h"

#include <algorithm>

#include "items/Description.h"
#include "items/PanelGeometry.h"
#include "screens/Colours.h"
#include "screens/MainTexts.h"

namespace zxj {

namespace {

// Where the panel waits, hidden, between presses.
constexpr int REST_LEFT = 1200, REST_TOP = 6840;

// A PanelLine control whose index lies outside 0..PANEL_LINES-1 does not count as the panel's, so
// it is not moved to the end with the panel.
bool isPanelControl(const Control& c) {
  return c.id == SharedControl::PanelBack || c.id == SharedControl::PanelIcon ||
         (c.id == SharedControl::PanelLine && c.index >= 0 && c.index < PANEL_LINES);
}

Control* line(Screen& s, int i) { return s.find(SharedControl::PanelLine, i); }

// The item a press describes; a worn slot never filled describes an item
// of kind 0.
const Item* describedItem(const GameState& st, PanelVariant v, int slot) {
  // One default-built Item, a function static shared by every call, stands for a worn slot that is
  // not empty but whose item() is null.
  static const Item NOTHING{};
  if (v == PanelVariant::MainEquipment) {
    const WornSlot* worn = st.equipment.at(slot);
    if (!worn || worn->isEmpty()) return nullptr;
    return worn->item() ? worn->item() : &NOTHING;
  }
  // The bag slot must exist and be truthy before it is dereferenced to the item inside; otherwise
  // nothing is described.
  const BagSlot* item = st.inventory.at(slot);
  return item && *item ? &**item : nullptr;
}

SharedControl pictureOf(PanelVariant v) {
  return v == PanelVariant::MainEquipment ? SharedControl::Worn : SharedControl::Bag;
}

void place(Control& c, const Rect& r) {
  c.left = r.left;
  c.top = r.top;
  c.width = r.width;
  c.height = r.height;
}

// Puts the background, the icon and every line where the geometry says.
void placePanel(Screen& s, const PanelGeometry& g) {
  if (Control* c = s.find(SharedControl::PanelBack)) place(*c, g.background);
  if (Control* c = s.find(SharedControl::PanelIcon)) place(*c, g.icon);
  for (int i = 0; i < PANEL_LINES; ++i)
    if (Control* c = line(s, i)) place(*c, g.lines[static_cast<std::size_t>(i)]);
}

void setPanelVisible(Screen& s, bool backVisible, int linesShown) {
  for (SharedControl id : {SharedControl::PanelBack, SharedControl::PanelIcon})
    if (Control* c = s.find(id)) c->visible = backVisible;
  for (int i = 0; i < PANEL_LINES; ++i)
    if (Control* c = line(s, i)) c->visible = i < linesShown;
}

}  // namespace

void addDescriptionPanel(Screen& s) {
  auto& cs = s.controls;
  // stable_partition keeps each group in its own order, so the panel keeps its background, icon,
  // lines order and the other controls keep theirs.
  if (std::any_of(cs.begin(), cs.end(), isPanelControl)) {
    // Already there: bring it to the top of the drawing order.
    std::stable_partition(cs.begin(), cs.end(), [](const Control& c) { return !isPanelControl(c); });
    return;
  }
  // The hidden parts start laid out for an empty Item at the resting corner; pressItem moves them
  // before they are shown.
  const PanelGeometry rest = panelAt(REST_LEFT, REST_TOP, Item{});
  Control back = makePicture("backpic", -1, Picture::panel(), 0, 0, 0, 0);
  back.visible = false;
  place(back, rest.background);
  s.add(back);

  Control icon = makeControl("sx_good", -1, ControlKind::Picture, 0, 0, 0, 0);
  icon.visible = false;
  place(icon, rest.icon);
  s.add(icon);

  for (int i = 0; i < PANEL_LINES; ++i) {
    Control l = makeControl("sxshow", i, ControlKind::Label, 0, 0, 0, 0);
    l.visible = false;
    place(l, rest.lines[static_cast<std::size_t>(i)]);
    l.color = i <= 4 ? colour::YELLOW : i <= 6 ? colour::GREEN : i <= 9 ? colour::LIGHT_BLUE : colour::RED;
    l.font = i == 0 ? Font{FontFace::Kai, 12, true} : Font{FontFace::Song, 10.5, false};
    if (i == 10) l.text = "一一一一一一强化打造";
    s.add(l);
  }
}

void pressItem(Context& g, Screen& s, PanelVariant v, int slot, const MouseEvent& e) {
  const Item* item = describedItem(g.state(), v, slot);
  if (!item) return;
  // Both the pressed picture and the panel background must exist; without the picture there is no
  // rectangle to place the panel against.
  const Control* pic = s.find(pictureOf(v), slot);
  if (!pic || !s.find(SharedControl::PanelBack)) return;

  PanelPress p;
  p.picture = {pic->left, pic->top, pic->width, pic->height};
  p.x = e.x;
  p.y = e.y;
  // Bag slots after 8 ask panelGeometry to put the panel's bottom at the pointer; worn slots never
  // do.
  p.bottomAtPointer = v != PanelVariant::MainEquipment && slot > 8;
  p.clientWidth = s.width;
  p.clientHeight = s.height;
  const PanelGeometry geometry = panelGeometry(p, *item);
  // Only the background is placed here; showItemDescription reads its left and top and lays out
  // the icon and lines from that corner, so this must come first.
  if (Control* back = s.find(SharedControl::PanelBack)) place(*back, geometry.background);
  setPanelVisible(s, true, geometry.linesShown);
  showItemDescription(g, s, v, slot);
}

void releaseItem(Screen& s) { setPanelVisible(s, false, 0); }

void showItemDescription(Context& g, Screen& s, PanelVariant v, int slot) {
  const Item* item = describedItem(g.state(), v, slot);
  const Control* back = s.find(SharedControl::PanelBack);
  Control* icon = s.find(SharedControl::PanelIcon);
  if (!item || !back || !icon) return;
  placePanel(s, panelAt(back->left, back->top, *item));
  // The icon copies the picture of the pressed slot; if that control is gone the icon keeps its
  // last picture.
  if (const Control* pic = s.find(pictureOf(v), slot)) icon->picture = pic->picture;
  const PanelTexts texts = describeItem(*item, v == PanelVariant::Shop, mainTexts(g.state()).yx_name);
  for (int i = 0; i < PANEL_LINES; ++i)
    if (Control* c = line(s, i); c && texts[static_cast<std::size_t>(i)]) c->text = *texts[static_cast<std::size_t>(i)];
}

}  // namespace zxj
