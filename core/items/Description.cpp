#include "items/Description.h"

#include <algorithm>
#include <array>

#include "Game.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCode.h"

namespace zxj {

namespace {

constexpr uint32_t YELLOW = 0xFFFF00, GREEN = 0x00FF00, LIGHT_BLUE = 0xC0C0FF;
// Where the panel waits, hidden, between presses.
constexpr int REST_LEFT = 1200, REST_TOP = 6840;

const std::array<const char*, 6> ELEMENTS = {"", " 五行 火", " 五行 水", " 五行 土", " 五行 金", " 五行 木"};
const std::array<const char*, 21> SKILLS = {
    "",         "破血狂攻", "弱点击破", "吸血",     "野兽之力", "晶清诀",   "玉清诀",
    "四海升平", "慈航普度", "起死回生", "乾坤斩",   "凝滞术",   "河东狮吼", "死亡之音",
    "罗汉金钟", "命归术",   "气归术",   "破甲术",   "凝神诀",   "诅咒之伤", "笑里藏刀"};
const std::array<const char*, 10> EFFECTS = {"",     "珍宝", "必中",     "无级别限制", "迷踪",
                                             "神农", "简易", "永不磨损", "神佑",       "愤怒"};
const std::array<const char*, 12> STATUSES = {"",         "定心术",   "极度疯狂", "金刚护法",
                                              "逆鳞",     "生命之泉", "魔王回首", "幽冥鬼眼",
                                              "楚楚可怜", "百毒不侵", "盘丝阵",   "变身"};
// Gems 51..57: what they suit and what they add.
const std::array<std::array<const char*, 2>, 7> GEM_LINES = {{
    {"适用：衣服和头盔", "提高12点防御"},
    {"适用：衣服和腰带", "提高40点气血"},
    {"适用：腰带和靴子", "提高8点速度"},
    {"适用：衣服和项链", "提高6点灵力"},
    {"适用：武器腰带靴", "提高20点躲避"},
    {"适用：武器和头盔", "提高25点命中"},
    {"适用：武器和头盔", "提高8点伤害"},
}};
const std::array<const char*, 5> ATTR_LABELS = {"体质+", "力量+", "耐力+", "敏捷+", "魔力+"};
const std::array<const char*, 6> GEM_LABELS = {"速度+", "躲避+", "灵力+", "命中+", "伤害+", "气血+"};

// The two base-value labels of an equipment kind.
std::array<const char*, 2> valueLabels(int kind) {
  switch (itemGroup(kind)) {
    case ItemGroup::Weapon: return {"命中+", "伤害+"};
    case ItemGroup::Clothes: return {"防御+", "气血+"};
    case ItemGroup::Belt: return {"气血+", "防御+"};
    case ItemGroup::Helmet: return {"防御+", "魔法+"};
    case ItemGroup::Necklace: return {"灵力+", "空白+"};
    case ItemGroup::Boots: return {"防御+", "敏捷+"};
    default: return {"", ""};
  }
}

bool isPanelControl(const Control& c) {
  return c.name == "backpic" || c.name == "sx_good" || (c.name == "sxshow" && c.index >= 0 && c.index < PANEL_LINES);
}

Control* line(Screen& s, int i) { return s.find("sxshow", i); }

void setLine(Screen& s, int i, const std::string& text) {
  if (Control* c = line(s, i)) c->text = text;
}

// Sets a line from a code table; a code outside the table leaves it as it was.
template <std::size_t N>
void setCodeLine(Screen& s, int i, int code, const std::array<const char*, N>& table, const std::string& prefix) {
  if (code < 0 || code >= static_cast<int>(N)) return;
  setLine(s, i, code == 0 ? std::string() : prefix + table[static_cast<std::size_t>(code)]);
}

// The bonus line: each non-zero group as label, number and a space.
template <std::size_t N>
std::string bonusLine(const std::string& item, const std::array<const char*, N>& labels, ItemField (*field)(int)) {
  std::string out;
  for (int i = 1; i <= static_cast<int>(N); ++i) {
    const int16_t v = readField(item, field(i));
    if (v != 0) out += labels[static_cast<std::size_t>(i - 1)] + plainNumber(v) + " ";
  }
  return out;
}

ItemField attrField(int i) { return attrBonusField(i); }
ItemField gemField(int i) { return gemBonusField(i); }

const std::string* describedItem(const GameState& st, PanelVariant v, int slot) {
  if (v == PanelVariant::MainEquipment) {
    const std::string* item = st.equipment.at(slot);
    return item && *item != EMPTY_EQUIPMENT ? item : nullptr;
  }
  const std::string* item = st.inventory.at(slot);
  return item && !item->empty() ? item : nullptr;
}

const char* pictureName(PanelVariant v) { return v == PanelVariant::MainEquipment ? "ongoods" : "playergoods"; }

void place(Control& c, const Rect& r) {
  c.left = r.left;
  c.top = r.top;
  c.width = r.width;
  c.height = r.height;
}

// Puts the background, the icon and every line where the geometry says.
void placePanel(Screen& s, const PanelGeometry& g) {
  if (Control* c = s.find("backpic")) place(*c, g.background);
  if (Control* c = s.find("sx_good")) place(*c, g.icon);
  for (int i = 0; i < PANEL_LINES; ++i)
    if (Control* c = line(s, i)) place(*c, g.lines[static_cast<std::size_t>(i)]);
}

void setPanelVisible(Screen& s, bool backVisible, int linesShown) {
  for (const char* n : {"backpic", "sx_good"})
    if (Control* c = s.find(n)) c->visible = backVisible;
  for (int i = 0; i < PANEL_LINES; ++i)
    if (Control* c = line(s, i)) c->visible = i < linesShown;
}

}  // namespace

void addDescriptionPanel(Screen& s) {
  auto& cs = s.controls;
  if (std::any_of(cs.begin(), cs.end(), isPanelControl)) {
    // Already there: bring it to the top of the drawing order.
    std::stable_partition(cs.begin(), cs.end(), [](const Control& c) { return !isPanelControl(c); });
    return;
  }
  const PanelGeometry rest = panelAt(REST_LEFT, REST_TOP, "");
  Control back = makePicture("backpic", -1, "panel", 0, 0, 0, 0);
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
    l.color = i <= 4 ? YELLOW : i <= 6 ? GREEN : i <= 9 ? LIGHT_BLUE : RED;
    l.font = i == 0 ? Font{FontFace::Kai, 12, true} : Font{FontFace::Song, 10.5, false};
    if (i == 10) l.text = "一一一一一一强化打造";
    s.add(l);
  }
}

