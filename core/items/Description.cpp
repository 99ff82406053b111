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
constexpr int LINE_WIDTH = 3000, LINE_HEIGHT = 240, NAME_HEIGHT = 300;
// Bag slots 1..8 and worn items show the panel at this height.
constexpr int FIXED_TOP = 3000;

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
  Control back;
  back.name = "backpic";
  back.kind = ControlKind::Picture;
  back.picture = "panel";
  back.visible = false;
  back.left = REST_LEFT;
  back.top = REST_TOP;
  back.width = PANEL_WIDTH;
  back.height = PANEL_HEIGHT;
  s.add(back);

  Control icon;
  icon.name = "sx_good";
  icon.kind = ControlKind::Picture;
  icon.visible = false;
  icon.left = REST_LEFT + 240;
  icon.top = REST_TOP + 120;
  icon.width = PANEL_ICON;
  icon.height = PANEL_ICON;
  s.add(icon);

  for (int i = 0; i < PANEL_LINES; ++i) {
    Control l;
    l.name = "sxshow";
    l.index = i;
    l.kind = ControlKind::Label;
    l.visible = false;
    l.width = LINE_WIDTH;
    l.height = i == 0 ? NAME_HEIGHT : LINE_HEIGHT;
    l.color = i <= 4 ? YELLOW : i <= 6 ? GREEN : i <= 9 ? LIGHT_BLUE : RED;
    l.font = i == 0 ? Font{FontFace::Kai, 12, true} : Font{FontFace::Song, 10.5, false};
    // The resting places the first press would give them.
    if (i == 0) {
      l.left = REST_LEFT + 150;
      l.top = REST_TOP + 960;
    } else if (i == 1) {
      l.left = REST_LEFT + 240;
      l.top = REST_TOP + 1560;
    } else {
      l.left = i == 10 ? REST_LEFT + 240 : REST_LEFT + 1320;
      l.top = REST_TOP + 120 + 240 * (i - 2);
    }
    if (i == 10) l.text = "一一一一一一强化打造";
    s.add(l);
  }
}

void pressItem(Game& g, Screen& s, PanelVariant v, int slot, const MouseEvent& e) {
  const std::string* item = describedItem(g.state, v, slot);
  if (!item) return;
  const Control* pic = s.find(pictureName(v), slot);
  Control* back = s.find("backpic");
  if (!pic || !back) return;

  // Line 10, the maker, belongs to equipment only.
  setPanelVisible(s, true, isEquipmentKind(itemKind(*item)) ? PANEL_LINES : PANEL_LINES - 1);
  back->left = pic->left + e.x + 150;
  const bool fixedTop = v == PanelVariant::MainEquipment || slot <= 8;
  back->top = fixedTop ? FIXED_TOP : pic->top + e.y - back->height;  // bottom edge at the pointer
  showItemDescription(g, s, v, slot);
}

void releaseItem(Screen& s) { setPanelVisible(s, false, 0); }

void showItemDescription(Game& g, Screen& s, PanelVariant v, int slot) {
  const std::string* found = describedItem(g.state, v, slot);
  const Control* back = s.find("backpic");
  Control* icon = s.find("sx_good");
  if (!found || !back || !icon) return;
  const std::string item = *found;
  const int kind = itemKind(item);
  const int bl = back->left, bt = back->top;

  icon->top = bt + 120;
  icon->left = bl + 240;
  if (const Control* pic = s.find(pictureName(v), slot)) icon->picture = pic->picture;

  if (Control* c = line(s, 0)) {
    c->left = bl + 150;
    c->top = bt + 960;
    c->text = itemName(kind);
  }
  if (Control* c = line(s, 1)) {
    c->left = icon->left;
    c->top = bt + 1560;
    const int element = readField(item, ELEMENT);
    c->text = std::string("等级 150") + (element >= 1 && element <= 5 ? ELEMENTS[static_cast<std::size_t>(element)] : "");
  }
  for (int i = 2; i < PANEL_LINES; ++i) {
    if (Control* c = line(s, i)) {
      c->top = bt + 120 + 240 * (i - 2);
      if (i <= 9) c->left = bl + 1320;
    }
  }
  // The maker is whoever plays now; items do not remember who made them.
  if (Control* c = line(s, 10)) {
    c->left = icon->left;
    c->text = "制造者:" + g.state.display.yx_name + "强化打造";
  }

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
