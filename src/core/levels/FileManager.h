#pragma once
// The level-file operations of the static file utility: where level files and their backups
// live, saving with an optional timestamped backup of the file replaced, and loading from the
// packaged assets or the app's data folder. Level names are checked before any file is
// touched: a name can never reach outside "LevelSaveFiles". It also holds the operations on the
// save file that the publisher's cloud path relies on. Main thread only.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace core {

class FileManager {
 public:
  enum class DirectoryType : int32_t { ResourcesDirectory = 0, GameDirectory = 1 };
  enum class FileType : int32_t { Level = 0, LevelBackup = 1 };

  static inline const std::string levelPath = "LevelSaveFiles";
  static inline const std::string levelBackupPath = "LevelSaveFiles/Backups";
  static inline const std::string saveFileName = "saveData";
  static inline const std::string backupFileName = "saveData_backup";

  static constexpr size_t kMaxLevelNameLength = 64;
  // Larger level files are refused unread; the largest grid the reader accepts fits well within.
  static constexpr size_t kMaxLevelFileBytes = 16u << 20;

  // The packaged assets folder (the developer's source assets) and the app's data folder.
  static std::string resourcesPath();
  static std::string gamePath();

  // (full path, content): a save was refused because the file exists.
  static engine::Event<const std::string&, const std::string&>& ExistsFileNotOverrideEvent();
  // (full path, file name): a packaged level is missing.
  static engine::Event<const std::string&, const std::string&>& FileNotExistsEvent();

  // The local time used for backup names; tests fix it.
  static inline std::function<std::tm()> localTime;

  static std::string GetPath(DirectoryType directoryType, FileType fileType);
  static std::string GetExtersion(FileType) { return ".txt"; }

  // False when the name is empty, longer than kMaxLevelNameLength, or holds a slash, a
  // backslash, "..", or a control character.
  static bool IsValidLevelName(std::string_view fileName);
  // "_yy_MM_dd_H_mm_ss" of a local time.
  static std::string BackupSuffix(const std::tm& time);

  // Writes the content (UTF-8 with a byte-order mark) replacing the file. With the file present:
  // refused (event, false) unless overrideOldSave; with createBackup the old text first goes to
  // "LevelSaveFiles/Backups" under the timestamped name, and a failed backup leaves the old file
  // untouched and answers false.
  static bool Save(const std::string& fileName, const std::string& content, DirectoryType directoryType,
                   FileType fileType, bool overrideOldSave, bool createBackup);
  // The file's text without a byte-order mark, or nothing (logged, and the file and the reason
  // in `error` when given) when it can't be had.
  static std::optional<std::string> Load(const std::string& fileName, DirectoryType directoryType,
                                         FileType fileType, std::string* error = nullptr);
  // The file a level name stands for: the packaged file found for it, else the path it would have.
  static std::string Where(const std::string& fileName, DirectoryType directoryType, FileType fileType);
  // At start, before any level is written: removes what a killed write left in the data folder's
  // level and backup folders. The packaged folder is left alone, as others may write it.
  static int RemoveUnfinishedWrites();

  // ---- the save file on the publisher's cloud path (core/cloud/FileManagerSaveFiles.cpp) ----
  // The main save file: the internal storage folder joined with "saveData".
  static std::filesystem::path LocalSaveFile();
  static bool HasLocalSaveData();
  static void DeleteLocalSaveData();
  // The main save file's text as stored (Base64 of the encrypted save, no byte-order mark), as
  // UTF-8 bytes, after every pending save has been written; empty without a save file.
  static std::vector<std::uint8_t> LocalDataConvertToByteArray();
  // Puts a downloaded save file text in place of the main save file and its backup, if it
  // decrypts and reads as a save (CloudSaveCheck). The replacement is atomic, under the save
  // store's lock, after every pending snapshot was dropped. With `keepOld` the files replaced are
  // first kept as copies, every pending snapshot written into them first. When the text is refused, the
  // copies cannot be kept or the text cannot be written, `callback` is called and the files stay byte for
  // byte; the answer says which.
  static bool RefreshLocalData(const std::string& cloudData, const std::function<void()>& callback,
                               bool keepOld = false);
  // Starts the local save anew for an account: the pending snapshots are written, the main file
  // and its backup kept as copies, and a fresh record owned by `account` is written over the
  // backup, then over the main file, so a process killed at any point leaves the old save or the
  // fresh one, and a fall-back to the backup never brings the old one back. False when the copies
  // cannot be kept (the files as they were) or the fresh save could not be written (the main file
  // still the old save, the backup perhaps already the fresh one; the copies hold the old save).
  static bool StartAnewLocalSave(const std::string& account);
  // The name part of the copies a replaced save is kept under: "saveData.kept-<date>" beside
  // "saveData_backup.kept-<date>". Nothing ever reads them back; they are the player's to restore.
  static inline const std::string keptLabel = "kept";
  static void ShowLoaclPath();

 private:
  static bool SaveChecked(const std::string& fileName, const std::string& content,
                          DirectoryType directoryType, FileType fileType, bool overrideOldSave,
                          bool createBackup);
};

// Drops a leading UTF-8 byte-order mark.
std::string_view StripByteOrderMark(std::string_view text);

}  // namespace core
