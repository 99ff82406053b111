#pragma once
// The main window's label texts, derived from the game state in the game's
// own number forms: the one place where the character becomes text.
#include <optional>
#include <string>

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
  const char* control;
  std::string MainTexts::*text;
};
inline constexpr MainTextLabel MAIN_TEXT_LABELS[] = {
    {"yx_name", &MainTexts::yx_name},   {"yx_menpai", &MainTexts::yx_menpai}, {"yx_ql", &MainTexts::yx_ql},
    {"yx_blood", &MainTexts::yx_blood}, {"yx_magic", &MainTexts::yx_magic},   {"yx_mz", &MainTexts::yx_mz},
    {"yx_sh", &MainTexts::yx_sh},       {"yx_fy", &MainTexts::yx_fy},         {"yx_sd", &MainTexts::yx_sd},
    {"yx_db", &MainTexts::yx_db},       {"yx_mg", &MainTexts::yx_mg},         {"yx_hl", &MainTexts::yx_hl},
    {"yx_tl", &MainTexts::yx_tl},       {"yx_rq", &MainTexts::yx_rq},         {"playermoney", &MainTexts::playermoney},
};

// The main window's caption once a character plays.
std::string mainCaption(const std::string& playerName);

MainTexts mainTexts(const GameState& s);

}  // namespace zxj
