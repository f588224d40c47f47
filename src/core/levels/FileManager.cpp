/*
 * Reads and writes level files under the resources folder or the app's data folder. Save checks
 * the name and hands over to SaveChecked, which makes the folder, backs up an existing file on
 * request and writes the content behind a UTF-8 byte order mark; Load takes that mark off again,
 * so callers see plain text both ways. Refusals and failures are logged and come back as false or
 * an empty optional, and two events report a file that was not overwritten and a missing resource.
 */
#include "core/levels/FileManager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"

namespace core {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::tm LocalTimeNow() {
  // A localTime function, when set, replaces the system clock, so the caller that sets it decides
  // the time in backup names.
  if (FileManager::localTime) return FileManager::localTime();
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string FullPath(const std::string& fileName, FileManager::DirectoryType directoryType,
                     FileManager::FileType fileType) {
  return FileManager::GetPath(directoryType, fileType) + "/" + fileName + FileManager::GetExtersion(fileType);
}
}  // namespace

std::string_view StripByteOrderMark(std::string_view text) {
  // substr shortens its count to what is there, so text of fewer than three bytes compares unequal
  // and passes through. One mark at most is removed.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string FileManager::resourcesPath() {
  const auto& roots = engine::AppPaths::AssetRoots();
  return roots.empty() ? std::string("assets") : roots.front().string();
}

std::string FileManager::gamePath() {
  return engine::AppPaths::DataFolder().string();
}

engine::Event<const std::string&, const std::string&>& FileManager::ExistsFileNotOverrideEvent() {
  // Built at the first call and shared by all later ones, since the static lives inside the
  // function. It starts with one listener that does nothing.
  static engine::Event<const std::string&, const std::string&> event = [] {
    engine::Event<const std::string&, const std::string&> e;
    e.Add([](const std::string&, const std::string&) {});
    return e;
  }();
  return event;
}

engine::Event<const std::string&, const std::string&>& FileManager::FileNotExistsEvent() {
  static engine::Event<const std::string&, const std::string&> event = [] {
    engine::Event<const std::string&, const std::string&> e;
    e.Add([](const std::string&, const std::string&) {});
    return e;
  }();
  return event;
}

std::string FileManager::GetPath(DirectoryType directoryType, FileType fileType) {
  const std::string base = directoryType == DirectoryType::ResourcesDirectory ? resourcesPath() : gamePath();
  return base + "/" + (fileType == FileType::Level ? levelPath : levelBackupPath);
}

bool FileManager::IsValidLevelName(std::string_view fileName) {
  if (fileName.empty() || fileName.size() > kMaxLevelNameLength) return false;
  if (fileName.find("..") != std::string_view::npos) return false;
  // The bytes are read as unsigned char because, where char is signed, the bytes of UTF-8 letters
  // would be negative, fall below 0x20 and be refused as control characters.
  for (unsigned char ch : fileName)
    if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7f) return false;
  return true;
}

std::string FileManager::BackupSuffix(const std::tm& time) {
  char buffer[48];
  // tm_year counts from 1900 and tm_mon from 0, so year 124, month 2, day 7 at 9:05:02 gives
  // "_24_03_07_9_05_02". The hour is the one part without zero padding.
  std::snprintf(buffer, sizeof buffer, "_%02d_%02d_%02d_%d_%02d_%02d", (time.tm_year + 1900) % 100,
                time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return buffer;
}

bool FileManager::Save(const std::string& fileName, const std::string& content, DirectoryType directoryType,
                       FileType fileType, bool overrideOldSave, bool createBackup) {
  if (!IsValidLevelName(fileName)) {
    Logger::LogError("Level file name refused: \"" + fileName + "\"");
    return false;
  }
  return SaveChecked(fileName, content, directoryType, fileType, overrideOldSave, createBackup);
}

// Expects a name that Save has already checked. The backup call comes straight here because its
// suffix adds up to 18 characters, which could push an accepted name over kMaxLevelNameLength and
// make Save refuse the backup.
bool FileManager::SaveChecked(const std::string& fileName, const std::string& content,
                              DirectoryType directoryType, FileType fileType, bool overrideOldSave,
                              bool createBackup) {
  const std::string folder = GetPath(directoryType, fileType);
  const std::string fullPath = FullPath(fileName, directoryType, fileType);
  std::error_code ec;
  const bool exists = std::filesystem::exists(fullPath, ec);
  // This call overwrites ec, so the test below concerns the folder alone. A folder that already
  // exists is not an error, which is why ec is tested and not the returned bool.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Logger::LogError("Level folder " + folder + " could not be created: " + ec.message());
    return false;
  }
  if (exists && !overrideOldSave) {
    ExistsFileNotOverrideEvent().Raise(fullPath, content);
    return false;
  }
  if (exists && createBackup) {
    // The backup is what is about to be replaced, so it is read from the file itself.
    auto old = engine::AtomicFile::Read(fullPath);
    if (!old) {
      Logger::LogError("Level file " + fullPath + " could not be read for its backup; it is left as it is");
      return false;
    }
    const std::string backupName = fileName + BackupSuffix(LocalTimeNow());
    // The old text loses its mark first because the nested call writes one of its own; otherwise
    // the backup would start with two. Passing false for createBackup ends the recursion after one
    // level. The original is replaced only once the backup has succeeded.
    if (!SaveChecked(backupName, std::string(StripByteOrderMark(*old)), directoryType, FileType::LevelBackup,
                     true, false)) {
      Logger::LogError("Backup of level file " + fullPath + " failed; the file is left as it is");
      return false;
    }
  }
  std::string bytes;
  bytes.reserve(kByteOrderMark.size() + content.size());
  bytes.append(kByteOrderMark);
  bytes.append(content);
  if (!engine::AtomicFile::Write(fullPath, bytes)) {
    Logger::LogException(std::runtime_error("Level file " + fullPath + " could not be written"));
    return false;
  }
  // Load reads packaged levels through engine::Resources, so a text cached before this write must
  // not outlive it.
  if (directoryType == DirectoryType::ResourcesDirectory) engine::Resources::ClearCache();
  return true;
}

