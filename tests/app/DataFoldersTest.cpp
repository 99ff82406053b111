// Where saves and animations live: the build folder, a read-only copy of
// it, and an installed game.
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

#include "DataFolders.h"
#include "Game.h"
#include "GameRoot.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "Walk.h"
#include "state/Random.h"

using zxj::app::DataFolders;
using zxj::app::FolderFacts;

namespace {

// A GIF of one white pixel.
const QByteArray TINY_GIF = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Says Yes to every question.

namespace fs = std::filesystem;

fs::path local(const QString& dir) { return fs::path(QFile::encodeName(dir).toStdString()); }

// Where the game would keep its saves and find its animations; a refusal fails the test.
DataFolders locate(const QString& exeDir, const QString& userDir, const QString& savesDir = {}) {
  const auto located = zxj::app::locateDataFolders(local(exeDir), local(userDir), local(savesDir), false);
  if (!located.refused.empty()) qWarning("refused: %s", located.refused.c_str());
  return located.folders;
}

}  // namespace

class DataFoldersTest : public QObject {
  Q_OBJECT
 private slots:
  void choice_data() {
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("saves");
    QTest::addColumn<QString>("assets");
    // Build folder: everything beside the executable.
    QTest::newRow("build folder") << true << true << false << "exe" << "exe";
    QTest::newRow("build folder, installed copy too") << true << true << true << "exe" << "exe";
    // A copy that cannot take saves keeps its animations but saves for the user.
    QTest::newRow("read-only copy") << false << true << false << "user" << "exe";
    // Installed: animations from share/, saves for the user, even where root may write.
    QTest::newRow("installed") << false << false << true << "user" << "shared";
    QTest::newRow("installed, writable") << true << false << true << "user" << "shared";
    // Nothing found: saves still go where they can be written.
    QTest::newRow("bare, writable") << true << false << false << "exe" << "exe";
    QTest::newRow("bare, read-only") << false << false << false << "user" << "exe";
  }

  void choice() {
    QFETCH(bool, writable);
    QFETCH(bool, beside);
    QFETCH(bool, shared);
    QFETCH(QString, saves);
    QFETCH(QString, assets);
    const FolderFacts f{"exe", writable, beside, "shared", shared, fs::path("user")};
    QCOMPARE(zxj::app::chooseDataFolders(f), (DataFolders{saves.toStdString(), assets.toStdString()}));
    // With no user folder the saves that would go there have nowhere to go.
    FolderFacts homeless = f;
    homeless.userDir.reset();
    QCOMPARE(zxj::app::chooseDataFolders(homeless).saves, fs::path(saves == "user" ? "" : saves.toStdString()));
  }

