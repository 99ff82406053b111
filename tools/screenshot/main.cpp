// zhuxingji-screenshot OUTDIR: walks through every screen of a game in the
// real windows (app/Walk.h), off screen, and saves each moment of the walk
// as OUTDIR/<moment>.png.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "Game.h"
#include "GameRoot.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "Walk.h"
#include "state/Random.h"

namespace {

using namespace zxj;


void copyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::Files);
  while (it.hasNext()) {
    const QString f = it.next();
    QFile::copy(f, to + "/" + QFileInfo(f).fileName());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zhuxingji-screenshot OUTDIR\n");
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  // A private data folder with the game's animations beside it.
  QTemporaryDir data;
  copyTree(QCoreApplication::applicationDirPath() + "/datax/rwani", data.path() + "/datax/rwani");

  ScriptedAnswers answers;  // questions from the queue, 否 when it is empty
  SeededRandom random(20240601);
  const std::filesystem::path folder(QFile::encodeName(data.path()).toStdString());
  int failures = 0;
  // Each moment of the walk: the screen on top saved as <moment>.png.
  auto shoot = [&](app::GameRoot& root, const std::string& screen, const std::string& moment) {
    testing::Walk::settle(60);
    ui::ScreenWindow* w = root.views().window(screen);
    const QString path = outDir + "/" + QString::fromStdString(moment) + ".png";
    if (!w || !w->isVisible()) {
      std::fprintf(stderr, "not on screen: %s\n", screen.c_str());
      ++failures;
      return;
    }
    if (!w->grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
      return;
    }
    std::printf("%s\n", qPrintable(path));
  };
  app::GameHooks hooks;
  hooks.afterStart = [&](app::GameRoot& root) {
    QTimer::singleShot(0, [&] {
      testing::Walk(root.views(), root.game())
          .everyScreen({.at = [&](const std::string& screen, const std::string& moment) { shoot(root, screen, moment); },
                        .yesToNextQuestion = [&] { answers.push(true); }});
      QCoreApplication::exit(failures == 0 ? 0 : 1);
    });
  };
  const auto game = app::launchGame(app, {.folders = {folder, folder}, .random = &random, .answers = &answers}, hooks);
  return game ? app.exec() : 1;
}
