#pragma once
// Where the game keeps its saves and finds its animations.
//
// Run from its build folder (or any folder with datax/rwani beside the
// executable) the game keeps everything in datax/ beside the executable.
// Installed, it reads the animations from ../share/zhuxingji and keeps the
// saves in the user's data folder.
//
// Folders are byte paths from start to end: a folder whose name is not
// UTF-8 is opened under the very bytes it was given or found under.
#include <filesystem>
#include <optional>
#include <string>

namespace zxj::app {

struct DataFolders {
  std::filesystem::path saves;   // holds datax/<n>.sav
  std::filesystem::path assets;  // holds datax/rwani/*.lyr
  bool operator==(const DataFolders&) const = default;
};

struct FolderFacts {
  std::filesystem::path exeDir;     // the executable's folder
  bool exeDirWritable = false;      // saves can be written beside it
  bool animationsBeside = false;    // exeDir/datax/rwani exists
  std::filesystem::path sharedDir;  // exeDir/../share/zhuxingji
  bool sharedExists = false;        // sharedDir/datax/rwani exists
  std::optional<std::filesystem::path> userDir;  // the user's data folder for this game, if there is one
};

// The choice itself, from what was found on disk. The saves are empty when
// they belong in the user's data folder and there is none.
DataFolders chooseDataFolders(const FolderFacts& f);

// The user's data folder for this game by the XDG rules: $XDG_DATA_HOME/zhuxingji
// when it is set to an absolute path, else $HOME/.local/share/zhuxingji when
// HOME is absolute; none otherwise (a relative path would follow the
// current folder, so it is ignored).
std::optional<std::filesystem::path> userDataFolder(const char* xdgDataHome, const char* home);

// A folder made ready for the saves: `folder` as the kernel resolves it
// (through symlinks and ".."), used for everything afterwards; or why it
// cannot be used, in the player's language.
struct PreparedFolder {
  std::filesystem::path folder;
  std::string refused;
};

// Creates DIR/datax when missing, checks the game can write there and
// resolves DIR once. A refusal is UTF-8, with the folder's name read in
// `codeset` (the terminal's, see localeCodeset).
PreparedFolder prepareSavesFolder(const std::filesystem::path& dir, bool chinese, const std::string& codeset = "UTF-8");

// Looks at the disk around exeDir and chooses; the saves folder (the one
// given by --data-dir, else the chosen one when it is the user's) is made
// ready by prepareSavesFolder. A refusal leaves `folders` unset.
struct LocatedFolders {
  DataFolders folders;
  std::string refused;
};
LocatedFolders locateDataFolders(const std::filesystem::path& exeDir,
                                 const std::optional<std::filesystem::path>& userDir,
                                 const std::filesystem::path& savesDir, bool chinese,
                                 const std::string& codeset = "UTF-8");

}  // namespace zxj::app
