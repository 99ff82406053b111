// Each screen's background, read off the screen's own layout: the wells
// follow its slots and lists, the title bar fits above its highest control.
#include <algorithm>

#include "layout/ScreenBackground.h"
#include "screens/ComeScreen.h"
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

}  // namespace

std::optional<ScreenBackground> screenBackground(std::string_view screen) {
  const ScreenInfo* info = screenInfo(screen);
  if (!info) return std::nullopt;
  ScreenBackground bg;
  bg.screen = info->name;
  if (info->id == ScreenId::Start || info->id == ScreenId::Main) {
    bg.backdrop = info->id == ScreenId::Start ? Backdrop::Start : Backdrop::Main;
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
