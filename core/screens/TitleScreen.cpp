#include "screens/TitleScreen.h"

#include <tuple>

#include "Game.h"
#include "character/Titles.h"
#include "screens/Openers.h"

namespace zxj {

TitleScreen::TitleScreen() : Screen("chs") {
  caption = "称谓";
  width = 3975;
  height = 3585;
  left = 5655;
  top = 3880;
  background = "bg:chs";

  Control head;
  head.name = "Label1";
  head.kind = ControlKind::Label;
  head.text = "我的称谓（双击选择）";
  head.left = 120;
  head.top = 120;
  head.width = 3735;
  head.height = 300;
  head.font = {FontFace::Kai, 12, true};
  head.align = Align::Center;
  add(head);

  Control list;
  list.name = "chss1";
  list.kind = ControlKind::ListBox;
  list.left = 120;
  list.top = 480;
  list.width = 3735;
  list.height = 2190;
  list.font = {FontFace::Song, 10.5, false};
  add(list);

  for (auto [name, key, x] : {std::tuple{"Image1", "btn:隐藏称谓", 600}, std::tuple{"Image2", "btn:关闭", 2280}}) {
    Control b;
    b.name = name;
    b.kind = ControlKind::Picture;
    b.picture = key;
    b.left = x;
    b.top = 2880;
    b.width = 1200;
    b.height = 330;
    add(b);
  }
}

void TitleScreen::onMouse(Game& g, const std::string& control, int, const MouseEvent& e) {
  if (e.button != MouseButton::Left) return;
  if (control == "chss1" && e.kind == MouseKind::DblClick) {
    const Control& list = at("chss1");
    wearTitle(g.state, list.selectedRow, static_cast<int>(list.rows.size()));
  } else if (control == "Image1" && e.kind == MouseKind::Click) {
    hideTitle(g.state);
  } else if (control == "Image2" && e.kind == MouseKind::Click) {
    g.hide(name());
  }
}

void TitleScreen::onCloseBox(Game& g) { g.hide(name()); }

void openTitles(Game& g) { g.show("chs", true); }

}  // namespace zxj
