// 铸星记: the game's windows on the player's desktop.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"

#include "DataFolders.h"
#include "FontPages.h"
#include "Fonts.h"
#include "Game.h"
#include "Host.h"
#include "MessageBoxes.h"
#include "StartPictures.h"
#include "WindowSurfaces.h"
#include "Views.h"
#include "state/Random.h"

#ifdef ZXJ_STARTUP_BENCH
#include "FirstPaint.h"
#endif
#ifdef ZXJ_TOUR_BENCH
#include "Tour.h"
#endif

namespace {

std::filesystem::path localPath(const QString& dir) {
  return std::filesystem::path(QFile::encodeName(dir).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before Qt starts: --help and --version need no display.
  const bool chinese = zxj::app::chineseLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  const zxj::app::Options options = zxj::app::parseCommandLine(std::vector<std::string>(argv, argv + argc), chinese);
  switch (options.action) {
    case zxj::app::Options::Action::Help:
    case zxj::app::Options::Action::Version: std::fputs(options.text.c_str(), stdout); return 0;
    case zxj::app::Options::Action::Refuse: std::fputs(options.text.c_str(), stderr); return 2;
    case zxj::app::Options::Action::Play: break;
  }
  if (!options.dataDir.empty()) {
    const std::string refused = zxj::app::prepareSavesFolder(options.dataDir, chinese);
    if (!refused.empty()) {
      std::fprintf(stderr, "%s\n", refused.c_str());
      return 1;
    }
  }
  // Qt sees only its own options.
  std::vector<char*> qtArgv;
  for (int i : options.qtArgs) qtArgv.push_back(argv[i]);
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;

  // Pictures are drawn at the screen's own pixel ratio, so fractional scales stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(qtArgc, qtArgv.data());
  // The short name names the user's data folder. No display name: it would
  // be appended to every caption the window manager shows.
  QApplication::setApplicationName(QStringLiteral("zhuxingji"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZXJ_APP_ID));
#ifdef ZXJ_STARTUP_BENCH
  zxj::bench::exitAfterFirstPaint(app);
#endif
  zxj::ui::prepareApplication();
  zxj::app::prepareStartPictures();
  app.installEventFilter(new zxj::app::WindowSurfaces(&app));
  app.installEventFilter(new zxj::ui::FontPages(&app));
  // The game alone decides when it ends, not the last window to go.
  QApplication::setQuitOnLastWindowClosed(false);

  const zxj::app::DataFolders folders = zxj::app::locateDataFolders(
      QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      QFile::decodeName(options.dataDir.c_str()));

  zxj::SeededRandom random;
  zxj::ui::MessageBoxes dialogs;
  zxj::Game game(dialogs, random, localPath(folders.saves));
  zxj::ui::GameHost host(game, localPath(folders.assets));
  zxj::ui::Views views(host);
  dialogs.beforeShow = [&views] { views.refresh(); };
  QObject::connect(&views, &zxj::ui::Views::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);

  game.start();
  views.refresh();
  if (game.exited()) return 0;
#ifdef ZXJ_TOUR_BENCH
  zxj::bench::playTour(views, game);
#endif
  return app.exec();
}
