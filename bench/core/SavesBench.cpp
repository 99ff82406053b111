#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchGame.h"
#include "saves/SaveFile.h"

using namespace zxj;

namespace {

// The line of the benchmark game, masked as it lies in a slot file.
std::string maskedLine() {
  bench::BenchGame b;
  return maskDigits(*composeSaveLine(b.s));
}

}  // namespace

static void BM_ComposeSaveLine(benchmark::State& st) {
  bench::BenchGame b;
  for (auto _ : st) benchmark::DoNotOptimize(composeSaveLine(b.s));
}
BENCHMARK(BM_ComposeSaveLine);

static void BM_MaskSaveLine(benchmark::State& st) {
  bench::BenchGame b;
  const std::string line = *composeSaveLine(b.s);
  for (auto _ : st) benchmark::DoNotOptimize(maskDigits(line));
}
BENCHMARK(BM_MaskSaveLine);

static void BM_ComposeAndMaskSaveLine(benchmark::State& st) {
  bench::BenchGame b;
  for (auto _ : st) benchmark::DoNotOptimize(maskDigits(*composeSaveLine(b.s)));
}
BENCHMARK(BM_ComposeAndMaskSaveLine);

// Unmasks and checks a whole line, field by field.
static void BM_ParseSaveLine(benchmark::State& st) {
  const std::string line = maskedLine();
  for (auto _ : st) benchmark::DoNotOptimize(parseSaveLine(line));
}
BENCHMARK(BM_ParseSaveLine);

// Parses and puts the fields into a game state.
static void BM_ApplySaveLine(benchmark::State& st) {
  const std::string line = maskedLine();
  GameState s;
  for (auto _ : st) {
    benchmark::DoNotOptimize(applySaveLine(line, s));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ApplySaveLine);

// The load button as the player uses it: the slot file read, the line
// applied, the statistics recomputed and the main window refreshed.
static void BM_LoadSlot(benchmark::State& st) {
  const auto dir = std::filesystem::temp_directory_path() / "zxj-bench-saves";
  std::filesystem::create_directories(dir / "datax");
  bench::BenchGame b(dir);
  if (!writeSaveFile(dir, 1, b.s)) {
    st.SkipWithError("the slot file could not be written");
    return;
  }
  const MouseEvent click{MouseKind::Click, MouseButton::Left, 0, 0};
  for (auto _ : st) {
    b.game.show(ScreenId::Load, true);
    b.s.loadSlot = 1;
    b.game.mouse("loadgame", "load", -1, click);
    benchmark::DoNotOptimize(b.s.money);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSlot);
