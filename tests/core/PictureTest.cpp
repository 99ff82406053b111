// A picture is a typed value: each kind shows in the driver's dumps as the
// text the game has always used, and names its drawing for the art's cache
// by a key no other picture shares.
#include <gtest/gtest.h>

#include <map>

#include "layout/Picture.h"

namespace zxj {
namespace {

struct Case {
  Picture picture;
  const char* dump;  // the text the dumps show
};

// Every kind, with the styles and looks a button takes, and captions that
// spell out another picture's fields.
const Case CASES[] = {
    {Picture{}, ""},
    {Picture::item(12), "item:12"},
    {Picture::item(57), "item:57"},
    {Picture::shopItem(3), "shopitem:3"},
    {Picture::shopItem(12), "shopitem:12"},
    {Picture::emptySlot(), "nonegood"},
    {Picture::panel(), "panel"},
    {Picture::close(), "close"},
    {Picture::close().inLook(ButtonLook::Hover), "close"},
    {Picture::close().inLook(ButtonLook::Down), "close"},
    {Picture::portrait(4), "portrait:4"},
    {Picture::head(4), "head:4"},
    {Picture::figure(4), "figure:4"},
    {Picture::pet(2), "pet:2"},
    {Picture::record(true), "have_r"},
    {Picture::record(false), "none_r"},
    {Picture::button("商店"), "btn:商店"},
    {Picture::button("商店").inLook(ButtonLook::Hover), "btn:商店"},
    {Picture::button("商店").inLook(ButtonLook::Down), "btn:商店"},
    {Picture::button("開始游戲", ButtonStyle::Grand), "btn:開始游戲"},
    {Picture::button("開始游戲", ButtonStyle::Grand).inLook(ButtonLook::Down), "btn:開始游戲"},
    {Picture::button("開始游戲"), "btn:開始游戲"},
    {Picture::button("+"), "btn:+"},
    {Picture::button(""), "btn:"},
    {Picture::button("商店~hover"), "btn:商店~hover"},
    {Picture::button("0:商店"), "btn:0:商店"},
    {Picture::button("main"), "btn:main"},
    {Picture::background("main"), "bg:main"},
    {Picture::background("start"), "bg:start"},
    {Picture::background("msgbox"), "bg:msgbox"},
    {Picture::decoration("main"), "deco:main"},
    {Picture::decoration("main1"), "deco:main1"},
    {Picture::decoration("main13"), "deco:main13"},
    {Picture::decoration("help"), "deco:help"},
};

TEST(Picture, DumpShowsTheGamesText) {
  for (const Case& c : CASES) EXPECT_EQ(c.picture.dumpText(), c.dump) << c.picture;
}

TEST(Picture, EveryKindHasACase) {
  for (int k = 0; k <= static_cast<int>(PictureKind::Decoration); ++k) {
    bool found = false;
    for (const Case& c : CASES) found = found || static_cast<int>(c.picture.kind) == k;
    EXPECT_TRUE(found) << "kind " << k;
  }
}

TEST(Picture, KeyNamesOnePictureOnly) {
  // Each key leads back to the one picture that gave it.
  std::map<std::string, Picture> byKey;
  for (const Case& c : CASES) {
    const auto [it, added] = byKey.emplace(c.picture.key(), c.picture);
    EXPECT_TRUE(added || it->second == c.picture) << c.picture << " shares its key with " << it->second;
    EXPECT_EQ(Picture(c.picture).key(), c.picture.key());
  }
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < std::size(CASES); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) seen = seen || CASES[j].picture == CASES[i].picture;
    distinct += seen ? 0 : 1;
  }
  EXPECT_EQ(byKey.size(), distinct);
}

TEST(Picture, OnlyButtonsTakeALook) {
  const struct {
    Picture picture;
    bool button;
  } cases[] = {
      {Picture::button("商店"), true},           {Picture::close(), true},    {Picture::item(1), false},
      {Picture::record(true), false},           {Picture::panel(), false},   {Picture::background("main"), false},
      {Picture::decoration("help"), false},     {Picture{}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.picture.isButton(), c.button) << c.picture;
    for (ButtonLook look : {ButtonLook::Hover, ButtonLook::Down}) {
      const Picture shown = c.picture.inLook(look);
      EXPECT_EQ(shown.look, c.button ? look : ButtonLook::Normal) << c.picture;
      EXPECT_EQ(shown.inLook(ButtonLook::Normal), c.picture);
    }
  }
}

}  // namespace
}  // namespace zxj
