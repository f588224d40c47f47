/*
 * Maps a typed level name to one lower-case file and loads it from the data folder or the packaged
 * resources. Load validates the name, lets HasSavedCopy choose the directory, and leaves the
 * reading to SerializedLevelDataManager, whose last error it passes on.
 */
#include "core/levels/EditedLevel.h"

#include <filesystem>
#include <system_error>

#include "core/levels/FileManager.h"
#include "core/levels/SerializedLevelDataManager.h"

namespace core {

bool EditedLevel::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char ch : name) {
    // Explicit ASCII ranges keep the rule independent of the locale and refuse dots, slashes and
    // the bytes of non-ASCII letters.
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit && ch != '_' && ch != '-') return false;
  }
  return true;
}

std::string EditedLevel::FileName(std::string_view name) {
  std::string file(name);
  // "Boss_2" and "BOSS_2" both become "boss_2", so they share one file.
  for (char& ch : file)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return file;
}

bool EditedLevel::HasSavedCopy(std::string_view name) {
  if (!IsValidName(name)) return false;
  const std::string path =
      FileManager::GetPath(FileManager::DirectoryType::GameDirectory, FileManager::FileType::Level) + "/" +
      FileName(name) + FileManager::GetExtersion(FileManager::FileType::Level);
  // With an error_code, a failed query yields false instead of throwing, and Load then turns to
  // the packaged level.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<LevelData> EditedLevel::Load(std::string_view name, std::string* error) {
  if (!IsValidName(name)) {
    if (error)
      *error = "the level name \"" + std::string(name) + "\" is refused (1 to 64 letters, digits, _ or -)";
    return nullptr;
  }
  const auto directory = HasSavedCopy(name) ? FileManager::DirectoryType::GameDirectory
                                            : FileManager::DirectoryType::ResourcesDirectory;
  SerializedLevelDataManager manager;
  auto level = manager.LoadLevelData(FileName(name), directory, FileManager::FileType::Level);
  if (!level && error) *error = manager.lastError();
  return level;
}

}  // namespace core