void pressItem(Game& g, Screen& s, PanelVariant v, int slot, const MouseEvent& e) {
  const std::string* item = describedItem(g.state(), v, slot);
  if (!item) return;
  const Control* pic = s.find(pictureName(v), slot);
  if (!pic || !s.find("backpic")) return;

  PanelPress p;
  p.picture = {pic->left, pic->top, pic->width, pic->height};
  p.x = e.x;
  p.y = e.y;
  p.bottomAtPointer = v != PanelVariant::MainEquipment && slot > 8;
  p.clientWidth = s.width;
  p.clientHeight = s.height;
  const PanelGeometry geometry = panelGeometry(p, *item);
  if (Control* back = s.find("backpic")) place(*back, geometry.background);
  setPanelVisible(s, true, geometry.linesShown);
  showItemDescription(g, s, v, slot);
}

void releaseItem(Screen& s) { setPanelVisible(s, false, 0); }

void showItemDescription(Game& g, Screen& s, PanelVariant v, int slot) {
  const std::string* found = describedItem(g.state(), v, slot);
  const Control* back = s.find("backpic");
  Control* icon = s.find("sx_good");
  if (!found || !back || !icon) return;
  const std::string item = *found;
  const int kind = itemKind(item);
  placePanel(s, panelAt(back->left, back->top, item));
  if (const Control* pic = s.find(pictureName(v), slot)) icon->picture = pic->picture;

  setLine(s, 0, itemName(kind));
  const int element = readField(item, ELEMENT);
  setLine(s, 1, std::string("等级 150") + (element >= 1 && element <= 5 ? ELEMENTS[static_cast<std::size_t>(element)] : ""));
  // The maker is whoever plays now; items do not remember who made them.
  setLine(s, 10, "制造者:" + g.state().display.yx_name + "强化打造");

  if (kind <= 43) {
    const auto labels = valueLabels(kind);
    const int16_t a = readField(item, VALUE_A), b = readField(item, VALUE_B);
    std::string values = labels[0] + plainNumber(a) + " ";
    if (b != 0) values += labels[1] + plainNumber(b);
    setLine(s, 2, values);
    setLine(s, 3, "耐久 500");
    setLine(s, 5, bonusLine(item, ATTR_LABELS, attrField));
    setLine(s, 6, bonusLine(item, GEM_LABELS, gemField));
    setLine(s, 4, "锻炼等级 " + plainNumber(readField(item, LEVEL)));
    setCodeLine(s, 7, readField(item, SKILL), SKILLS, "特技：");
    const int effect = readField(item, EFFECT);
    if (v == PanelVariant::Shop && effect == 3)
      setLine(s, 8, "无极别限制");  // the shop's own spelling
    else
      setCodeLine(s, 8, effect, EFFECTS, "");
    setCodeLine(s, 9, readField(item, STATUS), STATUSES, "附加状态：");
    return;
  }

  for (int i = 2; i <= 9; ++i) setLine(s, i, "");
  if (isGemKind(kind)) {
    const auto& gem = GEM_LINES[static_cast<std::size_t>(kind - 51)];
    setLine(s, 1, "");
    setLine(s, 2, "可以用来合成、镶");
    setLine(s, 3, "嵌。");
    setLine(s, 6, "宝石等级 " + plainNumber(readField(item, LEVEL)));
    setLine(s, 4, gem[0]);
    setLine(s, 5, gem[1]);
  } else if (kind <= 50) {
    setLine(s, 2, "可以用来打造武器");
    setLine(s, 3, "和装备。");
  }
}

}  // namespace zxj
