// Lucky work: paying, the running light, every row of the outcome table and
// closing the screen in the middle of a run.
#include <cctype>
#include <cmath>

#include "TestGame.h"
#include "luckywork/LuckyWork.h"
#include "screens/MainTexts.h"

namespace zxj {
namespace {

using testing::TestGame;

// The draw r that gives `v` from 1..n.
double pick(int v, int n) { return (v - 0.5) / n; }

struct Lucky : ::testing::Test {
  TestGame g;
  void SetUp() override {
    g.state().characterShown = true;
    g.state().money = 2000;
    g.state().vitality = 200;
    g.state().stamina = 200;
    g.game.ensure(ScreenId::Main);
    g.game.show(ScreenId::Main, false);
    g.game.open(Route::LuckyWork);
  }
  Control& c(const std::string& name, int i = -1) { return g.control("dagong", name, i); }
  bool jisiRunning() { return g.game.screen("dagong")->timer("jisi")->running; }
  std::vector<int> litLights() {
    std::vector<int> lit;
    for (int i = 1; i <= 6; ++i)
      if (c("light", i).visible) lit.push_back(i);
    return lit;
  }
  void stopWith(int k, int m) {
    g.draws({pick(k, 6), pick(m, 9)});
    ASSERT_EQ(g.click("dagong", "Command1"), "");
  }
};

struct Row {
  int k, m;
  double money;
  int16_t stamina, vitality;  // before the outcome (after paying)
  const char* line1;
  const char* line2;
  double moneyAfter;
  int16_t staminaAfter, vitalityAfter;
};

const char* const QUIET = "虽然车水马龙，但无商机！";
const char* const NO_BABY = "您烧了一个小时的双，连个宝宝都没遇到！";
const char* const FREE_TIME = "没事做，无聊发发呆，弄了100体力100活力！";
const char* const CHEAP_BOOK = "无聊逛街，居然发现有人黄帝内经摆错价，少个零！";
const char* const RING_70 = "恭喜您，70环卖了80000两！";

const Row ROWS[] = {
    {1, 1, 2000, 200, 180, "您压了一趟送往空度禅师的镖，得到了20000两！", "", 2002, 200, 180},
    {1, 6, 2000, 200, 180, "您压了一趟送往空度禅师的镖，得到了20000两！", "", 2002, 200, 180},
    {1, 7, 2000, 200, 180, "您压了一趟送往菩提祖师的镖，得到了20000两及一本天阵！", "恭喜您，天阵卖了500000两！", 2052,
     200, 180},
    {1, 8, 2000, 200, 180, "您啥也没做，恢复了80点体力！", "", 2000, 280, 180},
    {1, 9, 2000, 1400, 180, "您啥也没做，恢复了80点体力！", "", 2000, 1465, 180},
    {2, 1, 2000, 200, 180, "您抓了一小时鬼，得到了100000两！", "", 2010, 200, 180},
    {2, 7, 2000, 200, 180, "您抓了一小时鬼，得到了100000两！", "", 2010, 200, 180},
    {2, 8, 2000, 200, 180, "您抓了一小时鬼，得到了100000两及一80环！", "恭喜您，80环卖了150000两！", 2025, 200, 180},
    {2, 9, 2000, 200, 180, "您抓了一小时鬼，得到了100000两及一80环！", "恭喜您，80环卖了150000两！", 2025, 200, 180},
    {3, 1, 5, 200, 180, "您烧了一个小时的双，花了20000两药钱！", "", 3, 200, 180},
    {3, 4, 2000, 200, 180, "您烧了一个小时的双，花了20000两药钱！", "", 1998, 200, 180},
    {3, 2, 4, 200, 180, NO_BABY, "", 4, 200, 180},
    {3, 4, 0, 200, 180, NO_BABY, "", 0, 200, 180},
    {3, 5, 2000, 200, 180, "您烧了一小时的双，花了20000两药钱，但得到一70环！", RING_70, 2006, 200, 180},
    {3, 7, 0, 200, 180, "您烧了一小时的双，花了20000两药钱，但得到一70环！", RING_70, 6, 200, 180},
    {3, 8, 199, 200, 180, "您烧了一小时的双，花了50000两药钱，但秒抓到一只极品宝宝", "恭喜您，极品宝宝卖了1000000两！",
     294, 200, 180},
    {3, 9, 200, 200, 180, "由于您烧双跳车，被投诉了，损失了100000两！", "", 190, 200, 180},
    {4, 1, 2000, 200, 180, QUIET, "", 2000, 200, 180},
    {4, 8, 50, 200, 180, QUIET, "", 50, 200, 180},
    {4, 9, 100, 200, 180, CHEAP_BOOK, "恭喜您，倒买倒卖赚了9000000两！", 1000, 200, 180},
    {4, 9, 0, 200, 180, CHEAP_BOOK, "恭喜您，倒买倒卖赚了9000000两！", 900, 200, 180},
    {4, 9, 101, 200, 180, FREE_TIME, "", 101, 300, 280},
    {4, 9, 1000, 1400, 1380, FREE_TIME, "", 1000, 1465, 1465},
    {4, 9, 1001, 200, 180, QUIET, "", 1001, 200, 180},
    {4, 9, 5000, 200, 180, QUIET, "", 5000, 200, 180},
    {4, 9, 5001, 200, 180, "由于您贪图小便宜，结果被骗了5000000两！", "", 4501, 200, 180},
    {5, 1, 2000, 200, 180, "刷了半天副本，啥东西也没得到！", "", 2000, 200, 180},
    {5, 6, 2000, 200, 180, "刷了半天副本，啥东西也没得到！", "", 2000, 200, 180},
    {5, 7, 2005, 200, 180, "刷车迟副本，居然挂了！损失10%金钱！", "", 1804, 200, 180},
    {5, 7, 9, 200, 180, "刷车迟副本，居然挂了！损失10%金钱！", "", 8, 200, 180},
    {5, 8, 2000, 200, 180, "您点化了套装，居然带定心术！", "恭喜您，定心术套装卖了6000000两！", 2600, 200, 180},
    {5, 9, 2000, 200, 180, "您点化了套装，居然带定心术！", "恭喜您，定心术套装卖了6000000两！", 2600, 200, 180},
    {6, 1, 2000, 1465, 180, "挖了十张图，放了十处作者，大满贯啊！", "看你这么可怜，阿砚送你40体力！", 2000, 1465, 180},
    {6, 5, 2000, 200, 180, "挖了十张图，放了十处作者，大满贯啊！", "看你这么可怜，阿砚送你40体力！", 2000, 240, 180},
    {6, 6, 2000, 200, 180, "挖了十张图，就得到一70环，可怜啊！", RING_70, 2008, 200, 180},
    {6, 7, 2000, 200, 180, "挖了十张图，就得到一70环，可怜啊！", RING_70, 2008, 200, 180},
    {6, 8, 2000, 200, 180, "就挖了一张图，居然得到本高级神佑复生！", "恭喜您，高级神佑复生卖了10000000两！", 3000, 200, 180},
    {6, 9, 2000, 200, 180, "就挖了一张图，居然得到本高级神佑复生！", "恭喜您，高级神佑复生卖了10000000两！", 3000, 200, 180},
};

// The rule: the lines of each row and what it does to money, stamina and
// vitality, and which of them it says it changed.
TEST(LuckyOutcome, EveryRowOfTheOutcomeTable) {
  for (const Row& r : ROWS) {
    SCOPED_TRACE(::testing::Message() << "k=" << r.k << " m=" << r.m << " money=" << r.money);
    GameState s;
    s.money = r.money;
    s.stamina = r.stamina;
    s.vitality = r.vitality;
    const LuckyOutcome o = luckyOutcome(r.k, r.m, r.money);
    EXPECT_EQ(o.line1, r.line1);
    EXPECT_EQ(o.line2, r.line2);
    const LuckyChange c = applyLuckyOutcome(s, o);
    EXPECT_EQ(s.money, r.moneyAfter);
    EXPECT_EQ(s.stamina, r.staminaAfter);
    EXPECT_EQ(s.vitality, r.vitalityAfter);
    EXPECT_EQ(c.money, r.moneyAfter != r.money);
    EXPECT_EQ(c.stamina, r.staminaAfter != r.stamina);
    EXPECT_EQ(c.vitality, r.vitalityAfter != r.vitality);
  }
}

// The screen: stopping pays nothing more, shows the outcome's lines, lights
// the drawn activity and shows again only the labels the outcome changed.
// Rows of each kind: money, stamina, stamina and vitality, nothing, a tenth.
TEST_F(Lucky, StoppingShowsTheOutcome) {
  for (const Row* r : {&ROWS[0], &ROWS[3], &ROWS[4], &ROWS[12], &ROWS[21], &ROWS[22], &ROWS[28], &ROWS[32]}) {
    SCOPED_TRACE(::testing::Message() << "k=" << r->k << " m=" << r->m << " money=" << r->money);
    g.state().vitality = static_cast<int16_t>(r->vitality + 20);
    g.state().stamina = r->stamina;
    ASSERT_EQ(g.click("dagong", "Command1"), "");
    ASSERT_EQ(c("Command1").text, "停止");
    g.state().money = r->money;
    // Sentinels show which lagging labels the outcome shows again: money
    // shown bare and a stamina no game has.
    g.state().moneyShownBare = true;
    g.state().shownStamina = -1;
    stopWith(r->k, r->m);
    const MainTexts d = mainTexts(g.state());

    EXPECT_EQ(c("Label1").text, r->line1);
    EXPECT_EQ(c("Label2").text, r->line2);
    EXPECT_EQ(g.state().money, r->moneyAfter);
    EXPECT_EQ(g.state().vitality, r->vitalityAfter);
    EXPECT_EQ(litLights(), std::vector<int>{r->k});
    EXPECT_EQ(c("Command1").text, "开始");
    EXPECT_EQ(c("Command1").picture, Picture::button("开始"));
    EXPECT_FALSE(jisiRunning());
    EXPECT_EQ(d.playermoney, r->moneyAfter != r->money ? moneyText(r->moneyAfter) : "0两");
    EXPECT_EQ(d.yx_tl, energyText(r->staminaAfter != r->stamina ? r->staminaAfter : int16_t{-1}));
    EXPECT_EQ(d.yx_hl, energyText(r->vitalityAfter));
  }
}

// The sum a message names, in the game's text units: every number written
// just before `unit` (or before 点 and the unit), negative after a word of
// paying or losing.
int namedSum(const std::string& text, const std::string& unit) {
  int sum = 0;
  for (std::size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + unit.size())) {
    std::size_t from = at;
    const std::string dian = "点";  // 80点体力
    if (from >= dian.size() && text.compare(from - dian.size(), dian.size(), dian) == 0) from -= dian.size();
    const std::size_t end = from;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
    if (from == end) continue;
    const int n = std::stoi(text.substr(from, end - from));
    const std::string before = text.substr(0, from);
    bool paid = false;
    for (const char* word : {"花了", "损失了", "被骗了"})
      paid = paid || before.ends_with(word);
    sum += paid ? -n : n;
  }
  return sum;
}

// The money and points each message names are what its outcome moves: a
// coin is ten thousand 两 on the screen. A changed amount without its text
// (or the other way round) is caught here.
TEST(LuckyOutcome, EveryMessageNamesWhatItMoves) {
  const double moneys[] = {0, 100, 101, 199, 200, 1000, 1001, 5001};
  for (int k = 1; k <= LUCKY_ACTIVITIES; ++k)
    for (int m = 1; m <= LUCKY_LUCK; ++m)
      for (double money : moneys) {
        SCOPED_TRACE(::testing::Message() << k << "/" << m << "/" << money);
        const LuckyOutcome o = luckyOutcome(k, m, money);
        const std::string said = o.line1 + o.line2;
        const int coins = namedSum(said, "两") / 10000;
        const int stamina = namedSum(said, "体力");
        const int vitality = namedSum(said, "活力");
        EXPECT_EQ(namedSum(said, "两") % 10000, 0);
        EXPECT_EQ(coins, o.effect == LuckyEffect::AddMoney ? o.amount : 0);
        const bool addsStamina = o.effect == LuckyEffect::AddStamina || o.effect == LuckyEffect::AddBoth;
        EXPECT_EQ(stamina, addsStamina ? o.amount : 0);
        EXPECT_EQ(vitality, o.effect == LuckyEffect::AddBoth ? o.amount : 0);
        EXPECT_EQ(said.find("10%") != std::string::npos, o.effect == LuckyEffect::CutTenth);
      }
}

// Every activity, every luck and every money range has a message: no paid
// run ends in silence, and no outcome takes money below 0.
TEST(LuckyOutcome, EveryDrawSpeaksAndNeverDrivesMoneyNegative) {
  const double moneys[] = {0, 1, 4, 4.5, 5, 9, 10, 100, 100.5, 101, 199, 200, 500, 1000, 1000.5, 1001, 5000, 5001, 1e9};
  for (int k = 1; k <= 6; ++k)
    for (int m = 1; m <= 9; ++m)
      for (double money : moneys) {
        SCOPED_TRACE(::testing::Message() << k << "/" << m << "/" << money);
        LuckyOutcome o = luckyOutcome(k, m, money);
        EXPECT_FALSE(o.line1.empty());
        GameState s;
        s.money = money;
        applyLuckyOutcome(s, o);
        EXPECT_GE(s.money, 0);
      }
}

TEST(LuckyOutcome, IncreasesAreCappedAndSumsOutsideSixteenBitsNotCarriedOut) {
  GameState s;
  s.stamina = 32000;   // only the help screen's bonus goes this high
  s.vitality = 32700;  // + 100 leaves the 16-bit range
  LuckyChange c = applyLuckyOutcome(s, luckyOutcome(4, 9, 500));
  EXPECT_EQ(s.stamina, 1465);
  EXPECT_TRUE(c.stamina);
  EXPECT_EQ(s.vitality, 32700);
  EXPECT_FALSE(c.vitality);
  EXPECT_FALSE(c.money);
}

TEST_F(Lucky, StartPaysTwentyVitalityEvenTheLastTwenty) {
  g.state().vitality = 20;
  g.state().stamina = 77;
  c("Label1").text = "old";
  c("Label2").text = "old";
  ASSERT_EQ(g.click("dagong", "Command1"), "");
  EXPECT_EQ(g.state().vitality, 0);
  EXPECT_EQ(mainTexts(g.state()).yx_hl, "0/1465");
  EXPECT_EQ(mainTexts(g.state()).yx_tl, "77/1465");
  EXPECT_EQ(c("Command1").text, "停止");
  EXPECT_EQ(c("Command1").picture, Picture::button("停止"));
  EXPECT_TRUE(jisiRunning());
  EXPECT_EQ(c("Label1").text, "");
  EXPECT_EQ(c("Label2").text, "");
}

TEST_F(Lucky, StartRefusedBelowTwentyVitality) {
  g.state().vitality = 19;
  c("Label2").text = "old";
  ASSERT_EQ(g.click("dagong", "Command1"), "");
  EXPECT_EQ(c("Label1").text, "打工至少需要20点活力，您不够哦！");
  EXPECT_EQ(c("Label2").text, "");
  EXPECT_EQ(g.state().vitality, 19);
  EXPECT_EQ(c("Command1").text, "开始");
  EXPECT_FALSE(jisiRunning());
  EXPECT_EQ(g.random.pending(), 0u);
  EXPECT_TRUE(g.messages.records.empty());
}

TEST_F(Lucky, EachTickLightsOnlyTheDrawnLight) {
  ASSERT_EQ(g.click("dagong", "Command1"), "");
  for (int k : {3, 3, 6, 1}) {
    g.draws({pick(k, 6)});
    ASSERT_EQ(g.game.tick("jisi"), "");
    EXPECT_EQ(litLights(), std::vector<int>{k});
  }
  // The light that was lit plays no part in the outcome's draw.
  stopWith(5, 1);
  EXPECT_EQ(litLights(), std::vector<int>{5});
  // Stopped, the timer no longer fires and draws nothing.
  g.draws({pick(2, 6)});
  ASSERT_EQ(g.game.tick("jisi", 5), "");
  EXPECT_EQ(litLights(), std::vector<int>{5});
  EXPECT_EQ(g.random.pending(), 1u);
}

TEST_F(Lucky, ClosingMidRunThenStoppingAfterReopeningCostsNothingMore) {
  ASSERT_EQ(g.click("dagong", "Command1"), "");
  g.draws({pick(4, 6)});
  ASSERT_EQ(g.game.tick("jisi"), "");
  ASSERT_EQ(g.click("dagong", "Image1"), "");
  EXPECT_FALSE(g.game.screen("dagong")->visible);
  EXPECT_EQ(g.state().vitality, 180);

  g.game.open(Route::LuckyWork);
  EXPECT_TRUE(g.game.screen("dagong")->visible);
  EXPECT_EQ(c("Command1").text, "停止");
  EXPECT_TRUE(litLights().empty());
  EXPECT_FALSE(jisiRunning());

  stopWith(2, 1);
  EXPECT_EQ(c("Label1").text, "您抓了一小时鬼，得到了100000两！");
  EXPECT_EQ(g.state().money, 2010);
  EXPECT_EQ(g.state().vitality, 180);
  EXPECT_EQ(c("Command1").text, "开始");
}

TEST_F(Lucky, ReopeningKeepsTheMessagesAndPutsTheLightOut) {
  ASSERT_EQ(g.click("dagong", "Command1"), "");
  stopWith(1, 7);
  ASSERT_EQ(g.game.closeBox("dagong"), "");
  EXPECT_FALSE(g.game.screen("dagong")->visible);
  g.game.open(Route::LuckyWork);
  EXPECT_EQ(c("Label1").text, "您压了一趟送往菩提祖师的镖，得到了20000两及一本天阵！");
  EXPECT_EQ(c("Label2").text, "恭喜您，天阵卖了500000两！");
  EXPECT_EQ(c("Command1").text, "开始");
  EXPECT_TRUE(litLights().empty());
}

// The start/stop button takes every left click; the second of a quick pair
// arrives as a double-click, which is its press, and acts at its release.
TEST_F(Lucky, EveryLeftClickOnTheButtonStartsOrStops) {
  struct Case {
    MouseKind kind;
    MouseButton button;
    bool acts;
  };
  const Case cases[] = {{MouseKind::Click, MouseButton::Left, true},
                        {MouseKind::DblClick, MouseButton::Left, false},
                        {MouseKind::Press, MouseButton::Left, false},
                        {MouseKind::Release, MouseButton::Left, false},
                        {MouseKind::Click, MouseButton::Right, false},
                        {MouseKind::DblClick, MouseButton::Right, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind) * 10 + static_cast<int>(k.button));
    ASSERT_EQ(g.click("dagong", "Command1"), "");
    ASSERT_EQ(c("Command1").text, "停止");
    g.draws({pick(5, 6), pick(1, 9)});
    ASSERT_EQ(g.game.mouse("dagong", "Command1", -1, {k.kind, k.button, 0, 0}), "");
    EXPECT_EQ(c("Command1").text, k.acts ? "开始" : "停止");
    EXPECT_EQ(c("Label1").text, k.acts ? "刷了半天副本，啥东西也没得到！" : "");
    EXPECT_EQ(g.random.pending(), k.acts ? 0u : 2u);
    if (!k.acts) ASSERT_EQ(g.click("dagong", "Command1"), "");
    ASSERT_EQ(g.random.pending(), 0u);
  }
}

