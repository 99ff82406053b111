// 铸星记: the game's windows on the player's desktop.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"

#include "DataFolders.h"
#include "FontPages.h"
#include "Fonts.h"
#include "Game.h"
#include "Host.h"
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

// The executable's folder under the bytes the kernel gives it.
std::filesystem::path executableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.is_absolute()) return exe.parent_path();
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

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

// True unless there is plainly no display to open: no platform asked for
// (QT_QPA_PLATFORM, -platform) and neither DISPLAY nor WAYLAND_DISPLAY set.
bool displayGiven(int argc, char** argv) {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0) return true;
  return false;
}

// While the application starts, a display that cannot be opened ends the
// game with Qt's message and status 1, rather than an abort and a core file.
void leaveOnFatal(QtMsgType type, const QMessageLogContext&, const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before Qt starts: --help and --version need no display.
  const bool chinese = zxj::app::chineseLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  // What the game prints goes out in the terminal's codeset (zh_CN.GB18030, …).
  const std::string codeset = zxj::app::localeCodeset();
  auto say = [&codeset](std::FILE* stream, const std::string& text) {
    return zxj::app::writeAll(stream, zxj::app::toCodeset(text, codeset));
  };
  const zxj::app::Options options =
      zxj::app::parseCommandLine(std::vector<std::string>(argv, argv + argc), chinese, codeset);
  switch (options.action) {
    case zxj::app::Options::Action::Help:
    case zxj::app::Options::Action::Version:
      if (const int error = say(stdout, options.text)) {
        say(stderr, zxj::app::writeErrorText(error, chinese) + "\n");
        return 1;
      }
      return 0;
    case zxj::app::Options::Action::Refuse: say(stderr, options.text); return 2;
    case zxj::app::Options::Action::Play: break;
  }
  if (!displayGiven(argc, argv)) {
    say(stderr, chinese ? "zhuxingji：没有可用的显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置）\n"
                        : "zhuxingji: no display to open (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    return 1;
  }
  // Qt sees only its own options.
  std::vector<char*> qtArgv;
  for (int i : options.qtArgs) qtArgv.push_back(argv[i]);
  qtArgv.push_back(nullptr);
  int qtArgc = static_cast<int>(qtArgv.size()) - 1;

  // Pictures are drawn at the screen's own pixel ratio, so fractional scales stay crisp.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  const QtMessageHandler qtMessages = qInstallMessageHandler(leaveOnFatal);
  QApplication app(qtArgc, qtArgv.data());
  qInstallMessageHandler(qtMessages);
  // The short name names the user's data folder. No display name: it would
  // be appended to every caption the window manager shows.
  QApplication::setApplicationName(QStringLiteral("zhuxingji"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZXJ_APP_ID));
  // Every window and message box wears the game's icon. Decoding it takes
  // a few milliseconds, so it is given once the first window is up: the
  // title bar shows it a moment later, the first paint does not wait.
  QTimer::singleShot(100, &app, [] {
    const QIcon icon = gameIcon(executableFolder());
    QGuiApplication::setWindowIcon(icon);  // the windows still to come
    for (QWindow* w : QGuiApplication::topLevelWindows()) w->setIcon(icon);
  });
#ifdef ZXJ_STARTUP_BENCH
  zxj::bench::exitAfterFirstPaint(app);
#endif
  // The saves folder is made ready (or refused) once a display is open and
  // before any window: the folder checked is the folder the game uses.
  const zxj::app::LocatedFolders located = zxj::app::locateDataFolders(
      executableFolder(), zxj::app::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
      options.dataDir, chinese, codeset);
  if (!located.refused.empty()) {
    say(stderr, located.refused + "\n");
    return 1;
  }
  const zxj::app::DataFolders& folders = located.folders;

  zxj::ui::prepareApplication();
  zxj::app::prepareStartPictures();
  app.installEventFilter(new zxj::app::WindowSurfaces(&app));
  app.installEventFilter(new zxj::ui::FontPages(&app));
  // The game alone decides when it ends, not the last window to go.
  QApplication::setQuitOnLastWindowClosed(false);

  zxj::SeededRandom random;
  zxj::Game game(random, folders.saves);
  zxj::ui::GameHost host(game, folders.assets);
  zxj::ui::Views views(host);
  QObject::connect(&views, &zxj::ui::Views::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);

  game.start();
  views.refresh();
  if (game.exited()) return 0;
#ifdef ZXJ_TOUR_BENCH
  zxj::bench::playTour(views, game);
#endif
  return app.exec();
}
