#include "DataFolders.h"

#include "CommandLine.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace zxj::app {

namespace fs = std::filesystem;

DataFolders chooseDataFolders(const FolderFacts& f) {
  const fs::path user = f.userDir.value_or(fs::path());
  if (!f.animationsBeside && f.sharedExists) {
    // Installed: the program's folders belong to the system (even when root
    // could write there), the saves to the player.
    return {user, f.sharedDir};
  }
  // The build folder, or a copy of it: everything beside the executable,
  // unless its folder cannot take the saves.
  return {f.exeDirWritable ? f.exeDir : user, f.exeDir};
}

std::optional<fs::path> userDataFolder(const char* xdgDataHome, const char* home) {
  auto absolute = [](const char* p) { return p && p[0] == '/'; };
  if (absolute(xdgDataHome)) return fs::path(xdgDataHome) / "zhuxingji";
  if (absolute(home)) return fs::path(home) / ".local" / "share" / "zhuxingji";
  return std::nullopt;
}

namespace {

bool isDir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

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

PreparedFolder prepareSavesFolder(const fs::path& dir, bool zh, const std::string& codeset) {
  // The kernel walks every path below (symlinks first, then ".."), so the
  // folder checked here is the folder the game then uses.
  const fs::path datax = dir / "datax";
  const std::string shown = fromCodeset(datax.string(), codeset);  // the message is UTF-8
  std::error_code err;
  fs::create_directories(datax, err);
  if (err || !fs::is_directory(datax, err))
    return {{}, zh ? "zhuxingji：无法创建存档目录“" + shown + "”：" + reason(err, zh)
                   : "zhuxingji: cannot create the saves folder '" + shown + "': " + reason(err, zh)};
  if (::access(datax.c_str(), W_OK | X_OK) != 0)
    return {{}, zh ? "zhuxingji：存档目录“" + shown + "”不可写"
                   : "zhuxingji: cannot write to the saves folder '" + shown + "'"};
  fs::path resolved = fs::canonical(dir, err);
  if (err)
    return {{}, zh ? "zhuxingji：无法创建存档目录“" + shown + "”：" + reason(err, zh)
                   : "zhuxingji: cannot create the saves folder '" + shown + "': " + reason(err, zh)};
  return {std::move(resolved), {}};
}

LocatedFolders locateDataFolders(const fs::path& exeDir, const std::optional<fs::path>& userDir,
                                 const fs::path& savesDir, bool zh, const std::string& codeset) {
  FolderFacts f;
  std::error_code ec;
  f.exeDir = exeDir;
  const fs::path datax = exeDir / "datax";
  f.exeDirWritable = fs::exists(datax, ec) ? isDir(datax) && ::access(datax.c_str(), W_OK | X_OK) == 0
                                            : ::access(exeDir.c_str(), W_OK | X_OK) == 0;
  f.animationsBeside = isDir(exeDir / "datax" / "rwani");
  f.sharedDir = fs::weakly_canonical(exeDir / ".." / "share" / "zhuxingji", ec);
  if (ec) f.sharedDir = (exeDir / ".." / "share" / "zhuxingji").lexically_normal();
  f.sharedExists = isDir(f.sharedDir / "datax" / "rwani");
  f.userDir = userDir;
  DataFolders d = chooseDataFolders(f);

  const bool fromCommandLine = !savesDir.empty();
  if (!fromCommandLine) {
    if (d.saves.empty())
      return {{}, zh ? "zhuxingji：找不到存档目录：XDG_DATA_HOME 和 HOME 都不是绝对路径；请用 --data-dir 目录 指定一个"
                     : "zhuxingji: no folder for the saves: neither XDG_DATA_HOME nor HOME is an absolute path; "
                       "give one with --data-dir DIR"};
    // Beside the executable: the first save makes datax/ there.
    if (d.saves != f.userDir) return {d, {}};
  }
  PreparedFolder prepared = prepareSavesFolder(fromCommandLine ? savesDir : d.saves, zh, codeset);
  if (!prepared.refused.empty()) return {{}, prepared.refused};
  d.saves = prepared.folder;
  return {d, {}};
}

}  // namespace zxj::app
