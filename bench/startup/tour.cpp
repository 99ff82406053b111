// zhuxingji-tour: the game plays one session through its real windows, every
// screen once (app/Walk.h), letting each step paint, then ends. Peak memory
// of the whole process is what scripts/bench-startup --tour reports.
//
// At the end it prints its private dirty memory (pages only it has written:
// heap, stacks, changed data), then and at its peak over the steps. With
// ZXJ_TOUR_BREAKDOWN set it prints each step and the resident memory at the
// end by kind of mapping (libraries, fonts, heap, …).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ControlWidgets.h"
#include "Footprint.h"
#include "Game.h"
#include "Launch.h"
#include "MessageBoxes.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "Walk.h"
#include "art/Art.h"

namespace {

using namespace zxj;

// Says Yes to the next message box as soon as it is open.
void answerNextBox() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    auto* box = qobject_cast<ui::GameMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    box->yesButton()->click();
    poll->deleteLater();
  });
  poll->start(20);
}

void printBreakdown() {
  long total = 0;
  std::map<std::string, long> files;
  const auto kinds = bench::residentByKind(&files);
  std::vector<std::pair<long, std::string>> largest;
  for (const auto& [file, kib] : files) largest.emplace_back(kib, file);
  std::sort(largest.rbegin(), largest.rend());
  for (const auto& [kind, kib] : kinds) {
    std::fprintf(stderr, "%-28s %8.1f MiB\n", kind.c_str(), kib / 1024.0);
    total += kib;
  }
  std::fprintf(stderr, "%-28s %8.1f MiB\n", "resident", total / 1024.0);
  std::fprintf(stderr, "%-28s %8.1f MiB\n", "picture cache (in the heap)", art::cacheBytes() / 1048576.0);
  std::fprintf(stderr, "largest mappings:\n");
  for (size_t i = 0; i < largest.size() && i < 8; ++i)
    std::fprintf(stderr, "  %8.1f MiB  %s\n", largest[i].first / 1024.0, largest[i].second.c_str());
}

void tour(app::GameRoot& root) {
  const bool breakdown = qEnvironmentVariableIsSet("ZXJ_TOUR_BREAKDOWN");
  QElapsedTimer clock;
  clock.start();
  long dirtyPeak = 0;
  int steps = 0;
  bool lost = false;
  testing::Walk walk(root.views(), root.game());
  walk.everyScreen({.afterStep =
                        [&] {
                          // Time for the windows to paint before the next step.
                          testing::Walk::settle(120);
                          dirtyPeak = std::max(dirtyPeak, bench::privateDirtyKiB());
                          if (breakdown)
                            std::fprintf(stderr, "step %2d: resident %6.1f MiB, peak %6.1f MiB, pictures %5.1f MiB\n", ++steps,
                                         bench::residentKiB() / 1024.0, bench::peakKiB() / 1024.0, art::cacheBytes() / 1048576.0);
                        },
                    .at =
                        [&](const std::string& screen, const std::string& moment) {
                          const ui::ScreenWindow* w = root.views().window(screen);
                          if (w && w->isVisible()) return;
                          std::fprintf(stderr, "zhuxingji-tour: %s is not on screen\n", moment.c_str());
                          lost = true;
                        },
                    .yesToNextQuestion = answerNextBox});
  testing::Walk::settle(120);
  const long dirty = bench::privateDirtyKiB();
  std::fprintf(stderr, "footprint: private dirty %ld KiB, peak %ld KiB\n", dirty, std::max(dirty, dirtyPeak));
  if (breakdown) {
    printBreakdown();
    std::fprintf(stderr, "tour took %lld ms\n", static_cast<long long>(clock.elapsed()));
  }
  std::fflush(nullptr);
  std::_Exit(lost ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  return bench::launch(argc, argv, {.afterStart = [](app::GameRoot& root) {
                                      // A tour that stops (a box nobody answers) fails rather than hangs.
                                      QTimer::singleShot(60000, [] {
                                        std::fprintf(stderr, "zhuxingji-tour: the tour did not end\n");
                                        std::_Exit(1);
                                      });
                                      QTimer::singleShot(200, [&root] { tour(root); });
                                    }});
}
