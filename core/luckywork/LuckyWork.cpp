/*
 * Resolves one turn of the lucky wheel. An activity k and a roll m select the first matching row
 * of a table, and some rows also test the current money. luckyOutcome only reads;
 * applyLuckyOutcome changes money, stamina or vitality and reports which of them changed.
 * payLuckyWork charges LUCKY_COST vitality and refuses when vitality is below that cost. Stamina
 * and vitality gains are capped at ENERGY_CAP, while money is not clamped here.
 */
#include "luckywork/LuckyWork.h"

#include <cmath>

namespace zxj {

const LuckyActivity LUCKY_ACTIVITY_LIST[LUCKY_ACTIVITIES] = {
    {"运镖", 0xFF8080}, {"抓鬼", 0xFF80FF}, {"烧双", 0x00FF00},
    {"交易", 0xFF0000}, {"副本", 0xFFFF00}, {"挖图", 0xC0C0FF},
};

namespace {

using Condition = bool (*)(double);

// Matches activity k when mFrom <= m <= mTo. For AddMoney the amount is in units of 10,000, as the
// texts show (amount 2 with 20000两); for the other effects it is in points.
struct Row {
  int k, mFrom, mTo;
  // Rows that share k and m split the money range between them: for k = 3, m = 2, money 4.5 fails
  // the >= 5 row and takes the next one.
  Condition when;  // on money before the outcome; nullptr = always
  const char* line1;
  const char* line2;
  LuckyEffect effect;
  int amount;
};

// Rows of one activity are tried in this order; the first match applies.
const Row ROWS[] = {
    {1, 1, 6, nullptr, "您压了一趟送往空度禅师的镖，得到了20000两！", "", LuckyEffect::AddMoney, 2},
    {1, 7, 7, nullptr, "您压了一趟送往菩提祖师的镖，得到了20000两及一本天阵！", "恭喜您，天阵卖了500000两！",
     LuckyEffect::AddMoney, 52},
    {1, 8, 9, nullptr, "您啥也没做，恢复了80点体力！", "", LuckyEffect::AddStamina, 80},

    {2, 1, 7, nullptr, "您抓了一小时鬼，得到了100000两！", "", LuckyEffect::AddMoney, 10},
    {2, 8, 9, nullptr, "您抓了一小时鬼，得到了100000两及一80环！", "恭喜您，80环卖了150000两！",
     LuckyEffect::AddMoney, 25},

    {3, 1, 4, [](double M) { return M >= 5; }, "您烧了一个小时的双，花了20000两药钱！", "",
     LuckyEffect::AddMoney, -2},
    {3, 1, 4, [](double M) { return M < 5; }, "您烧了一个小时的双，连个宝宝都没遇到！", "", LuckyEffect::None, 0},
    {3, 5, 7, nullptr, "您烧了一小时的双，花了20000两药钱，但得到一70环！", "恭喜您，70环卖了80000两！",
     LuckyEffect::AddMoney, 6},
    {3, 8, 9, [](double M) { return M < 200; }, "您烧了一小时的双，花了50000两药钱，但秒抓到一只极品宝宝",
     "恭喜您，极品宝宝卖了1000000两！", LuckyEffect::AddMoney, 95},
    {3, 8, 9, [](double M) { return M >= 200; }, "由于您烧双跳车，被投诉了，损失了100000两！", "",
     LuckyEffect::AddMoney, -10},

    {4, 1, 8, nullptr, "虽然车水马龙，但无商机！", "", LuckyEffect::None, 0},
    {4, 9, 9, [](double M) { return M > 100 && M <= 1000; }, "没事做，无聊发发呆，弄了100体力100活力！", "",
     LuckyEffect::AddBoth, 100},
    {4, 9, 9, [](double M) { return M > 5000; }, "由于您贪图小便宜，结果被骗了5000000两！", "",
     LuckyEffect::AddMoney, -500},
    {4, 9, 9, [](double M) { return M <= 100; }, "无聊逛街，居然发现有人黄帝内经摆错价，少个零！",
     "恭喜您，倒买倒卖赚了9000000两！", LuckyEffect::AddMoney, 900},
    // Between 1000 and 5000 the market is simply quiet, so a paid run
    // never ends without a word.
    {4, 9, 9, nullptr, "虽然车水马龙，但无商机！", "", LuckyEffect::None, 0},

    {5, 1, 6, nullptr, "刷了半天副本，啥东西也没得到！", "", LuckyEffect::None, 0},
    {5, 7, 7, nullptr, "刷车迟副本，居然挂了！损失10%金钱！", "", LuckyEffect::CutTenth, 0},
    {5, 8, 9, nullptr, "您点化了套装，居然带定心术！", "恭喜您，定心术套装卖了6000000两！", LuckyEffect::AddMoney,
     600},

    {6, 1, 5, nullptr, "挖了十张图，放了十处作者，大满贯啊！", "看你这么可怜，阿砚送你40体力！",
     LuckyEffect::AddStamina, 40},
    {6, 6, 7, nullptr, "挖了十张图，就得到一70环，可怜啊！", "恭喜您，70环卖了80000两！", LuckyEffect::AddMoney, 8},
    {6, 8, 9, nullptr, "就挖了一张图，居然得到本高级神佑复生！", "恭喜您，高级神佑复生卖了10000000两！",
     LuckyEffect::AddMoney, 1000},
};

// Adds to vitality or stamina with the 1465 cap; true when the value changed.
bool addCapped(int16_t& field, int amount) {
  int16_t before = field;
  if (!addTo(field, amount)) return false;
  // The clamp is applied after adding. A field already at ENERGY_CAP stays equal to before, so
  // false is returned.
  if (field >= ENERGY_CAP) field = ENERGY_CAP;
  return field != before;
}

}  // namespace

LuckyOutcome luckyOutcome(int k, int m, double money) {
  for (const Row& r : ROWS) {
    // The first row whose k, m range and condition all fit wins. With k = 4, m = 9 and money 3000,
    // none of the three conditioned rows pass, so the unconditioned last row applies.
    if (r.k != k || m < r.mFrom || m > r.mTo) continue;
    if (r.when && !r.when(money)) continue;
    return {r.line1, r.line2, r.effect, r.amount};
  }
  return {};  // k or m outside the wheel: nothing happens
}

LuckyChange applyLuckyOutcome(GameState& s, const LuckyOutcome& o) {
  LuckyChange c;
  const double before = s.money;
  switch (o.effect) {
    case LuckyEffect::None:
      break;
    case LuckyEffect::AddMoney:
      // In the table, each negative amount sits on a row that requires at least that much money:
      // -2 needs 5, -10 needs 200, and -500 needs more than 5000.
      s.money += o.amount;
      break;
    case LuckyEffect::CutTenth:
      // The result rounds down: 1234 becomes floor(1110.6), which is 1110.
      s.money = std::floor(s.money * 0.9);
      break;
    case LuckyEffect::AddStamina:
      c.stamina = addCapped(s.stamina, o.amount);
      break;
    case LuckyEffect::AddBoth:
      c.stamina = addCapped(s.stamina, o.amount);
      c.vitality = addCapped(s.vitality, o.amount);
      break;
  }
  // The flag compares against the saved balance, so AddMoney 0, or CutTenth on a balance of 0,
  // reports no change.
  c.money = s.money != before;
  return c;
}

bool payLuckyWork(GameState& s) {
  // Vitality below LUCKY_COST is refused untouched; otherwise the result of addTo decides.
  if (s.vitality < LUCKY_COST) return false;
  return addTo(s.vitality, -LUCKY_COST);
}

}  // namespace zxj
