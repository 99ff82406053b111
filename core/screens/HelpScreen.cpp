/*
 * Builds the help screen: a text area filled once from the fixed help lines, a picture, a close
 * box, an invisible spot and three credit labels. A right press on some of these parts closes it.
 * A left click on the close box also closes it, and a left click on the invisible spot calls
 * helpBonus on the game state.
 */
#include "screens/HelpScreen.h"

#include "character/Bonus.h"

namespace zxj {

namespace {

const char* const HELP_LINES[] = {
    "  软件名：铸星记",
    "  版本号：1.0",
    "  软件大小：约12M",
    "",
    "【一、简介】",
    "  打造一个极品服站号是大多数玩家的梦想，包括我在内，毕竟我们的时间、精力与金钱有限，不是每个人都能如愿以偿，甚至拿上漂亮的强化武器都是奢望。正值150级指南书横扫九霄三界，服站人的装备开始向更高级迈进了。",
    "  人靠衣裳马靠鞍，没有装备咋服站。",
    "  可怜口袋无几钱，铸星记帮您办。",
    "  《铸星记》是一款体验打造乐趣，模拟真实游戏的小游戏，打造全是150级的武器装备，而且不用鉴定的哟。当然也可以穿戴上，能让您感受到真实游戏里穿上您亲自打造的这些武器装备的极品属性，还不快快行动？",
    "",
    "【二、基本信息】",
    "  进入游戏，选择人物、宠物、门派与玩家名字后，游戏会自动给您打造成半极品人物勒。",
    "  如何半极品？",
    "  强身术、冥想术、健身术、养生术全部为160；",
    "  对应门派的技能全部为160； ",
    "  100个潜力果已经为您换好……",
    "  就差您来为它打造一把好武器、好装备啦，当然属性点自己加哟。",
    "  另外：打造的武器装备属性全为强化属性，专用的机率太少，就不另设了。",
    "",
    "【三、操作】",
    "   1）左键双击物品栏里武器装备，就可以直接穿戴上。",
    "   2）左键单击，选定该物品",
    "   3）左键按住不放，查看该物品属性",
    "   4）本游戏不支持拖放。",
    "",
    "【四、功能】",
    "   1）商店：可以购买到各种指南书，铁，宝石",
    "   2）打造：可以打造装备、合成宝石、镶嵌宝石，和真实游戏里操作一样。",
    "   每次打造与合成需要消耗20点体力，镶嵌不需要了。",
    "   打造与镶嵌100%成功，合成有可能失败，失败之后，损失一颗宝石。",
    "   3）丢弃：这里的物品不值钱，不需要的只能丢弃罗。",
    "   4）帮助：查看本说明。",
    "   5）幸运打工：消耗20活力参加幸运打工，有各种奖励等着您哟。",
    "   6）称谓：可以选择您喜欢的称谓。",
    "   7）储存：保存游戏进度。",
    "   8）读取：读取游戏进度。",
    "",
    "【五、其它】",
    "   本游戏仅因爱好兴趣而制作，如有不适、反感、头痛等症状，请自行关闭。",
    "",
    "【六、申明】",
    "   本游戏是爱好者自制的免费单机小游戏，仅供娱乐与交流，游戏中的人物、门派、物品与数值均属虚构。",
};

// Credits share left 360, width 4935 and height 270; the three are placed 360 apart, from 4620.
Control credit(const std::string& name, const std::string& text, int top) {
  return makeLabel(name, text, 360, top, 4935, 270, {std::nullopt, {FontFace::Kai, 10.5, false}});
}

}  // namespace

std::string helpText() {
  std::string text;
  // Each line is prefixed with CRLF, so the text starts with a line break and an empty entry gives
  // a blank line: the lines "a" and "b" give "\r\na\r\nb".
  for (const char* line : HELP_LINES) text += std::string("\r\n") + line;
  return text;
}

namespace {
using C = HelpControl;
constexpr ControlName NAMES[] = {
    {C::Text, "Text1"},     {C::Picture, "Image1"}, {C::Close, "Image2"},  {C::Bonus, "Image3"},
    {C::Credit1, "Label1"}, {C::Credit2, "Label2"}, {C::Credit3, "Label3"},
};
}  // namespace

HelpScreen::HelpScreen() : Screen(ID, NAMES) {
  // Built once, when the screen is first made; it stays for the whole run.
  Control text = makeControl("Text1", -1, ControlKind::TextArea, 120, 360, 5175, 3735);
  text.text = helpText();
  text.font = {FontFace::Song, 9, false};
  add(text);

  add(makePicture("Image1", -1, Picture::decoration("help"), 5460, 3240, 1620, 2400));

  add(makePicture("Image2", -1, Picture::close(), 6900, 60, 240, 225));

  // An invisible spot without a picture, just under the text.
  add(makeControl("Image3", -1, ControlKind::Picture, 120, 4200, 375, 255));

  add(credit("Label1", "画面、文字与程序均为本作原创", 4620));
  add(credit("Label2", "感谢朋友们的测试", 4980));
  add(credit("Label3", "祝您游戏愉快！", 5340));
}

Requests HelpScreen::onMouse(Context& g, ControlId control, int, const MouseEvent& e) {
  Requests r;
  // A right press closes from the background, the picture and the first two credits; the text, the
  // third credit, the close box and the invisible spot ignore it.
  const bool closesOnRight = control == SharedControl::Background || C(control) == C::Picture ||
                             C(control) == C::Credit1 || C(control) == C::Credit2;
  if (isRightPress(e) && closesOnRight) return r.close(ID);
  if (!isLeftClick(e)) return r;
  if (C(control) == C::Close) {
    r.close(ID);
  } else if (C(control) == C::Bonus) {
    // A left click on the invisible spot gives the help bonus and leaves the screen open.
    helpBonus(g.state());
  }
  return r;
}

Requests HelpScreen::onCloseBox(Context&) { return Requests().close(ID); }

}  // namespace zxj
