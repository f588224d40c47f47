#pragma once
// The levels a developer makes in the level editor: which names the editor takes, the one file a
// name stands for, and how the editor and a test run read it back. A name is 1 to 64 ASCII
// letters, digits, "_" or "-", so it can only ever name a file inside "LevelSaveFiles". Its file
// is the name in lower case; the editor writes it in the app's data folder, and reading takes
// that copy, or, before the developer saved one, the packaged level of that name. So a level is
// read back exactly as it was saved, whatever case the name was typed in. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "core/levels/LevelData.h"

namespace core {

class EditedLevel {
 public:
  static constexpr size_t kMaxNameLength = 64;

  static bool IsValidName(std::string_view name);
  // The file's name (without ".txt"): the name in lower case.
  static std::string FileName(std::string_view name);
  // Whether the developer saved a copy of the level in the data folder.
  static bool HasSavedCopy(std::string_view name);
  // The saved copy, else the packaged level; nullptr with the file and the reason in `error`
  // (the name refused, no level of that name, or its file unreadable).
  static std::shared_ptr<LevelData> Load(std::string_view name, std::string* error = nullptr);
};

}  // namespace core