  // The user's folder by the XDG rules: a relative or empty setting is ignored.
  void userFolder_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");
    const QByteArray unset("<unset>");
    QTest::newRow("both set") << QByteArray("/x/data") << QByteArray("/home/p") << "/x/data/zhuxingji";
    QTest::newRow("home only") << unset << QByteArray("/home/p") << "/home/p/.local/share/zhuxingji";
    QTest::newRow("xdg empty") << QByteArray("") << QByteArray("/home/p") << "/home/p/.local/share/zhuxingji";
    QTest::newRow("xdg relative") << QByteArray("data") << QByteArray("/home/p") << "/home/p/.local/share/zhuxingji";
    QTest::newRow("xdg only") << QByteArray("/x/data") << unset << "/x/data/zhuxingji";
    QTest::newRow("home unset") << unset << unset << "";
    QTest::newRow("home empty") << unset << QByteArray("") << "";
    QTest::newRow("home relative") << QByteArray("rel") << QByteArray("p") << "";
  }

  void userFolder() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);
    auto arg = [](const QByteArray& v) { return v == "<unset>" ? nullptr : v.constData(); };
    const auto found = zxj::app::userDataFolder(arg(xdg), arg(home));
    QCOMPARE(found.value_or(fs::path()).string(), folder.toStdString());
  }

  // An installed game under odd environments: the saves folder is the XDG
  // one, made before any window, or the game is refused with a message and
  // nothing is made anywhere else (the current folder least of all).
  void installedUnderEnvironments_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("saves");    // under the temporary root; empty: refused
    QTest::addColumn<QString>("refusal");  // a piece of the message
    QTest::newRow("home") << QByteArray() << QByteArray("@/home") << "@/home/.local/share/zhuxingji" << "";
    QTest::newRow("xdg") << QByteArray("@/xdg") << QByteArray("@/home") << "@/xdg/zhuxingji" << "";
    QTest::newRow("no home") << QByteArray() << QByteArray() << "" << "no folder for the saves";
    QTest::newRow("relative home") << QByteArray() << QByteArray("home") << "" << "no folder for the saves";
    QTest::newRow("relative xdg") << QByteArray("xdg") << QByteArray("@/home") << "@/home/.local/share/zhuxingji"
                                  << "";
    QTest::newRow("xdg is a file") << QByteArray("@/a-file") << QByteArray("@/home") << ""
                                   << "cannot create the saves folder";
    QTest::newRow("xdg read-only") << QByteArray("@/locked") << QByteArray("@/home") << ""
                                   << "cannot write to the saves folder";
  }

  void installedUnderEnvironments() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, saves);
    QFETCH(QString, refusal);
    if (xdg == "@/locked" && ::geteuid() == 0) QSKIP("root writes into any folder");
    QTemporaryDir root;
    const QByteArray at = QFile::encodeName(root.path());
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    QVERIFY(QDir().mkpath(root.path() + "/cwd"));
    QVERIFY(QDir().mkpath(root.path() + "/locked/zhuxingji/datax"));
    QVERIFY(QFile::setPermissions(root.path() + "/locked/zhuxingji/datax", QFile::ReadOwner | QFile::ExeOwner));
    QFile file(root.path() + "/a-file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    auto env = [&](const QByteArray& v) { return QByteArray(v).replace("@", at); };
    const QByteArray xdgValue = env(xdg), homeValue = env(home);

    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path() + "/cwd"));
    const auto located = zxj::app::locateDataFolders(
        (at + "/bin").toStdString(),
        zxj::app::userDataFolder(xdg.isNull() ? nullptr : xdgValue.constData(),
                                 home.isNull() ? nullptr : homeValue.constData()),
        {}, false);
    QVERIFY(QDir::setCurrent(cwd));
    QFile::setPermissions(root.path() + "/locked/zhuxingji/datax", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(QDir(root.path() + "/cwd").isEmpty(), "something was made in the current folder");
    if (saves.isEmpty()) {
      QVERIFY2(QString::fromStdString(located.refused).contains(refusal), located.refused.c_str());
      QVERIFY(located.folders.saves.empty());
      return;
    }
    QCOMPARE(QString::fromStdString(located.refused), QString());
    const std::string expected = env(saves.toUtf8()).toStdString();
    QCOMPARE(located.folders.saves.string(), expected);
    QVERIFY(QFileInfo(QString::fromStdString(expected) + "/datax").isDir());
  }

  void installedTreeOnDisk() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = locate(root.path() + "/bin", user);
    QCOMPARE(d.assets, local(root.path() + "/share/zhuxingji"));
    QCOMPARE(d.saves, local(user));
    QVERIFY(QFileInfo(user + "/datax").isDir());
    QVERIFY(!QFileInfo::exists(root.path() + "/bin/datax"));
  }

  void buildTreeOnDisk() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin/datax/rwani"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = locate(root.path() + "/bin", user);
    QCOMPARE(d.assets, local(root.path() + "/bin"));
    QCOMPARE(d.saves, local(root.path() + "/bin"));
    QVERIFY(!QFileInfo::exists(user));
  }

  // --data-dir: the saves go where the kernel resolves the folder (through
  // a symlink before ".."), the animations stay where they were found, and
  // the user's folder is left alone.
  void savesFolderFromCommandLine() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    QVERIFY(QDir().mkpath(root.path() + "/deep/stick"));
    QVERIFY(QFile::link(root.path() + "/deep/stick", root.path() + "/stick"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = locate(root.path() + "/bin", user, root.path() + "/stick/../portable");
    QCOMPARE(d, (DataFolders{local(root.path() + "/deep/portable"), local(root.path() + "/share/zhuxingji")}));
    QVERIFY(QFileInfo(root.path() + "/deep/portable/datax").isDir());
    QVERIFY(!QFileInfo::exists(root.path() + "/portable"));
    QVERIFY(!QFileInfo::exists(user));
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const DataFolders relative = locate(root.path() + "/bin", user, "second");
    QVERIFY(QDir::setCurrent(cwd));
    QCOMPARE(relative.saves, local(root.path() + "/second"));
    QVERIFY(!QFileInfo::exists(user));
  }

  // An installed game: the figure plays from the shared folder and a save
  // lands in the user's folder, never beside the executable.
  void installedGamePlaysAndSaves() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    const QString rwani = root.path() + "/share/zhuxingji/datax/rwani";
    QVERIFY(QDir().mkpath(rwani));
    for (char letter = 'a'; letter <= 'l'; ++letter)
      for (char digit = '0'; digit <= '6'; ++digit) {
        QFile f(rwani + "/" + letter + digit + ".lyr");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(TINY_GIF) == TINY_GIF.size());
      }
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = locate(root.path() + "/bin", user);

    zxj::ScriptedAnswers answers{zxj::Answer::Yes};
    zxj::ScriptedRandom random{7};
    zxj::app::GameRoot game({.folders = d, .random = &random, .answers = &answers});
    zxj::ui::Views& views = game.views();
    zxj::testing::Walk walk(views, game.game());
    auto click = [&](const std::string& screen, const std::string& control, int index = -1) { walk.click(screen, control, index); };
    game.start();
    walk.newGame({.character = 0, .pet = 0, .sect = 0});
    QVERIFY(views.window("main") && views.window("main")->isVisible());

    auto* figure = qobject_cast<QLabel*>(views.window("main")->widgetFor("playerpic_d"));
    QVERIFY(figure && figure->movie() && figure->movie()->isValid());
    QCOMPARE(QFileInfo(figure->movie()->fileName()).absolutePath(), rwani);

    click("main", "save1");
    click("savegame", "savenums", 2);
    click("savegame", "save");
    QVERIFY(QFileInfo(user + "/datax/2.sav").isFile());
    QVERIFY(!QFileInfo::exists(root.path() + "/bin/datax"));
  }
};

QTEST_MAIN(DataFoldersTest)
#include "DataFoldersTest.moc"
