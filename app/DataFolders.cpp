#include "DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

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

DataFolders locateDataFolders(const QString& exeDir, const QString& userDir, const QString& savesDir) {
  FolderFacts f;
  f.exeDir = QDir::cleanPath(exeDir);
  const QFileInfo datax(f.exeDir + QStringLiteral("/datax"));
  f.exeDirWritable = datax.exists() ? datax.isDir() && datax.isWritable() : QFileInfo(f.exeDir).isWritable();
  f.animationsBeside = QFileInfo(f.exeDir + QStringLiteral("/datax/rwani")).isDir();
  f.sharedDir = QDir::cleanPath(f.exeDir + QStringLiteral("/../share/zhuxingji"));
  f.sharedExists = QFileInfo(f.sharedDir + QStringLiteral("/datax/rwani")).isDir();
  f.userDir = QDir::cleanPath(userDir.isEmpty() ? QDir::homePath() + QStringLiteral("/.zhuxingji") : userDir);
  DataFolders d = chooseDataFolders(f);
  if (!savesDir.isEmpty()) {
    d.saves = QDir::cleanPath(QDir::current().absoluteFilePath(savesDir));
    return d;
  }
  if (d.saves == f.userDir) QDir().mkpath(f.userDir + QStringLiteral("/datax"));
  return d;
}

namespace {

// Why a folder could not be made, in the player's language.
std::string reason(const std::error_code& err, bool zh) {
  if (!err) return zh ? "已有同名文件" : "a file has that name";
  if (!zh) return err.message();
  switch (err.value()) {
    case EACCES:
    case EPERM: return "权限不足";
    case EROFS: return "文件系统只读";
    case ENOTDIR:
    case EEXIST: return "路径中有同名文件";
    case ENOSPC: return "磁盘已满";
    case ENOENT: return "路径不存在";
    default: return err.message();
  }
}

}  // namespace

std::string prepareSavesFolder(const std::string& dir, bool zh) {
  const std::filesystem::path datax = std::filesystem::path(dir) / "datax";
  const std::string shown = datax.string();
  std::error_code err;
  std::filesystem::create_directories(datax, err);
  if (err || !std::filesystem::is_directory(datax, err))
    return zh ? "zhuxingji：无法创建存档目录“" + shown + "”：" + reason(err, zh)
              : "zhuxingji: cannot create the saves folder '" + shown + "': " + reason(err, zh);
  if (::access(datax.c_str(), W_OK | X_OK) != 0)
    return zh ? "zhuxingji：存档目录“" + shown + "”不可写" : "zhuxingji: cannot write to the saves folder '" + shown + "'";
  return {};
}

}  // namespace zxj::app
