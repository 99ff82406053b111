#pragma once
// Where the game keeps its saves and finds its animations.
//
// Run from its build folder (or any folder with datax/rwani beside the
// executable) the game keeps everything in datax/ beside the executable.
// Installed, it reads the animations from ../share/zhuxingji and keeps the
// saves in the user's data folder.
#include <QString>
#include <string>

namespace zxj::app {

struct DataFolders {
  QString saves;   // holds datax/<n>.sav
  QString assets;  // holds datax/rwani/*.lyr
  bool operator==(const DataFolders&) const = default;
};

struct FolderFacts {
  QString exeDir;               // the executable's folder
  bool exeDirWritable = false;  // saves can be written beside it
  bool animationsBeside = false;  // exeDir/datax/rwani exists
  QString sharedDir;            // exeDir/../share/zhuxingji
  bool sharedExists = false;    // sharedDir/datax/rwani exists
  QString userDir;              // the user's data folder for this game
};

// The choice itself, from what was found on disk.
DataFolders chooseDataFolders(const FolderFacts& f);

// Looks at the disk around exeDir, chooses, and creates the saves' datax/
// in the user's folder when that is the one chosen. A savesDir given (from
// --data-dir) takes the saves instead, and the user's folder is not touched.
DataFolders locateDataFolders(const QString& exeDir, const QString& userDir, const QString& savesDir = {});

// --data-dir DIR: creates DIR/datax when missing and checks the game can
// write there. Returns the message to show when it cannot, else empty.
std::string prepareSavesFolder(const std::string& dir, bool chinese);

}  // namespace zxj::app
