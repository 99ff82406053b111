// Redraw of the main window, off screen: after a change in the bag, with
// every picture already drawn once and cached.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "Fonts.h"
#include "Game.h"
#include "GameRoot.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "Walk.h"
#include "state/Random.h"

namespace {

using namespace zxj;

std::filesystem::path localPath(const QString& dir) { return std::filesystem::path(QFile::encodeName(dir).toStdString()); }

// A new game on the main window with a few things bought, pictures cached.
struct Session {
  QTemporaryDir saves;
  ScriptedAnswers answers;  // every question: 否; no box opens
  SeededRandom random{20240601};
  app::GameRoot root{{.folders = {localPath(saves.path()), localPath(QCoreApplication::applicationDirPath())},
                      .random = &random,
                      .answers = &answers}};
  Game& game = root.game();
  ui::Views& views = root.views();
  testing::Walk walk{views, game};

  void click(const std::string& screen, const std::string& control, int index = -1) { walk.click(screen, control, index); }

  Session() {
    root.start();
    walk.newGame();
    click("main", "shop");
    walk.buy({1, 7, 4, 11, 13, 14});
    click("shops", "Image1");
    settle();
    main()->repaint();
    swapBag();
    main()->repaint();
    swapBag();
    main()->repaint();
  }

  ui::ScreenWindow* main() const { return views.window("main"); }

  // Lets the windows be shown and exposed, as the event loop would.
  static void settle() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // The first two bag slots change places, as the game moves items.
  void swapBag() {
    const BagSlot a = game.state().inventory.get(1, BagSlot());
    const BagSlot b = game.state().inventory.get(2, BagSlot());
    game.state().inventory.set(1, b);
    game.state().inventory.set(2, a);
    game.refresh();
    game.refresh();
    views.refresh();
  }
};

Session& session() {
  static Session s;
  return s;
}

void BM_MainRedrawAfterBagChange(benchmark::State& state) {
  Session& s = session();
  if (!s.main() || !s.main()->isVisible() || !s.main()->windowHandle()->isExposed()) {
    state.SkipWithError("the main window is not on screen");
    return;
  }
  for (auto _ : state) {
    s.swapBag();
    s.main()->repaint();
  }
}
BENCHMARK(BM_MainRedrawAfterBagChange)->Unit(benchmark::kMillisecond);

// The same redraw with nothing changed: the floor under the one above.
void BM_MainRedrawUnchanged(benchmark::State& state) {
  Session& s = session();
  if (!s.main() || !s.main()->isVisible() || !s.main()->windowHandle()->isExposed()) {
    state.SkipWithError("the main window is not on screen");
    return;
  }
  for (auto _ : state) s.main()->repaint();
}
BENCHMARK(BM_MainRedrawUnchanged)->Unit(benchmark::kMillisecond);

// A selection click in the bag, as the player makes it: the game's handler,
// the views brought up to the models, and the window redrawn.
void BM_MainBagClick(benchmark::State& state) {
  Session& s = session();
  if (!s.main() || !s.main()->isVisible() || !s.main()->windowHandle()->isExposed()) {
    state.SkipWithError("the main window is not on screen");
    return;
  }
  int slot = 1;
  for (auto _ : state) {
    s.click("main", "playergoods", slot);
    s.main()->repaint();
    slot = slot == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_MainBagClick)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  ui::prepareApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
