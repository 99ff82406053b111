#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "screens/ItemPanel.h"

using namespace zxj;

// Redraws the 24 bag pictures of the main window, the shop and the bench
// and the six worn pictures.
static void BM_RefreshItemIcons(benchmark::State& st) {
  bench::BenchGame b;
  for (auto _ : st) {
    b.game.refresh();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RefreshItemIcons);

// Fills the description panel of the main window for a drawn weapon.
static void BM_ShowItemDescription(benchmark::State& st) {
  bench::BenchGame b;
  Screen& main = *b.game.screen("main");
  Context ctx(b.game);
  for (auto _ : st) {
    showItemDescription(ctx, main, PanelVariant::MainInventory, 3);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShowItemDescription);

// The same for a gem in the shop's bag view.
static void BM_ShowGemDescription(benchmark::State& st) {
  bench::BenchGame b;
  b.s.inventory.set(21, gemItem(7, 5));
  Screen& shop = *b.game.screen("shops");
  Context ctx(b.game);
  for (auto _ : st) {
    showItemDescription(ctx, shop, PanelVariant::Shop, 21);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShowGemDescription);