int FileManager::RemoveUnfinishedWrites() {
  return engine::AtomicFile::RemoveStaleTemporariesIn(
             GetPath(DirectoryType::GameDirectory, FileType::Level)) +
         engine::AtomicFile::RemoveStaleTemporariesIn(
             GetPath(DirectoryType::GameDirectory, FileType::LevelBackup));
}

std::string FileManager::Where(const std::string& fileName, DirectoryType directoryType, FileType fileType) {
  // Names the file for error messages: the one the resource lookup finds, or else the path it
  // would have in the chosen folder.
  if (directoryType == DirectoryType::ResourcesDirectory && IsValidLevelName(fileName))
    if (auto found = engine::Resources::Find(levelPath + "/" + fileName)) return found->string();
  return FullPath(fileName, directoryType, fileType);
}

std::optional<std::string> FileManager::Load(const std::string& fileName, DirectoryType directoryType,
                                             FileType fileType, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!IsValidLevelName(fileName)) {
    Logger::LogError("Level file name refused: \"" + fileName + "\"");
    return fail("the level name \"" + fileName + "\" is refused (empty, too long, or a path)");
  }
  const std::string fullPath = FullPath(fileName, directoryType, fileType);
  std::optional<std::string> text;
  if (directoryType == DirectoryType::ResourcesDirectory) {
    text = engine::Resources::TryLoadText(levelPath + "/" + fileName);
    if (!text) {
      Logger::LogError("Level resource missing: " + levelPath + "/" + fileName);
      FileNotExistsEvent().Raise(fullPath, fileName);
      return fail(Where(fileName, directoryType, fileType) + ": the level file is missing or unreadable");
    }
  } else {
    std::error_code ec;
    // The size is asked for before reading, so an oversized file is refused without loading it.
    // The same limit goes to the read as well, since the file can grow between the two calls.
    const auto size = std::filesystem::file_size(fullPath, ec);
    if (ec) {
      Logger::LogException(
          std::runtime_error("Level file " + fullPath + " could not be read: " + ec.message()));
      return fail(fullPath + ": " + ec.message());
    }
    if (size > kMaxLevelFileBytes) {
      Logger::LogError("Level file " + fullPath + " is too large (" + std::to_string(size) + " bytes)");
      return fail(fullPath + ": the file is too large (" + std::to_string(size) + " bytes)");
    }
    std::string why;
    text = engine::AtomicFile::Read(fullPath, &why, kMaxLevelFileBytes);
    if (!text) {
      Logger::LogException(std::runtime_error("Level file " + fullPath + " could not be read: " + why));
      return fail(fullPath + ": the file could not be read (" + why + ")");
    }
  }
  // Packaged levels arrive here with no size check so far, so this is where the limit applies to
  // them.
  if (text->size() > kMaxLevelFileBytes) {
    Logger::LogError("Level file " + fullPath + " is too large (" + std::to_string(text->size()) + " bytes)");
    return fail(Where(fileName, directoryType, fileType) + ": the file is too large (" +
                std::to_string(text->size()) + " bytes)");
  }
  const std::string_view stripped = StripByteOrderMark(*text);
  // A difference in size means that a mark was removed, and the remainder is copied because
  // stripped only points into text. Otherwise text is returned as it is, without that copy.
  if (stripped.size() != text->size()) return std::string(stripped);
  return text;
}

}  // namespace core
