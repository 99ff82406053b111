#pragma once
// The main window's label texts, derived from the game state in the game's
// own number forms: the one place where the character becomes text.
#include <optional>
#include <string>

#include "screens/MainControls.h"
#include "state/GameState.h"

namespace zxj {

// A label's text colour: 0xRRGGBB, or nullopt for the normal text colour.
using Colour = std::optional<uint32_t>;

struct MainTexts {
  std::string caption = "铸星记";
  std::string yx_name, yx_menpai;
  std::string playerch;  // the worn title
  bool playerchVisible = true;
  // 体质, 魔力, 力量, 耐力, 敏捷 (index 1..5) and their colours: red while
  // points are added but not committed.
  Slots<std::string, ATTRIBUTE_COUNT> attr;
  Slots<Colour, ATTRIBUTE_COUNT> attrColour;
  std::string yx_ql;
  std::string yx_blood, yx_magic, yx_mz, yx_sh, yx_fy, yx_sd, yx_db, yx_mg;
  std::string yx_hl, yx_tl, yx_rq;
  std::string playermoney;
  bool operator==(const MainTexts&) const = default;
};

// The main window's plain text labels and the text each one shows.
struct MainTextLabel {
  MainControl control;
  std::string MainTexts::*text;
};
inline constexpr MainTextLabel MAIN_TEXT_LABELS[] = {
    {MainControl::Name, &MainTexts::yx_name},       {MainControl::Sect, &MainTexts::yx_menpai},
    {MainControl::FreePoints, &MainTexts::yx_ql},   {MainControl::Blood, &MainTexts::yx_blood},
    {MainControl::Magic, &MainTexts::yx_magic},     {MainControl::Hit, &MainTexts::yx_mz},
    {MainControl::Damage, &MainTexts::yx_sh},       {MainControl::Defence, &MainTexts::yx_fy},
    {MainControl::Speed, &MainTexts::yx_sd},        {MainControl::Dodge, &MainTexts::yx_db},
    {MainControl::Spirit, &MainTexts::yx_mg},       {MainControl::Vitality, &MainTexts::yx_hl},
    {MainControl::Stamina, &MainTexts::yx_tl},      {MainControl::Popularity, &MainTexts::yx_rq},
    {MainControl::Money, &MainTexts::playermoney},
};

// The main window's caption once a character plays.
std::string mainCaption(const std::string& playerName);

MainTexts mainTexts(const GameState& s);

}  // namespace zxj
