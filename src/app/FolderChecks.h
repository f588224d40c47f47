#pragma once
// The folders the game is started with, checked before anything is read or written: a folder
// named on the command line must not be an empty name (it would quietly mean the current
// directory), the assets folder named by --assets must be a folder, and the data folder (the
// default or --data-dir) must be a folder the game can write into, made when missing. A folder
// that fails stops the game with one line and exit code 2, so nothing is written anywhere else.
#include <string>

#include "app/CommandLine.h"

namespace app {

class FolderChecks {
 public:
  // Empty when the named folders can be taken, else why not.
  static std::string CheckNamedFolders(const CommandLine& cl);
  // Makes the data folder when missing; empty when it is usable, else why not.
  static std::string PrepareDataFolder();
  // At start, before anything is written: removes what killed writes left of recorded voices and
  // edited levels (the save, the settings and the cloud copies see to their own).
  static void RemoveUnfinishedWrites();
};

}  // namespace app
