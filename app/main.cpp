// 铸星记: the game's windows on the player's desktop.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>

#include "Fonts.h"
#include "Game.h"
#include "MessageBoxes.h"
#include "Views.h"
#include "state/Random.h"

int main(int argc, char** argv) {
  // Pictures are drawn at the screen's own pixel ratio, so fractional scales stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("铸星记"));
  QApplication::setApplicationDisplayName(QStringLiteral("铸星记"));
  zxj::ui::prepareApplication();
  // The game alone decides when it ends, not the last window to go.
  QApplication::setQuitOnLastWindowClosed(false);

  zxj::SeededRandom random;
  zxj::ui::MessageBoxes dialogs;
  const std::filesystem::path dataDir(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  zxj::Game game(dialogs, random, dataDir);
  zxj::ui::Views views(game);
  dialogs.beforeShow = [&views] { views.refresh(); };
  QObject::connect(&views, &zxj::ui::Views::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);

  game.start();
  views.refresh();
  if (game.exited) return 0;
  return app.exec();
}
