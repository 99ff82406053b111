// 铸星记: the game's windows on the player's desktop.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include "DataFolders.h"
#include "Fonts.h"
#include "Game.h"
#include "Host.h"
#include "MessageBoxes.h"
#include "StartPictures.h"
#include "Views.h"
#include "state/Random.h"

#ifdef ZXJ_STARTUP_BENCH
#include "FirstPaint.h"
#endif

namespace {

std::filesystem::path localPath(const QString& dir) {
  return std::filesystem::path(QFile::encodeName(dir).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures are drawn at the screen's own pixel ratio, so fractional scales stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  // The short name names the user's data folder; the window titles are Chinese.
  QApplication::setApplicationName(QStringLiteral("zhuxingji"));
  QApplication::setApplicationDisplayName(QStringLiteral("铸星记"));
  QGuiApplication::setDesktopFileName(QStringLiteral("zhuxingji"));
#ifdef ZXJ_STARTUP_BENCH
  zxj::bench::exitAfterFirstPaint(app);
#endif
  zxj::ui::prepareApplication();
  zxj::app::prepareStartPictures();
  // The game alone decides when it ends, not the last window to go.
  QApplication::setQuitOnLastWindowClosed(false);

  const zxj::app::DataFolders folders = zxj::app::locateDataFolders(
      QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

  zxj::SeededRandom random;
  zxj::ui::MessageBoxes dialogs;
  zxj::Game game(dialogs, random, localPath(folders.saves));
  zxj::ui::GameHost host(game, localPath(folders.assets));
  zxj::ui::Views views(host);
  dialogs.beforeShow = [&views] { views.refresh(); };
  QObject::connect(&views, &zxj::ui::Views::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);

  game.start();
  views.refresh();
  if (game.exited) return 0;
  return app.exec();
}
