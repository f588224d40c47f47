// FileManager's operations on the main save file, for the publisher's cloud path.
#include <mutex>
#include <system_error>

#include "core/cloud/CloudSaveCheck.h"
#include "core/levels/FileManager.h"
#include "core/logging/Logger.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveData.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveSerializer.h"
#include "engine/AtomicFile.h"
#include "platform/standin/AndroidStorage.h"

namespace core {
namespace {
constexpr std::string_view kLogTag = "FileManager";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::filesystem::path BackupFile() {
  return FileManager::LocalSaveFile().parent_path() / FileManager::backupFileName;
}

// Copies of the main file and its backup, whichever exist, before they are replaced; the caller
// holds the files lock. False (logged) when one could not be kept: then nothing may replace them.
bool KeepLocalSave() {
  const std::string stamp = SaveDatabase::AsideStamp();
  for (const auto& file : {FileManager::LocalSaveFile(), BackupFile()}) {
    if (!Exists(file)) continue;
    std::error_code ec;
    const auto copy = engine::AtomicFile::KeepCopy(file, FileManager::keptLabel, stamp, ec);
    if (copy.empty()) {
      Logger::LogError("the save file " + file.filename().string() + " could not be kept: " + ec.message());
      return false;
    }
    PlatformLog::Info(kLogTag, "tapCloudSave : the replaced save is kept as " + copy.filename().string());
  }
  return true;
}
}  // namespace

std::filesystem::path FileManager::LocalSaveFile() {
  return platform::AndroidStorage::GetInternalStoragePath() / saveFileName;
}

bool FileManager::HasLocalSaveData() {
  return Exists(LocalSaveFile());
}

void FileManager::DeleteLocalSaveData() {
  std::lock_guard lock(SaveDatabase::FilesLock());
  std::error_code ec;
  std::filesystem::remove(LocalSaveFile(), ec);
  if (ec) Logger::LogError("DeleteLocalSaveData: " + ec.message());
}

std::vector<std::uint8_t> FileManager::LocalDataConvertToByteArray() {
  std::lock_guard lock(SaveDatabase::FilesLock());
  // An upload carries the newest progress: a save still queued for the writer goes first.
  SaveDatabase::FlushAllStores();
  const auto path = LocalSaveFile();
  if (!Exists(path)) return {};
  auto raw = engine::AtomicFile::Read(path);
  if (!raw) {
    Logger::LogError("LocalDataConvertToByteArray: the save file cannot be read");
    return {};
  }
  const std::string_view text = StripByteOrderMark(*raw);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool FileManager::RefreshLocalData(const std::string& cloudData, const std::function<void()>& callback,
                                   bool keepOld) {
  auto refuse = [&] {
    if (callback) callback();
    PlatformLog::Info(kLogTag, "tapCloudSave :  云存档未经过数据效验，仍使用原有存档");
    return false;
  };
  if (!CloudSaveCheck::ReadSaveFileText(cloudData)) return refuse();

  const auto path = LocalSaveFile();
  const auto backup = BackupFile();
  const std::string file = std::string(kBom).append(StripByteOrderMark(cloudData));
  {
    // Under the store's lock no writer round is half done, and with the queued snapshots gone
    // nothing older can land on the adopted save. Each file is replaced whole, so a process
    // killed at any point leaves the old save or the new one.
    std::lock_guard lock(SaveDatabase::FilesLock());
    // A save kept is kept with its newest progress; otherwise what is queued is dropped.
    if (keepOld) SaveDatabase::FlushAllStores();
    SaveDatabase::DiscardPendingSnapshots();
    if (keepOld && !KeepLocalSave()) return refuse();
    const bool existed = Exists(path);
    if (!engine::AtomicFile::Write(path, file)) {
      Logger::LogError("RefreshLocalData: the save file could not be written; the local save stays");
      return refuse();
    }
    if (existed) PlatformLog::Info(kLogTag, "tapCloudSave : 删除原有存档了");
    // The backup follows, so that a fall-back never brings the replaced save back.
    if (!engine::AtomicFile::Write(backup, file)) {
      std::error_code ec;
      std::filesystem::remove(backup, ec);
      Logger::LogError("RefreshLocalData: the backup could not be written and was removed");
    }
  }
  PlatformLog::Info(kLogTag, "tapCloudSave : 写入云存档了 路径名字 ： " + path.string());
  return true;
}

bool FileManager::StartAnewLocalSave(const std::string& account) {
  SaveData fresh = SaveData::CreateEmpty();
  fresh.Player().UID = account;
  const auto encrypted = FixKeyEncryptor::Encrypt(SaveSerializer::Serialize(fresh));
  if (!encrypted) {
    Logger::LogError("StartAnewLocalSave: the fresh save cannot be encrypted; the local save stays");
    return false;
  }
  const std::string file = std::string(kBom) + *encrypted;
  std::lock_guard lock(SaveDatabase::FilesLock());
  // The save kept is kept with its newest progress, and nothing queued lands on the fresh one.
  SaveDatabase::FlushAllStores();
  SaveDatabase::DiscardPendingSnapshots();
  if (!KeepLocalSave()) return false;
  // The backup first: at no moment does a fresh main file stand beside the old backup.
  if (!engine::AtomicFile::Write(BackupFile(), file) || !engine::AtomicFile::Write(LocalSaveFile(), file)) {
    Logger::LogError("StartAnewLocalSave: the fresh save could not be written");
    return false;
  }
  PlatformLog::Info(kLogTag, "tapCloudSave : the local save starts anew for the account " + account);
  return true;
}

void FileManager::ShowLoaclPath() {
  PlatformLog::Info(kLogTag, "本地存档的位置" + LocalSaveFile().string());
}

}  // namespace core
