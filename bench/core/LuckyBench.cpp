#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "luckywork/LuckyWork.h"

using namespace zxj;

// The stop button of a run under way: two draws, the outcome and the
// labels, dispatched through the game as a click.
static void BM_LuckyWorkStop(benchmark::State& st) {
  bench::BenchGame b;
  b.game.open(Route::LuckyWork);
  Control& button = b.game.screen("dagong")->at("Command1");
  const MouseEvent click{MouseKind::Click, MouseButton::Left, 0, 0};
  for (auto _ : st) {
    button.text = LUCKY_STOP;  // a run under way
    b.s.money = 2000;
    b.s.stamina = b.s.vitality = 200;
    b.game.mouse("dagong", "Command1", -1, click);
    benchmark::DoNotOptimize(b.s.money);
  }
}
BENCHMARK(BM_LuckyWorkStop);
