#pragma once
// The main window's controls and the names the driver, the dumps and the
// views know them by.
#include <array>
#include <string_view>

#include "screens/Screen.h"

namespace zxj {

enum class MainControl : ControlId {
  Portrait = FIRST_OWN_CONTROL,  // playerpic_j
  PortraitDecoration,            // Image1
  Figure,                        // playerpic_d: the animated figure
  Close,                         // Image2
  Money,                         // playermoney
  Shop,                          // shop 商店
  Bench,                         // make 打造
  Discard,                       // throw 丢弃
  Help,                          // help 帮助
  Level,                         // Label1 155
  Title,                         // playerch: the worn title
  Rank,                          // Label2 天下第一
  Sect,                          // yx_menpai
  Titles,                        // playch 称谓
  Name,                          // yx_name
  Popularity,                    // yx_rq
  Label5,                        // Label5, Label6: fixed 0
  Label6,
  Blood,                         // yx_blood 气血
  Magic,                         // yx_magic 魔法
  Anger,                         // Label7 0/150
  Vitality,                      // yx_hl 活力
  Stamina,                       // yx_tl 体力
  LuckyWork,                     // dagongs 幸运打工
  Hit,                           // yx_mz 命中
  Damage,                        // yx_sh 伤害
  Defence,                       // yx_fy 防御
  Speed,                         // yx_sd 速度
  Dodge,                         // yx_db 躲避
  Spirit,                        // yx_mg 灵力
  Constitution,                  // yx_tz 体质
  MagicPower,                    // yx_ml 魔力
  Strength,                      // yx_ll 力量
  Endurance,                     // yx_nl 耐力
  Agility,                       // yx_mj 敏捷
  FreePoints,                    // yx_ql 潜力
  PointsDecoration,              // Image13
  AddPoint,                      // point1(1..5) +
  RemovePoint,                   // point2(1..5) −
  CommitPoints,                  // changpoints 确认加点
  Restart,                       // restart 重新开始
  Save,                          // save1 储存
  Load,                          // load1 读取
  Exit,                          // exit 退出
  Pet,                           // playerpet: below the window, never seen
};

inline constexpr ControlName MAIN_CONTROL_NAMES[] = {
    {MainControl::Portrait, "playerpic_j"},   {MainControl::PortraitDecoration, "Image1"},
    {MainControl::Figure, "playerpic_d"},     {MainControl::Close, "Image2"},
    {MainControl::Money, "playermoney"},      {MainControl::Shop, "shop"},
    {MainControl::Bench, "make"},             {MainControl::Discard, "throw"},
    {MainControl::Help, "help"},              {MainControl::Level, "Label1"},
    {MainControl::Title, "playerch"},         {MainControl::Rank, "Label2"},
    {MainControl::Sect, "yx_menpai"},         {MainControl::Titles, "playch"},
    {MainControl::Name, "yx_name"},           {MainControl::Popularity, "yx_rq"},
    {MainControl::Label5, "Label5"},          {MainControl::Label6, "Label6"},
    {MainControl::Blood, "yx_blood"},         {MainControl::Magic, "yx_magic"},
    {MainControl::Anger, "Label7"},           {MainControl::Vitality, "yx_hl"},
    {MainControl::Stamina, "yx_tl"},          {MainControl::LuckyWork, "dagongs"},
    {MainControl::Hit, "yx_mz"},              {MainControl::Damage, "yx_sh"},
    {MainControl::Defence, "yx_fy"},          {MainControl::Speed, "yx_sd"},
    {MainControl::Dodge, "yx_db"},            {MainControl::Spirit, "yx_mg"},
    {MainControl::Constitution, "yx_tz"},     {MainControl::MagicPower, "yx_ml"},
    {MainControl::Strength, "yx_ll"},         {MainControl::Endurance, "yx_nl"},
    {MainControl::Agility, "yx_mj"},          {MainControl::FreePoints, "yx_ql"},
    {MainControl::PointsDecoration, "Image13"}, {MainControl::AddPoint, "point1"},
    {MainControl::RemovePoint, "point2"},     {MainControl::CommitPoints, "changpoints"},
    {MainControl::Restart, "restart"},        {MainControl::Save, "save1"},
    {MainControl::Load, "load1"},             {MainControl::Exit, "exit"},
    {MainControl::Pet, "playerpet"},
};

// The credit line under the buttons is sxshow(CREDIT_LINE), one past the
// description panel's lines.
inline constexpr int CREDIT_LINE = 11;

// The five attributes in button order: 体质 魔力 力量 耐力 敏捷.
inline constexpr std::array<MainControl, 5> ATTRIBUTE_CONTROLS = {
    MainControl::Constitution, MainControl::MagicPower, MainControl::Strength, MainControl::Endurance,
    MainControl::Agility};

constexpr std::string_view mainControlName(MainControl c) {
  for (const ControlName& n : MAIN_CONTROL_NAMES)
    if (n.id == controlId(c)) return n.name;
  return {};
}

}  // namespace zxj
