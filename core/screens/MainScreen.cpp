#include "screens/MainScreen.h"

#include "Game.h"
#include "character/Points.h"
#include "character/Regeneration.h"
#include "items/Description.h"
#include "items/Inventory.h"
#include "screens/Openers.h"

namespace zxj {

namespace {

// The background is dark: labels that no rule colours are drawn light.
constexpr uint32_t LIGHT = 0xF2E8D0;
constexpr uint32_t GOLD = 0xFFD966;
constexpr int LABEL_H = 210;

Control label(const std::string& name, int left, int top, int width, std::optional<uint32_t> colour = LIGHT,
              const std::string& text = "") {
  Control c = makeLabel(name, text, left, top, width, LABEL_H);
  c.color = colour;
  return c;
}

Control picture(const std::string& name, int index, int left, int top, int width, int height,
                const std::string& key) {
  return makePicture(name, index, key, left, top, width, height);
}

Control button(const std::string& name, int left, int top, int width, int height, const std::string& caption) {
  return picture(name, -1, left, top, width, height, "btn:" + caption);
}

const std::string QUIT_QUESTION = "真的要退出游戏吗？";
const std::string RESTART_QUESTION = "您确定要重新开始游戏吗？";
const std::string LOAD_QUESTION = "你确认要读取记录吗？没保存的数据将会丢失！";

}  // namespace

MainScreen::MainScreen() : Screen(ID) {
  left = MAIN_LEFT;
  top = MAIN_TOP;
  width = MAIN_WIDTH;
  height = MAIN_HEIGHT;
  background = "bg:main";

  // Character: portrait, decoration, animated figure, close mark.
  add(picture("playerpic_j", -1, 800, 495, 1935, 1755, ""));
  add(picture("Image1", -1, 2880, 480, 345, 2415, "deco:main1"));
  {
    Control a;
    a.name = "playerpic_d";
    a.kind = ControlKind::Animation;
    a.left = 3360;
    a.top = 480;
    a.width = 2895;
    a.height = 2445;
    add(a);
  }
  add(picture("Image2", -1, 10560, 60, 240, 225, "close"));

  {
    Control m = label("playermoney", 960, 2640, 1470, GOLD);
    add(m);
  }

  // Worn items: hidden until something is worn.
  const int wornLefts[6] = {1120, 1940, 2750, 3550, 4360, 5170};
  for (int j = 1; j <= 6; ++j) {
    Control c = picture("ongoods", j, wornLefts[j - 1], 3000, 750, 750, "");
    c.visible = false;
    c.ownDoubleClick = true;  // takes the item off
    add(c);
  }

  add(button("shop", 240, 3860, 1080, 330, "商店"));
  add(button("make", 1440, 3860, 1080, 330, "打造"));
  add(button("throw", 2640, 3860, 1080, 330, "丢弃"));
  add(button("help", 3840, 3855, 1080, 330, "帮助"));

  // The bag: three rows of eight.
  const int rowTops[3] = {4290, 5060, 5820};
  const int colLefts[8] = {510, 1280, 2040, 2800, 3570, 4340, 5100, 5860};
  for (int k = 1; k <= 24; ++k) {
    Control c = picture("playergoods", k, colLefts[(k - 1) % 8], rowTops[(k - 1) / 8], 750, 750, "nonegood");
    c.ownDoubleClick = true;  // wears the item
    add(c);
  }

  // Name, title, sect and the fixed texts beside them.
  add(label("Label1", 7800, 480, 1200, LIGHT, "155"));
  {
    Control c = label("playerch", 7800, 840, 2280, GOLD);
    add(c);
  }
  add(label("Label2", 7800, 1200, 2280, LIGHT, "天下第一"));
  add(label("yx_menpai", 7800, 1545, 2280));
  add(button("playch", 7080, 800, 645, 300, "称谓"));
  add(label("yx_name", 9120, 500, 1260, GOLD));
  add(label("yx_rq", 10200, 840, 600));
  add(label("Label5", 10200, 1200, 600, LIGHT, "0"));
  add(label("Label6", 10200, 1540, 600, LIGHT, "0"));

  add(label("yx_blood", 7920, 2000, 1560));
  add(label("yx_magic", 7920, 2340, 1560));
  add(label("Label7", 7920, 2685, 1560, LIGHT, "0/150"));
  add(label("yx_hl", 7920, 3030, 1560));
  add(label("yx_tl", 7920, 3370, 1560));
  add(button("dagongs", 9600, 2970, 1080, 345, "幸运打工"));

  // Statistics and attributes.
  const char* stats[6] = {"yx_mz", "yx_sh", "yx_fy", "yx_sd", "yx_db", "yx_mg"};
  const int statTops[6] = {3840, 4190, 4520, 4880, 5220, 5550};
  for (int i = 0; i < 6; ++i) add(label(stats[i], 7800, statTops[i], 420));
  for (int i = 0; i < 5; ++i) add(label(ATTRIBUTE_LABELS[i], 9240, statTops[i], 315, std::nullopt));
  add(label("yx_ql", 9120, 5550, 420));

  add(picture("Image13", -1, 10080, 4800, 135, 135, "deco:main13"));
  const int pointTops[5] = {3790, 4160, 4480, 4840, 5170};
  for (int i = 1; i <= 5; ++i) add(picture("point1", i, 10000, pointTops[i - 1], 285, 285, "btn:+"));
  for (int i = 1; i <= 5; ++i) add(picture("point2", i, 10320, pointTops[i - 1], 285, 285, "btn:−"));
  add(button("changpoints", 9600, 5500, 1080, 330, "确认加点"));

  add(button("restart", 7200, 5860, 750, 600, "重新开始"));
  add(button("save1", 8040, 5860, 750, 600, "储存"));
  add(button("load1", 8880, 5860, 750, 600, "读取"));
  add(button("exit", 9720, 5860, 750, 600, "退出"));

  {
    Control credit = label("sxshow", 6960, 6480, 3780, 0xB8A98A, "铸星记 单机版 · 自制小游戏 仅供娱乐");
    credit.index = 11;
    credit.align = Align::Center;
    add(credit);
  }
  // Below the visible client area: the pet is never seen.
  add(picture("playerpet", -1, 120, 6960, 750, 750, ""));

  // Frame around the selected bag slot.
  addFrameLines(*this, 0xFF0000);

  // The description panel lies on top of everything else.
  addDescriptionPanel(*this);

}

void MainScreen::onPointButton(Game& g, bool add, int i, const MouseEvent& e) {
  const std::string key = std::string(add ? "point1" : "point2") + "(" + std::to_string(i) + ")";
  Timer* t = timer(add ? "point_1" : "point_2");
  switch (e.kind) {
    case MouseKind::Press:
      refusedPress_.clear();
      if (anythingWorn(g.state())) {
        refusedPress_ = key;
        g.inform(POINTS_WHILE_WORN);
        return;
      }
      (add ? addAttrIndex : removeAttrIndex) = i;
      if (t) t->running = true;
      return;
    case MouseKind::Release:
      if (t) t->running = false;
      return;
    case MouseKind::Click: {
      if (e.button != MouseButton::Left) return;
      // A refused press already told the player; its click stays silent.
      const bool told = refusedPress_ == key;
      refusedPress_.clear();
      if (anythingWorn(g.state())) {
        if (!told) g.inform(POINTS_WHILE_WORN);
        return;
      }
      (add ? addAttrIndex : removeAttrIndex) = i;
      if (add)
        addPointStep(g.state(), i);
      else
        removePointStep(g.state(), i);
      return;
    }
    case MouseKind::DblClick:
      return;
  }
}

void MainScreen::onMouse(Game& g, const std::string& control, int index, const MouseEvent& e) {
  if (control == "point1" || control == "point2") {
    onPointButton(g, control == "point1", index, e);
    return;
  }
  refusedPress_.clear();

  if (control == "playergoods") {
    bagPictureEvent(g, *this, PanelVariant::MainInventory, index, e, wearItem);
    return;
  }
  if (control == "ongoods") {
    switch (e.kind) {
      case MouseKind::Click: break;
      case MouseKind::DblClick:
        if (e.button == MouseButton::Left) takeOffItem(g, index);
        break;
      case MouseKind::Press: pressItem(g, *this, PanelVariant::MainEquipment, index, e); break;
      case MouseKind::Release: releaseItem(*this); break;
    }
    return;
  }

  if (!isLeftClick(e)) return;
  if (control == "shop") {
    openShop(g);
  } else if (control == "make") {
    openBench(g);
  } else if (control == "throw") {
    discardItem(g, *this);
  } else if (control == "help") {
    openHelp(g);
  } else if (control == "dagongs") {
    openLuckyWork(g);
  } else if (control == "playch") {
    openTitles(g);
  } else if (control == "changpoints") {
    commitPoints(g);
  } else if (control == "save1") {
    openSaveScreen(g);
  } else if (control == "load1") {
    if (g.ask(LOAD_QUESTION)) openLoadFromMain(g);
  } else if (control == "restart") {
    if (g.ask(RESTART_QUESTION)) {
      g.hide(ScreenId::Main);
      g.show(ScreenId::Start, false);
    }
  } else if (control == "exit" || control == "Image2") {
    if (g.ask(QUIT_QUESTION)) g.quit();
  }
}

void MainScreen::onTick(Game& g, const std::string& name) {
  if (name == "rqtime") {
    regenerationTick(g.state());
  } else if (name == "point_1") {
    addPointStep(g.state(), addAttrIndex);
  } else if (name == "point_2") {
    removePointStep(g.state(), removeAttrIndex);
  }
}

void MainScreen::onCloseBox(Game& g) { g.quit(); }

void MainScreen::sync(Game& g) {
  const MainDisplay& d = g.state().display;
  caption = d.caption;
  for (const auto& l : MAIN_TEXT_LABELS) at(l.control).text = d.*l.text;
  Control& ch = at("playerch");
  ch.text = d.playerch;
  ch.visible = d.playerchVisible;
  for (int k = 1; k <= 5; ++k) {
    Control& c = at(ATTRIBUTE_LABELS[k - 1]);
    c.text = d.attr.get(k, "");
    c.color = d.attrColour.get(k, std::nullopt);
  }
}

}  // namespace zxj
