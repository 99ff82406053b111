// Each screen's background, read off the screen's own layout: the wells
// follow its slots and lists, the title bar fits above its highest control,
// the main window's frames and wells follow its pictures, slots and labels.
#include <algorithm>
#include <span>
#include <utility>

#include "items/ItemCatalogue.h"
#include "layout/ScreenBackground.h"
#include "screens/ComeScreen.h"
#include "screens/MainControls.h"
#include "screens/Screen.h"
#include "screens/ScreenTable.h"

namespace zxj {

namespace {

std::optional<Well::Kind> wellUnder(const Control& c) {
  switch (c.kind) {
    case ControlKind::TextArea:
    case ControlKind::ListBox:
    case ControlKind::TextBox:
      return Well::Kind::Box;
    case ControlKind::Picture:
      if (c.well == Control::Well::Slot) return Well::Kind::Slot;
      if (c.well == Control::Well::Forge) return Well::Kind::Forge;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Area areaOf(const Control& c) { return {c.left, c.top, c.width, c.height}; }

// A well under a label of the main window: at the label's place, as wide as
// `width` (most labels are wider than anything they show), with `caption`
// left of it.
struct LabelWell {
  MainControl label;
  int width;
  const char* caption;
};

using C = MainControl;

// The title's caption 称谓 is the button left of it.
constexpr LabelWell NAME_BLOCK[] = {
    {C::Level, 780, "等级"},  {C::Title, 1860, ""},        {C::Rank, 1860, "帮派"},  {C::Sect, 1860, "门派"},
    {C::Name, 1260, "名字"},  {C::Popularity, 480, "人气"}, {C::Label5, 480, "善恶"}, {C::Label6, 480, "功绩"},
};
constexpr LabelWell VITALS[] = {
    {C::Blood, 1500, "气血"},    {C::Magic, 1500, "魔法"},   {C::Anger, 1500, "愤怒"},
    {C::Vitality, 1500, "活力"}, {C::Stamina, 1500, "体力"},
};
constexpr LabelWell STATISTICS[] = {
    {C::Hit, 620, "命中"},          {C::Damage, 620, "伤害"},     {C::Defence, 620, "防御"},
    {C::Speed, 620, "速度"},        {C::Dodge, 620, "躲避"},      {C::Spirit, 620, "灵力"},
    {C::Constitution, 560, "体质"}, {C::MagicPower, 560, "魔力"}, {C::Strength, 560, "力量"},
    {C::Endurance, 560, "耐力"},    {C::Agility, 560, "敏捷"},    {C::FreePoints, 420, "潜力"},
};

// The faint captions inside the empty worn slots, in slot order.
constexpr std::pair<EquipmentSlot, const char*> WORN_CAPTIONS[] = {
    {HELMET, "头盔"}, {NECKLACE, "项链"}, {WEAPON, "武器"}, {CLOTHES, "衣服"}, {BELT, "腰带"}, {BOOTS, "鞋子"},
};

std::vector<Captioned> labelWells(Screen& main, std::span<const LabelWell> rows) {
  std::vector<Captioned> out;
  for (const LabelWell& w : rows) {
    const Control& label = main.at(w.label);
    out.push_back({{label.left, label.top, w.width, label.height}, w.caption});
  }
  return out;
}

MainPanels mainPanels(Screen& main) {
  MainPanels p;
  p.portrait = areaOf(main.at(C::Portrait));
  p.figure = areaOf(main.at(C::Figure));
  p.money = areaOf(main.at(C::Money));
  for (const auto& [slot, caption] : WORN_CAPTIONS)
    p.worn.push_back({areaOf(main.at(SharedControl::Worn, slot)), caption});
  for (const Control& c : main.controls)
    if (c.id == SharedControl::Bag) p.bag.push_back(areaOf(c));
  p.nameBlock = labelWells(main, NAME_BLOCK);
  p.vitals = labelWells(main, VITALS);
  p.statistics = labelWells(main, STATISTICS);
  for (int i = 1; i <= static_cast<int>(ATTRIBUTE_CONTROLS.size()); ++i)
    for (C button : {C::AddPoint, C::RemovePoint}) p.pointSockets.push_back(areaOf(main.at(button, i)));
  p.credit = areaOf(main.at(SharedControl::PanelLine, CREDIT_LINE));
  return p;
}

}  // namespace

std::optional<ScreenBackground> screenBackground(std::string_view screen) {
  const ScreenInfo* info = screenInfo(screen);
  if (!info) return std::nullopt;
  ScreenBackground bg;
  bg.screen = info->name;
  if (info->id == ScreenId::Start) {
    bg.backdrop = Backdrop::Start;
    return bg;
  }
  if (info->id == ScreenId::Main) {
    bg.backdrop = Backdrop::Main;
    bg.panels = mainPanels(*info->make());
    return bg;
  }
  bg.banner = info->banner;
  // The help text reaches almost to the top: its title stands on a plaque
  // beside the text instead.
  bg.bannerOnPlaque = info->id == ScreenId::Help;
  if (info->id == ScreenId::Lucky) bg.ornament = Ornament::LuckyWheel;
  if (info->id == ScreenId::Come) {
    bg.ornament = Ornament::FigureFloor;
    bg.stand = ComeScreen::FIGURE_STAND;
  }

  const std::unique_ptr<Screen> model = info->make();
  bg.width = model->width;
  bg.height = model->height;
  for (const Control& c : model->controls) {
    if (c.picture.kind == PictureKind::Close || c.width <= 0 || !c.visible || c.kind == ControlKind::Line) continue;
    bg.highestTop = std::min(bg.highestTop.value_or(c.top), c.top);
  }
  for (const Control& c : model->controls) {
    if (c.width <= 0 || c.height <= 0) continue;
    if (c.top >= model->height || c.left >= model->width) continue;  // parked out of sight
    if (const auto kind = wellUnder(c)) bg.wells.push_back({c.left, c.top, c.width, c.height, *kind});
  }
  return bg;
}

}  // namespace zxj
