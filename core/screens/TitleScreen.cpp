/*
 * Builds the title screen: a heading, the title list, and the 隐藏称谓 and 关闭 buttons. Only
 * left-button events count. A double-click in the list wears the selected row, and single clicks
 * hide the worn title or close. showTitles refills the list from the state.
 */
#include "screens/TitleScreen.h"

#include "character/Titles.h"
#include "state/Catalogues.h"

namespace zxj {

namespace {
using C = TitleControl;
constexpr ControlName NAMES[] = {{C::Heading, "Label1"}, {C::List, "chss1"}, {C::Hide, "Image1"}, {C::Close, "Image2"}};
}  // namespace

TitleScreen::TitleScreen() : Screen(ID, NAMES) {
  add(makeLabel("Label1", "我的称谓（双击选择）", 120, 120, 3735, 300,
                {std::nullopt, {FontFace::Kai, 12, true}, Align::Center}));

  Control list = makeControl("chss1", -1, ControlKind::ListBox, 120, 480, 3735, 2190);
  list.font = {FontFace::Song, 10.5, false};
  list.ownDoubleClick = true;  // wears the selected title
  add(list);

  add(makePicture("Image1", -1, Picture::button("隐藏称谓"), 600, 2880, 1200, 330));
  add(makePicture("Image2", -1, Picture::button("关闭"), 2280, 2880, 1200, 330));
}

Requests TitleScreen::onMouse(Context& g, ControlId control, int, const MouseEvent& e) {
  Requests r;
  if (e.button != MouseButton::Left) return r;
  const bool click = e.kind == MouseKind::Click;
  switch (C(control)) {
    case C::List:
      if (e.kind == MouseKind::DblClick) {
        const Control& list = at(C::List);
        // The row count goes along with the selected row, which is -1 after showTitles until a row
        // is picked.
        wearTitle(g.state(), list.selectedRow, static_cast<int>(list.rows.size()));
      }
      break;
    case C::Hide:
      if (click) hideTitle(g.state());
      break;
    case C::Close:
      if (click) r.close(ID);
      break;
    default:
      break;
  }
  return r;
}

Requests TitleScreen::onCloseBox(Context&) { return Requests().close(ID); }

void TitleScreen::showTitles(const GameState& s) {
  Control& list = at(C::List);
  list.rows.clear();
  list.selectedRow = -1;
  // Only slots 1..9 of the forty stored title slots are listed, each as a copy of its text.
  for (int i = 1; i <= TITLE_COUNT; ++i) list.rows.push_back(s.titles.get(i, ""));
}

}  // namespace zxj
