// zhuxingji-screenshot OUTDIR: plays a short game through the real windows,
// off screen, and saves every screen as OUTDIR/<screen>.png.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "Fonts.h"
#include "Game.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "state/Random.h"

namespace {

using namespace zxj;

void settle(int ms = 60) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Shooter {
  QString outDir;
  ui::Views& views;
  Game& game;
  int failures = 0;

  void mouse(const std::string& screen, const std::string& control, int index, MouseKind kind,
             MouseButton button = MouseButton::Left) {
    views.mouse(screen, control, index, MouseEvent{kind, button, 0, 0});
  }
  void click(const std::string& screen, const std::string& control, int index = -1) {
    mouse(screen, control, index, MouseKind::Press);
    mouse(screen, control, index, MouseKind::Release);
    mouse(screen, control, index, MouseKind::Click);
  }
  void dblclick(const std::string& screen, const std::string& control, int index) {
    click(screen, control, index);
    mouse(screen, control, index, MouseKind::DblClick);
    mouse(screen, control, index, MouseKind::Release);
  }
  void shoot(const std::string& screen, const QString& file = {}) {
    settle();
    ui::ScreenWindow* w = views.window(screen);
    const QString path = outDir + "/" + (file.isEmpty() ? QString::fromStdString(screen) : file) + ".png";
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
  }
  int firstBagSlotHolding(char kindDigit1, char kindDigit2) {
    for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
      const std::string& item = game.state().inventory.get(i, "");
      if (item.size() >= 2 && item[0] == kindDigit1 && item[1] == kindDigit2) return i;
    }
    return 0;
  }
};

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
  ui::prepareApplication();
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
  Game game(random, std::filesystem::path(QFile::encodeName(data.path()).toStdString()));
  game.setAnswerer(&answers);
  ui::Views views(game);
  Shooter s{outDir, views, game};
  game.start();
  views.refresh();
  s.shoot("start");

  // Character creation: the fourth character, the third pet, the second sect.
  s.click("start", "Image2");
  s.click("come", "rw", 4);
  s.click("come", "rw_s", 3);
  s.click("come", "menpaia", 2);
  views.type("come", "Text1", -1, "星河");
  s.shoot("come");
  s.click("come", "enter");

  // Shop: books, iron and a few gems.
  s.click("main", "shop");
  for (int n : {1, 7, 4, 7, 11, 11, 13, 14}) {
    s.click("shops", "shopgoods", n);
    s.click("shops", "buygoods");
  }
  s.click("shops", "shopgoods", 8);
  s.shoot("shops");
  s.click("shops", "Image1");

  // Bench: a weapon book and an iron onto the bench, then forged.
  s.click("main", "make");
  if (int book = s.firstBagSlotHolding('4', '4')) s.dblclick("hecheng", "playergoods", book);
  if (int iron = s.firstBagSlotHolding('5', '0')) s.dblclick("hecheng", "playergoods", iron);
  s.shoot("hecheng");
  s.click("hecheng", "makegoods");
  s.shoot("hecheng", "hecheng-forged");
  s.click("hecheng", "Image1");

  // Main window: a point added, the new weapon worn, then items held for
  // their description panels.
  s.click("main", "point1", 1);
  s.click("main", "point1", 3);
  s.shoot("main", "main-before");
  s.click("main", "changpoints");
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    const std::string& item = game.state().inventory.get(i, "");
    if (item.size() > 2 && item.substr(0, 2) < "44") {
      s.dblclick("main", "playergoods", i);
      break;
    }
  }
  s.click("main", "playergoods", 4);
  s.shoot("main");
  const int held = s.firstBagSlotHolding('5', '6') ? s.firstBagSlotHolding('5', '6') : 3;
  s.mouse("main", "playergoods", held, MouseKind::Press);
  s.shoot("main", "main-panel");
  s.mouse("main", "playergoods", held, MouseKind::Release);
  s.mouse("main", "ongoods", 3, MouseKind::Press);
  s.shoot("main", "main-worn-panel");
  s.mouse("main", "ongoods", 3, MouseKind::Release);

  s.click("main", "playch");
  s.shoot("chs");
  s.click("chs", "Image2");

  s.click("main", "help");
  s.shoot("helps");
  s.click("helps", "Image2");

  s.click("main", "dagongs");
  s.shoot("dagong");
  s.click("dagong", "Command1");
  settle(700);
  s.click("dagong", "Command1");
  s.shoot("dagong", "dagong-run");
  s.click("dagong", "Image1");

  s.click("main", "save1");
  s.click("savegame", "savenums", 2);
  s.shoot("savegame");
  answers.push(true);
  s.click("savegame", "save");

  answers.push(true);
  s.click("main", "load1");
  s.click("loadgame", "savenums", 2);
  s.shoot("loadgame");
  s.click("loadgame", "Image1");

  return s.failures == 0 ? 0 : 1;
}