TEST_F(Lucky, LightsAndNamesStandOnAHexagonAroundTheButton) {
  const char* names[] = {"运镖", "抓鬼", "烧双", "交易", "副本", "挖图"};
  const uint32_t colours[] = {0xFF8080, 0xFF80FF, 0x00FF00, 0xFF0000, 0xFFFF00, 0xC0C0FF};
  const Control& b = c("Command1");
  const int cx = b.left + b.width / 2, cy = b.top + b.height / 2;
  for (int i = 1; i <= 6; ++i) {
    const Control& l = c("light", i);
    EXPECT_EQ(l.text, "●");
    EXPECT_EQ(l.color, colours[i - 1]);
    EXPECT_EQ(c("activity", i).text, names[i - 1]);
    const int x = l.left + l.width / 2 - cx, y = l.top + l.height / 2 - cy;
    // top, upper left, lower left, bottom, lower right, upper right
    const int sx[] = {0, -1, -1, 0, 1, 1}, sy[] = {-1, -1, 1, 1, 1, -1};
    EXPECT_EQ(x == 0 ? 0 : (x > 0 ? 1 : -1), sx[i - 1]) << i;
    EXPECT_EQ(y > 0 ? 1 : -1, sy[i - 1]) << i;
  }
  EXPECT_EQ(c("Label1").color, 0xFFFF00u);
  EXPECT_EQ(c("Label2").color, 0xFFFF00u);
  EXPECT_EQ(c("Image1").picture, Picture::close());
  EXPECT_EQ(g.game.screen("dagong")->background, Picture::background("dagong"));
}

}  // namespace
}  // namespace zxj
