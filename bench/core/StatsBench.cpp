/*
 * Times recomputeStats for the sect 女儿村 on a state whose only worn item is the drawn weapon in
 * slot 3, all base attributes 165.
 */
#include <benchmark/benchmark.h>

#include "ItemText.h"
#include "character/Stats.h"

using namespace zxj;

static void BM_RecomputeStats(benchmark::State& st) {
  GameState s;
  s.equipment.fill(WornSlot::empty());
  s.equipment.set(3, itemOf("1310276" "0586" "0491" "500" "-012-000-007-000-000" "-000-020-000-000-000-000" "-100900"));
  s.baseCon = s.baseMag = s.baseStr = s.baseEnd = s.baseAgi = 165;
  for (auto _ : st) {
    recomputeStats(s, "女儿村");
    // Reading speed keeps the recomputation from being optimised away.
    benchmark::DoNotOptimize(s.stats.speed);
  }
}
BENCHMARK(BM_RecomputeStats);
