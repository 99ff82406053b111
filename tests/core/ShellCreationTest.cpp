// Character creation: the new-game reset and the creation screen's rules.
#include "ShellSupport.h"
#include "character/Creation.h"
#include "layout/ScreenBackground.h"
#include "screens/MainScreen.h"

namespace zxj::testing {
namespace {

// One creation: character `who` (1..12) and sect option 1..3, with what the new game must show.
// `bases` holds the five base attributes in the order of the main window's attribute labels: con,
// mag, str, end, agi.
struct NewGameCase {
  int who;
  int option;
  const char* sect;
  const char* gender;
  const char* race;
  int bases[5];
  // Statistics; "" where the case does not check them.
  const char* blood;
  const char* magic;
  const char* hit;
  const char* damage;
  const char* defence;
  const char* speed;
  const char* dodge;
  const char* spirit;
};

// Rows of one race share their bases: each 人 row is 165 throughout, each 魔 row
// 167/166/166/163/163, each 仙 row 167/160/166/167/165. Character 6 has no row, and each race
// appears with both genders.
const NewGameCase NEW_GAMES[] = {
    {1, 3, "女儿村", "g", "人", {165, 165, 165, 165, 165}, "2405/2405/2405", "1495/1495", "360", "624", "585", "883.5", "10", "459"},
    {2, 1, "大唐官府", "g", "人", {165, 165, 165, 165, 165}, "2405/2405/2405", "1495/1495", "776", "886", "585", "165", "586", "459"},
    {3, 1, "大唐官府", "b", "人", {165, 165, 165, 165, 165}, "2405/2405/2405", "1495/1495", "776", "886", "585", "165", "586", "459"},
    {4, 3, "化生寺", "b", "人", {165, 165, 165, 165, 165}, "2405/2405/2405", "1495/1495", "360", "573", "585", "165", "586", "459"},
    {5, 3, "盘丝洞", "g", "魔", {167, 166, 166, 163, 163}, "2865/2865/2865", "1287/1287", "410", "778", "566", "163", "586", "460"},
    {7, 2, "魔王寨", "b", "魔", {167, 166, 166, 163, 163}, "2865/2865/2865", "1287/1287", "410", "773", "566", "163", "586", "460"},
    {8, 3, "狮驼岭", "b", "魔", {167, 166, 166, 163, 163}, "2865/2865/2865", "1287/1287", "410", "647", "566", "163", "586", "460"},
    {9, 3, "普陀山", "g", "仙", {167, 160, 166, 167, 165}, "2213/2213/2213", "1664/1664", "312", "572", "605", "165", "586", "456"},
    {10, 2, "龙宫", "g", "仙", {167, 160, 166, 167, 165}, "2213/2213/2213", "1664/1664", "312", "730", "605", "165", "586", "456"},
    {11, 1, "天宫", "b", "仙", {167, 160, 166, 167, 165}, "2622/2622/2622", "1664/1664", "312", "660", "605", "165", "586", "456"},
    {12, 3, "五庄观", "b", "仙", {167, 160, 166, 167, 165}, "2213/2213/2213", "2176/2176", "312", "815", "605", "165", "586", "456"},
};

// Each row creates a character through the screens with pet 3 and a name padded by two spaces at
// each end; only those outer spaces may be cut.
TEST(ShellCreation, NewGameForEachRaceAndGender) {
  const char* names[] = {"飞燕女", "英女侠", "逍遥生", "剑侠客", "狐美人", "骨精灵",
                         "巨魔王", "虎头怪", "舞天姬", "玄彩娥", "神天兵", "龙太子"};
  // Character `who` takes the letter at who-1, so character 5 gives 'e' and the path
  // datax/rwani/e0.lyr, ending in the animation code "0" that a new game sets.
  const char letters[] = "abcdefghijkl";
  for (const auto& c : NEW_GAMES) {
    SCOPED_TRACE(c.sect);
    TestGame t;
    newGame(t, c.who, c.option, "  无名 氏  ", 3);
    const GameState& s = t.state();
    EXPECT_EQ(s.playerName, "无名 氏");
    EXPECT_EQ(s.sect, c.sect);
    EXPECT_EQ(s.gender, c.gender);
    EXPECT_EQ(s.race, c.race);
    EXPECT_EQ(s.characterName, names[c.who - 1]);
    EXPECT_EQ(s.baseCon, c.bases[0]);
    EXPECT_EQ(s.baseMag, c.bases[1]);
    EXPECT_EQ(s.baseStr, c.bases[2]);
    EXPECT_EQ(s.baseEnd, c.bases[3]);
    EXPECT_EQ(s.baseAgi, c.bases[4]);
    EXPECT_EQ(s.animationCode, "0");
    EXPECT_EQ(t.game.animationPath(), std::string("datax/rwani/") + letters[c.who - 1] + "0.lyr");
    EXPECT_EQ(text(t, "main", "playerpic_d"), t.game.animationPath());

    // The label shows the stored money with four zeros after it: the 2000 a new game holds reads
    // 20000000两, just as 3000 after the help bonus reads 30000000两.
    EXPECT_EQ(text(t, "main", "playermoney"), "20000000两");
    // Vitality and stamina start at 200 of a 1465 cap; the regeneration tests climb from here.
    EXPECT_EQ(text(t, "main", "yx_hl"), "200/1465");
    EXPECT_EQ(text(t, "main", "yx_tl"), "200/1465");
    EXPECT_EQ(text(t, "main", "yx_ql"), "890");
    EXPECT_EQ(text(t, "main", "yx_rq"), "0");
    EXPECT_EQ(text(t, "main", "yx_name"), "无名 氏");
    EXPECT_EQ(text(t, "main", "yx_menpai"), c.sect);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(text(t, "main", attributeLabel(k)), std::to_string(c.bases[k])) << attributeLabel(k);
    const std::pair<const char*, const char*> stats[] = {
        {"yx_blood", c.blood}, {"yx_magic", c.magic}, {"yx_mz", c.hit}, {"yx_sh", c.damage},
        {"yx_fy", c.defence},  {"yx_sd", c.speed},    {"yx_db", c.dodge}, {"yx_mg", c.spirit}};
    for (auto [label, want] : stats)
      if (*want) EXPECT_EQ(text(t, "main", label), want) << label;

    const Screen* main = t.game.screen("main");
    EXPECT_EQ(main->caption, "铸星记Offline - (东海一区[听潮阁] - 无名 氏[120])");
    EXPECT_EQ(main->left, 2160);
    EXPECT_EQ(main->top, 2040);
    EXPECT_FALSE(t.game.isModal("main"));
    // The portrait follows the character number, while the pet picture follows the pet argument,
    // 3, not the character.
    EXPECT_EQ(t.control("main", "playerpic_j").picture, Picture::portrait(c.who));
    EXPECT_EQ(t.control("main", "playerpet").picture, Picture::pet(3));
    // The creation screen is gone and the start screen stays hidden.
    EXPECT_EQ(t.game.screen("come"), nullptr);
    EXPECT_FALSE(t.game.screen("start")->visible);
    EXPECT_TRUE(t.messages.records.empty());
  }
}

// Fills the state a character carries, restarts with the question answered yes and creates again.
// Everything but the title must return to new-game values, on screen as well as in the state.
TEST(ShellCreation, NewGameClearsTheOldCharacterButKeepsTheTitle) {
  TestGame t;
  newGame(t, 1, 1);
  GameState& s = t.state();
  s.inventory.set(4, weaponOfKind(28));
  s.equipment.set(3, weaponOfKind(22));
  s.popularity = 7;
  s.selectedSlot = 4;
  s.animationCode = "3";
  s.money = 5;
  s.title = "三界菁英";
  t.answers.queue = {Answer::Yes};
  ASSERT_EQ(t.click("main", "restart"), "");

  // The start screen already exists, so newGame skips start() and clicks its Image2 straight away.
  newGame(t, 7, 2, "second");
  EXPECT_EQ(s.inventory.get(4, gemItem(1, 1)), BagSlot());
  EXPECT_EQ(s.equipment.get(3, WornSlot()), WornSlot::empty());
  EXPECT_FALSE(t.control("main", "ongoods", 3).visible);
  EXPECT_EQ(t.control("main", "playergoods", 4).picture, Picture::emptySlot());
  EXPECT_EQ(s.popularity, 0);
  EXPECT_EQ(s.selectedSlot, 0);
  EXPECT_EQ(s.animationCode, "0");
  EXPECT_EQ(text(t, "main", "playermoney"), "20000000两");
  EXPECT_EQ(s.title, "三界菁英");
  EXPECT_EQ(text(t, "main", "playerch"), "三界菁英");
}

// Image2 hides the start screen and opens creation modally. The first character, pet and sect
// option are already selected, and gender is set before any name is entered.
TEST(ShellCreation, OpeningSelectsTheFirstCharacterPetAndSect) {
  TestGame t;
  t.game.start();
  t.click("start", "Image2");
  EXPECT_FALSE(t.game.screen("start")->visible);
  ASSERT_TRUE(t.game.acceptsInput("come"));
  EXPECT_TRUE(t.game.isModal("come"));
  EXPECT_EQ(t.game.screen("come")->caption, "建立您的人物");
  EXPECT_TRUE(t.control("come", "rw", 1).selected);
  EXPECT_TRUE(t.control("come", "rw_s", 1).selected);
  EXPECT_TRUE(t.control("come", "menpaia", 1).selected);
  EXPECT_EQ(text(t, "come", "playzxm"), "飞燕女");
  EXPECT_EQ(t.control("come", "choosepic").picture, Picture::portrait(1));
  EXPECT_EQ(t.control("come", "choose_pet").picture, Picture::pet(1));
  EXPECT_EQ(text(t, "come", "playermenpai"), "大唐官府");
  EXPECT_EQ(text(t, "come", "playerct"), "datax/rwani/a0.lyr");
  EXPECT_EQ(t.state().gender, "g");
  const Control& race = t.control("come", "menpai_js");
  const Control& shadow = t.control("come", "menpai_js2");
  EXPECT_EQ(race.text, "人");
  EXPECT_EQ(shadow.text, "人");
  EXPECT_EQ(shadow.left, race.left + 30);
  EXPECT_EQ(shadow.top, race.top + 10);
}

// Every figure stands on the floor the background lights, centred in the
// frame beside the grid.
TEST(ShellCreation, CharacterGridAndStandingFigure) {
  const auto bg = screenBackground("come");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->ornament, Ornament::FigureFloor);
  const FigureStand stand = bg->stand;
  EXPECT_EQ(stand, (FigureStand{360, 2055, 4455}));
  EXPECT_LT(stand.floor, bg->height);
  EXPECT_LT(stand.frameLeft + stand.frameWidth, bg->width);
  TestGame t;
  t.game.start();
  t.click("start", "Image2");
  // Twelve heads sit in rows of four, 1200 apart. Head 6 is column (6-1)%4 = 1 and row (6-1)/4 =
  // 1, so it sits 1200 right of head 1 and 1200 below it. Each head is 1215 wide, 15 more than the
  // step.
  for (int i = 1; i <= 12; ++i) {
    const Control& b = t.control("come", "rw", i);
    EXPECT_EQ(b.width, 1215);
    EXPECT_EQ(b.left - t.control("come", "rw", 1).left, 1200 * ((i - 1) % 4));
    EXPECT_EQ(b.top - t.control("come", "rw", 1).top, 1200 * ((i - 1) / 4));
    EXPECT_EQ(b.picture, Picture::head(i));

    // The clicked head's figure must stand with its bottom on the floor and its centre on
    // frameLeft + frameWidth/2 (integer division). Line1 then spans the figure's width at that
    // floor.
    t.click("come", "rw", i);
    const Control& fig = t.control("come", "bigrw");
    EXPECT_EQ(fig.picture, Picture::figure(i));
    EXPECT_EQ(fig.top + fig.height, stand.floor);
    EXPECT_EQ(fig.left + fig.width / 2, stand.frameWidth / 2 + stand.frameLeft);
    EXPECT_GE(fig.left, stand.frameLeft);
    EXPECT_GE(fig.top, 840);
    const Control& floor = t.control("come", "Line1");
    EXPECT_EQ(floor.x1, fig.left);
    EXPECT_EQ(floor.x2, fig.left + fig.width);
    EXPECT_EQ(floor.y1, stand.floor);
    // Sums the numbers of the selected heads; with the one selection expected, the sum is the
    // clicked head's number.
    int chosen = 0;
    for (int j = 1; j <= 12; ++j) chosen += t.control("come", "rw", j).selected ? j : 0;
    EXPECT_EQ(chosen, i);
  }
}

// The first two sect options follow the race and the third follows the character. After each pick
// option 1 is selected again, and choosing option 2 must change the shown sect.
TEST(ShellCreation, SectOptionsFollowRaceAndGender) {
  struct Case {
    int who;
    const char* options[3];
  } cases[] = {
      {1, {"大唐官府", "方寸山", "女儿村"}}, {3, {"大唐官府", "方寸山", "化生寺"}},
      {6, {"阴曹地府", "魔王寨", "盘丝洞"}}, {8, {"阴曹地府", "魔王寨", "狮驼岭"}},
      {10, {"天宫", "龙宫", "普陀山"}},      {12, {"天宫", "龙宫", "五庄观"}},
  };
  TestGame t;
  t.game.start();
  t.click("start", "Image2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    t.click("come", "menpaia", 3);  // another character resets it to option 1
    t.click("come", "rw", c.who);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(text(t, "come", "menpaia", k), c.options[k - 1]);
    EXPECT_TRUE(t.control("come", "menpaia", 1).selected);
    EXPECT_FALSE(t.control("come", "menpaia", 3).selected);
    EXPECT_EQ(text(t, "come", "playermenpai"), c.options[0]);
    t.click("come", "menpaia", 2);
    EXPECT_EQ(text(t, "come", "playermenpai"), c.options[1]);
  }
}

// An empty or all-space name gives one plain message and empties the box. Creation keeps waiting,
// with no main window and no name stored.
TEST(ShellCreation, BlankNameIsRefusedAndTheBoxEmptied) {
  for (const char* blank : {"", " ", "        "}) {
    TestGame t;
    t.game.start();
    t.click("start", "Image2");
    t.game.type("come", "Text1", -1, blank);
    t.click("come", "enter");
    ASSERT_EQ(t.messages.records.size(), 1u);
    EXPECT_EQ(t.messages.records[0].text, "请输入您的名字或不要只输入空格！");
    EXPECT_EQ(t.messages.records[0].title, "铸星记");
    EXPECT_FALSE(t.messages.records[0].yesNo);
    EXPECT_EQ(text(t, "come", "Text1"), "");
    EXPECT_EQ(t.game.screen("main"), nullptr);
    EXPECT_TRUE(t.game.acceptsInput("come"));
    EXPECT_EQ(t.state().playerName, "");
  }
}

// A '+' or a character beyond U+FFFF is refused with its own message; trimming " 英雄+ " still
// leaves the '+'. Name and gender stay unchanged, and the same screen then accepts a good name.
TEST(ShellCreation, NameTheSaveFileCannotHoldIsRefused) {
  for (const char* bad : {"a+b", " 英雄+ ", "\U0001F600"}) {
    SCOPED_TRACE(bad);
    TestGame t;
    t.game.start();
    t.click("start", "Image2");
    const std::string gender = t.state().gender;
    t.game.type("come", "Text1", -1, bad);
    t.click("come", "enter");
    ASSERT_EQ(t.messages.records.size(), 1u);
    EXPECT_EQ(t.messages.records[0].text, "名字中含有无法保存的字符，请换一个名字！");
    EXPECT_FALSE(t.messages.records[0].yesNo);
    EXPECT_EQ(text(t, "come", "Text1"), "");
    EXPECT_EQ(t.game.screen("main"), nullptr);
    EXPECT_TRUE(t.game.acceptsInput("come"));
    EXPECT_EQ(t.state().playerName, "");
    EXPECT_EQ(t.state().gender, gender);
    // A good name afterwards starts the game.
    t.game.type("come", "Text1", -1, "good");
    t.click("come", "enter");
    EXPECT_EQ(t.state().playerName, "good");
  }
}

// Only plain spaces at the ends are cut: a lone U+3000 is kept as a name and inner spaces stay.
// Ten characters keep their first eight, 24 bytes in UTF-8, so the cut counts characters.
TEST(ShellCreation, NameKeepsInnerAndOtherWhiteSpaceAndIsCutToEight) {
  struct Case {
    const char* typed;
    const char* name;
  } cases[] = {{" abc ", "abc"}, {"\u3000", "\u3000"}, {"一二三四五六七八九十", "一二三四五六七八"}, {"a b", "a b"}};
  for (const auto& c : cases) {
    TestGame t;
    newGame(t, 1, 1, c.typed);
    EXPECT_EQ(t.state().playerName, c.name);
  }
}

// Picking character 4 sets gender "b" at once, and cancel keeps it. Cancel only hides creation, so
// reopening shows head 4 and the typed name; start is modal while shown.
TEST(ShellCreation, BrowsingSetsGenderEvenAfterCancel) {
  TestGame t;
  t.game.start();
  t.click("start", "Image2");
  t.click("come", "rw", 4);
  t.game.type("come", "Text1", -1, "kept");
  EXPECT_EQ(t.state().gender, "b");
  ASSERT_EQ(t.click("come", "cancel"), "");
  EXPECT_EQ(t.state().gender, "b");
  EXPECT_FALSE(t.game.screen("come")->visible);
  EXPECT_TRUE(t.game.screen("start")->visible);
  EXPECT_TRUE(t.game.isModal("start"));
  // Opened again, it keeps its selections and the typed name.
  t.click("start", "Image2");
  EXPECT_TRUE(t.control("come", "rw", 4).selected);
  EXPECT_EQ(text(t, "come", "Text1"), "kept");
  EXPECT_EQ(t.state().gender, "b");
}

// The close box acts as cancel, and the game keeps running.
TEST(ShellCreation, CloseBoxCancels) {
  TestGame t;
  t.game.start();
  t.click("start", "Image2");
  ASSERT_EQ(t.game.closeBox("come"), "");
  EXPECT_FALSE(t.game.screen("come")->visible);
  EXPECT_TRUE(t.game.acceptsInput("start"));
  EXPECT_FALSE(t.game.exited());
}

// A finished creation removes the come screen, so after a restart Image2 builds it anew: head 1
// selected, an empty name and gender "g", unlike the cancel case above.
TEST(ShellCreation, AFreshScreenAfterEachNewGame) {
  TestGame t;
  newGame(t, 12, 2, "first");
  t.answers.queue = {Answer::Yes};
  t.click("main", "restart");
  t.click("start", "Image2");
  EXPECT_TRUE(t.control("come", "rw", 1).selected);
  EXPECT_FALSE(t.control("come", "rw", 12).selected);
  EXPECT_EQ(text(t, "come", "Text1"), "");
  EXPECT_EQ(t.state().gender, "g");
}

}  // namespace
}  // namespace zxj::testing
