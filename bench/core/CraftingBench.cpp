#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "crafting/Forging.h"
#include "crafting/Inlay.h"
#include "crafting/Synthesis.h"

using namespace zxj;

namespace {

// Lays two items on the bench; the bag slot the last result went to is
// emptied again, so every round starts alike.
void lay(GameState& s, const BagSlot& one, const BagSlot& two) {
  s.inventory.set(21, BagSlot());
  s.benchSlot1 = one;
  s.benchSlot2 = two;
  s.stamina = 200;
}

// Each round must have made its item, or the figure measures a refusal.
void expectResult(benchmark::State& st, const GameState& s) {
  if (!s.inventory.get(21, BagSlot()).has_value() || s.benchSlot1.has_value()) st.SkipWithError("the bench refused the materials");
}

}  // namespace

// A book and an iron become a new item, with every draw and the redraw.
static void BM_ForgeItem(benchmark::State& st) {
  bench::BenchGame b;
  for (auto _ : st) {
    lay(b.s, makeBoughtItem(44), makeBoughtItem(50));
    forgeItem(b.s, b.game.random());
    benchmark::DoNotOptimize(b.s.inventory.get(21, BagSlot()));
  }
  expectResult(st, b.s);
}
BENCHMARK(BM_ForgeItem);

// Two level-3 gems become one of level 4.
static void BM_SynthesiseGems(benchmark::State& st) {
  bench::BenchGame b;
  const Item gem = gemItem(7, 3);
  for (auto _ : st) {
    lay(b.s, gem, gem);
    synthesiseGems(b.s, b.game.random());
    benchmark::DoNotOptimize(b.s.inventory.get(21, BagSlot()));
  }
  expectResult(st, b.s);
}
BENCHMARK(BM_SynthesiseGems);

// A level-3 太阳石 goes into the level-2 weapon; the gem lies first, so
// the bench is put in order too.
static void BM_InlayGem(benchmark::State& st) {
  bench::BenchGame b;
  const Item gem = gemItem(7, 3);
  for (auto _ : st) {
    lay(b.s, gem, bench::WEAPON);
    inlayGem(b.s);
    benchmark::DoNotOptimize(b.s.inventory.get(21, BagSlot()));
  }
  expectResult(st, b.s);
}
BENCHMARK(BM_InlayGem);
