#include "GameRoot.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FirstPaint.h"
#include "FontPages.h"
#include "Fonts.h"
#include "Game.h"
#include "Host.h"
#include "StartPictures.h"
#include "Views.h"
#include "WindowSurfaces.h"
#include "state/Random.h"

namespace zxj::app {

namespace {

// The game's icon: the one the package installs into the icon theme or,
// run from its build folder, the small sizes the build drew beside the
// program (a title bar and a task list need no more).
QIcon gameIcon(const std::filesystem::path& exeFolder) {
  const QString name = QStringLiteral("zhuxingji");
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  QIcon icon;
  for (int size : {16, 32, 48}) {
    const std::string side = std::to_string(size);
    const std::filesystem::path file = exeFolder.parent_path() / "icons" / (side + "x" + side) / "zhuxingji.png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) icon.addFile(QFile::decodeName(file.c_str()), QSize(size, size));
  }
  return icon;
}

// While the application starts, a display that cannot be opened ends the
// game with Qt's message and status 1, rather than an abort and a core file.
void leaveOnFatal(QtMsgType type, const QMessageLogContext&, const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::_Exit(1);
}

}  // namespace

GameRoot::GameRoot(const GameOptions& options) {
  Random* random = options.random;
  if (!random) {
    ownRandom_ = std::make_unique<SeededRandom>();
    random = ownRandom_.get();
  }
  game_ = std::make_unique<Game>(*random, options.folders.saves);
  game_->setAnswerer(options.answers);
  host_ = std::make_unique<ui::GameHost>(*game_, options.folders.assets);
  views_ = std::make_unique<ui::Views>(*host_);
}

GameRoot::~GameRoot() = default;

void GameRoot::start() {
  game_->start();
  views_->refresh();
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  // Pictures are drawn at the screen's own pixel ratio, so fractional scales stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  const QtMessageHandler qtMessages = qInstallMessageHandler(leaveOnFatal);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qtMessages);
  // The short name names the user's data folder. No display name: it would
  // be appended to every caption the window manager shows.
  QApplication::setApplicationName(QStringLiteral("zhuxingji"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZXJ_APP_ID));
  return app;
}

std::unique_ptr<GameRoot> launchGame(QApplication& app, const GameOptions& options, const GameHooks& hooks) {
  if (hooks.afterFirstPaint) FirstPaint::watch(hooks.afterFirstPaint);
  // Every window and message box wears the game's icon. Decoding it takes
  // a few milliseconds, so it is given once the first window is up: the
  // title bar shows it a moment later, the first paint does not wait.
  const std::filesystem::path exeFolder = options.exeFolder.empty()
                                              ? std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString())
                                              : options.exeFolder;
  QTimer::singleShot(100, &app, [exeFolder] {
    const QIcon icon = gameIcon(exeFolder);
    QGuiApplication::setWindowIcon(icon);  // the windows still to come
    for (QWindow* w : QGuiApplication::topLevelWindows()) w->setIcon(icon);
  });

  ui::prepareApplication();
  prepareStartPictures();
  app.installEventFilter(new WindowSurfaces(&app));
  app.installEventFilter(new ui::FontPages(&app));
  // The game alone decides when it ends, not the last window to go.
  QApplication::setQuitOnLastWindowClosed(false);

  auto root = std::make_unique<GameRoot>(options);
  QObject::connect(&root->views(), &ui::Views::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  root->start();
  if (root->game().exited()) return nullptr;
  if (hooks.afterStart) hooks.afterStart(*root);
  return root;
}

}  // namespace zxj::app
