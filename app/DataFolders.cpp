#include "DataFolders.h"

#include <QDir>
#include <QFileInfo>

namespace zxj::app {

DataFolders chooseDataFolders(const FolderFacts& f) {
  if (!f.animationsBeside && f.sharedExists) {
    // Installed: the program's folders belong to the system (even when root
    // could write there), the saves to the player.
    return {f.userDir, f.sharedDir};
  }
  // The build folder, or a copy of it: everything beside the executable,
  // unless its folder cannot take the saves.
  return {f.exeDirWritable ? f.exeDir : f.userDir, f.exeDir};
}

DataFolders locateDataFolders(const QString& exeDir, const QString& userDir) {
  FolderFacts f;
  f.exeDir = QDir::cleanPath(exeDir);
  const QFileInfo datax(f.exeDir + QStringLiteral("/datax"));
  f.exeDirWritable = datax.exists() ? datax.isDir() && datax.isWritable() : QFileInfo(f.exeDir).isWritable();
  f.animationsBeside = QFileInfo(f.exeDir + QStringLiteral("/datax/rwani")).isDir();
  f.sharedDir = QDir::cleanPath(f.exeDir + QStringLiteral("/../share/zhuxingji"));
  f.sharedExists = QFileInfo(f.sharedDir + QStringLiteral("/datax/rwani")).isDir();
  f.userDir = QDir::cleanPath(userDir.isEmpty() ? QDir::homePath() + QStringLiteral("/.zhuxingji") : userDir);
  DataFolders d = chooseDataFolders(f);
  if (d.saves == f.userDir) QDir().mkpath(f.userDir + QStringLiteral("/datax"));
  return d;
}

}  // namespace zxj::app
