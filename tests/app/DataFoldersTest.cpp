// Where saves and animations live: the build folder, a read-only copy of
// it, and an installed game.
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

#include "DataFolders.h"
#include "Game.h"
#include "Host.h"
#include "ScreenWindow.h"
#include "Views.h"
#include "state/Random.h"

using zxj::app::DataFolders;
using zxj::app::FolderFacts;

namespace {

// A GIF of one white pixel.
const QByteArray TINY_GIF = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Says Yes to every question.
class YesDialogs : public zxj::Dialogs {
 public:
  void inform(const std::string&) override {}
  bool ask(const std::string&) override { return true; }
};

std::filesystem::path localPath(const QString& dir) { return std::filesystem::path(QFile::encodeName(dir).toStdString()); }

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
    const FolderFacts f{"exe", writable, beside, "shared", shared, "user"};
    QCOMPARE(zxj::app::chooseDataFolders(f), (DataFolders{saves, assets}));
  }

  void installedTreeOnDisk() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = zxj::app::locateDataFolders(root.path() + "/bin", user);
    QCOMPARE(d.assets, QDir::cleanPath(root.path() + "/share/zhuxingji"));
    QCOMPARE(d.saves, user);
    QVERIFY(QFileInfo(user + "/datax").isDir());
    QVERIFY(!QFileInfo::exists(root.path() + "/bin/datax"));
  }

  void buildTreeOnDisk() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin/datax/rwani"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = zxj::app::locateDataFolders(root.path() + "/bin", user);
    QCOMPARE(d.assets, root.path() + "/bin");
    QCOMPARE(d.saves, root.path() + "/bin");
    QVERIFY(!QFileInfo::exists(user));
  }

  // --data-dir: the saves go there, the animations stay where they were
  // found, and the user's folder is left alone.
  void savesFolderFromCommandLine() {
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/bin"));
    QVERIFY(QDir().mkpath(root.path() + "/share/zhuxingji/datax/rwani"));
    const QString user = root.path() + "/home/zhuxingji";
    const DataFolders d = zxj::app::locateDataFolders(root.path() + "/bin", user, root.path() + "/stick/../portable");
    QCOMPARE(d, (DataFolders{root.path() + "/portable", QDir::cleanPath(root.path() + "/share/zhuxingji")}));
    QVERIFY(!QFileInfo::exists(user));
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const DataFolders relative = zxj::app::locateDataFolders(root.path() + "/bin", user, "second");
    QVERIFY(QDir::setCurrent(cwd));
    QCOMPARE(relative.saves, root.path() + "/second");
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
    const DataFolders d = zxj::app::locateDataFolders(root.path() + "/bin", user);

    YesDialogs dialogs;
    zxj::ScriptedRandom random{7};
    zxj::Game game(dialogs, random, localPath(d.saves));
    zxj::ui::GameHost host(game, localPath(d.assets));
    zxj::ui::Views views(host);
    auto click = [&](const std::string& screen, const std::string& control, int index = -1) {
      for (auto k : {zxj::MouseKind::Press, zxj::MouseKind::Release, zxj::MouseKind::Click})
        views.mouse(screen, control, index, zxj::MouseEvent{k, zxj::MouseButton::Left, 0, 0});
    };
    game.start();
    views.refresh();
    click("start", "Image2");
    views.type("come", "Text1", -1, "星河");
    click("come", "enter");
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
