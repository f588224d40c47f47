#include "core/save/SaveDatabase.h"

#include <ctime>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "core/cloud/SaveSync.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveContent.h"
#include "core/save/SaveConverter.h"
#include "core/save/SaveHelper.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "platform/PlatformChecker.h"
#include "platform/standin/AndroidStorage.h"

namespace core {
namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLogTag = "SaveDatabase";

// The live stores and every store's queued snapshot are guarded by this short lock, never held
// across file work, so a save request does not wait for a write in progress.
std::mutex& PendingLock() {
  static std::mutex lock;
  return lock;
}

std::vector<SaveDatabase*>& LiveStores() {
  static std::vector<SaveDatabase*> stores;
  return stores;
}

// Anything in the file's place counts: a folder there is a file that cannot be read, never a
// missing one, so it is kept aside rather than written over.
bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string WithoutBom(std::string text) {
  if (std::string_view(text).substr(0, kBom.size()) == kBom) text.erase(0, kBom.size());
  return text;
}
}  // namespace

struct SaveDatabase::FileRead {
  enum class Status { Missing, Damaged, Ok } status = Status::Missing;
  std::optional<SaveData> save;
  std::string content;  // the file as stored (Ok only)
  std::string reason;
  int sections = 0;    // sections of the save that took a value (Ok only)
  bool clean = false;  // Ok and nothing was skipped
};

std::string SaveDatabase::AsideStamp() {
  return Stamp();
}

std::recursive_mutex& SaveDatabase::FilesLock() {
  static std::recursive_mutex lock;
  return lock;
}

SaveDatabase::SaveDatabase() : SaveDatabase(Options{}) {}

SaveDatabase::SaveDatabase(Options options) : options_(options) {
  Logger::Log("SaveDatabase: starting");
  internalStoragePath_ = platform::AndroidStorage::GetInternalStoragePath();
  Logger::Log("Internal path:" + internalStoragePath_.string());
  externalStoragePath_ = platform::AndroidStorage::GetExternalStoragePath();
  Logger::Log("External path:" + externalStoragePath_.string());
  persistentDataPath_ = engine::AppPaths::DataFolder();
  Logger::Log("Persistent data path:" + persistentDataPath_.string());
  saveFile_ = internalStoragePath_ / saveFileName;
  backupSaveFile_ = internalStoragePath_ / backupFileName;
  std::error_code ec;
  std::filesystem::create_directories(internalStoragePath_, ec);

  {
    std::lock_guard pending(PendingLock());
    LiveStores().push_back(this);
  }
  std::lock_guard lock(FilesLock());
  if (!FixKeyEncryptor::IsReady()) {
    // The cipher's own reader has said why, once, on the engine's log.
    PlatformLog::Info(kLogTag,
                      "The save cipher is not configured; the save files are neither read nor written.");
    return;
  }
  // A save still queued by the store of the scene being left goes first: the files looked at
  // below are the ones it was meant to reach, and the empty save must not replace it.
  FlushAllStores();
  // With the files locked and every queued save written, no write of them is under way: a
  // temporary file beside them is what a killed process left.
  for (const auto& file : {saveFile_, backupSaveFile_})
    if (const int stale = engine::AtomicFile::RemoveStaleTemporaries(file); stale > 0)
      Logger::Log("Removed " + std::to_string(stale) + " unfinished write(s) of " + file.filename().string());
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID) MoveExternalSave();
  if (!Exists(saveFile_)) {
    FileRead backup = ReadSaveFile(backupSaveFile_);
    if (backup.status == FileRead::Status::Ok && engine::AtomicFile::Write(saveFile_, backup.content)) {
      PlatformLog::Info(kLogTag, "Save file not found, restored it from the backup.");
    } else {
      if (backup.status == FileRead::Status::Damaged) KeepAside(backupSaveFile_, backup.reason);
      Logger::Log("Save file not found, creating empty save.");
      CreateEmptySaveOnDisk();
    }
  }
}

SaveDatabase::~SaveDatabase() {
  {
    std::lock_guard wake(wakeMutex_);
    destroyed_ = true;
  }
  wake_.notify_all();
  if (saveThread_.joinable()) saveThread_.join();
  WriteRound();
  std::lock_guard pending(PendingLock());
  std::erase(LiveStores(), this);
}

SaveData& SaveDatabase::GetSaveData() {
  // The kept tree belongs to the main thread; only loading it touches the files.
  if (saveData_) return *saveData_;
  std::lock_guard lock(FilesLock());
  if (!saveData_) saveData_ = Load();
  return *saveData_;
}

SaveDatabase::FileRead SaveDatabase::ReadSaveFile(const std::filesystem::path& path) {
  std::lock_guard lock(FilesLock());
  FileRead read;
  if (!Exists(path)) {
    read.reason = path.filename().string() + " does not exist";
    return read;
  }
  read.status = FileRead::Status::Damaged;
  std::string why;
  auto raw = engine::AtomicFile::Read(path, &why);
  if (!raw) {
    read.reason = path.filename().string() + " cannot be read: " + why;
    return read;
  }
  auto text = FixKeyEncryptor::Decrypt(WithoutBom(*raw));
  if (!text) {
    read.reason = path.filename().string() + " does not decrypt";
    return read;
  }
  SaveSerializer::Reading reading = SaveSerializer::Read(*text);
  if (!reading.save) {
    read.reason = path.filename().string() + ": " + reading.error;
    return read;
  }
  // JSON that gives no section at all is not a save, however lenient the reading of one is.
  if (reading.sections == 0) {
    read.reason = path.filename().string() + " holds no section of the save";
    return read;
  }
  read.status = FileRead::Status::Ok;
  read.save = std::move(reading.save);
  read.sections = reading.sections;
  read.clean = reading.warnings.empty();
  read.content = std::move(*raw);
  return read;
}

bool SaveDatabase::HoldsLessThan(FileRead& main, FileRead& backup) {
  if (main.clean || !backup.clean) return false;
  if (main.sections < backup.sections) return true;
  EnsureSaveContent();
  return SaveHelper::GetSaveFreshness(*main.save) < SaveHelper::GetSaveFreshness(*backup.save);
}

void SaveDatabase::EnsureSaveContent() {
  // Freshness counts the stages the registries name; a store may read before the scene's facade
  // has handed them over.
  if (SaveContent::Current().levelPacks.empty())
    if (const Database* content = Database::Instance())
      SaveContent::SetCurrent(SaveContent::FromRegistries(ConfigDatabase::Instance(), content));
}

void SaveDatabase::KeepAside(const std::filesystem::path& path, const std::string& reason) {
  std::error_code ec;
  const auto aside = engine::AtomicFile::KeepAside(path, Stamp(), ec);
  if (aside.empty()) {
    PlatformLog::Error(kLogTag, "存档解析失败: " + reason + "; it could not be kept aside: " + ec.message());
    return;
  }
  PlatformLog::Error(kLogTag, "存档解析失败: " + reason + "; kept as " + aside.filename().string());
}

SaveData SaveDatabase::Load() {
  SaveData empty = CreateEmptySave();
  if (SaveConverter::HasLegacySave()) return LoadLegacy();
  std::lock_guard lock(FilesLock());
  FlushAllStores();
  if (!FixKeyEncryptor::IsReady()) return empty;  // nothing can be read; the files stay as they are

  FileRead main = ReadSaveFile(saveFile_);
  if (main.status == FileRead::Status::Ok && !main.clean) {
    // A main file read with skipped values must not replace a backup that reads cleanly and
    // holds more: the next write would overwrite the backup with the loss.
    FileRead backup = ReadSaveFile(backupSaveFile_);
    if (backup.status == FileRead::Status::Ok && HoldsLessThan(main, backup)) {
      main.status = FileRead::Status::Damaged;
      main.reason = saveFile_.filename().string() + " reads only in part and holds less than " +
                    backupSaveFile_.filename().string();
    }
  }
  if (main.status == FileRead::Status::Ok) return std::move(*main.save);
  Logger::LogException(std::runtime_error("Loading the save failed: " + main.reason));
  if (main.status == FileRead::Status::Damaged)
    KeepAside(saveFile_, main.reason);
  else
    PlatformLog::Error(kLogTag, "存档解析失败: " + main.reason);

  FileRead backup = ReadSaveFile(backupSaveFile_);
  if (backup.status == FileRead::Status::Ok) {
    // The main file gets the backup's content back, so that the pair is whole again.
    if (!engine::AtomicFile::Write(saveFile_, backup.content))
      Logger::LogException(std::runtime_error("Restoring the save file from the backup failed"));
    return std::move(*backup.save);
  }
  Logger::LogException(std::runtime_error("Loading the backup failed: " + backup.reason));
  if (backup.status == FileRead::Status::Damaged) KeepAside(backupSaveFile_, backup.reason);
  if (main.status == FileRead::Status::Damaged || backup.status == FileRead::Status::Damaged)
    WriteEmptySave();
  return empty;
}

SaveData SaveDatabase::LoadLegacy() {
  std::lock_guard lock(FilesLock());
  FlushAllStores();
  // Without the cipher no file can be told intact or damaged: they stay as they are, and so do
  // the first-generation keys until the import can be stored.
  if (!FixKeyEncryptor::IsReady()) return SaveConverter::Load().save;
  // A save file that already holds more than an empty save is later progress than the
  // first-generation record (an import whose keys could not be removed): it is never replaced.
  // With the main file damaged, the backup may hold that progress; the import would overwrite both.
  FileRead main = ReadSaveFile(saveFile_);
  FileRead backup = main.status == FileRead::Status::Ok ? FileRead{} : ReadSaveFile(backupSaveFile_);
  const std::string emptyText = SaveSerializer::Serialize(SaveData::CreateEmpty());
  auto holdsProgress = [&](const FileRead& read) {
    return read.status == FileRead::Status::Ok && SaveSerializer::Serialize(*read.save) != emptyText;
  };
  if (holdsProgress(main) || holdsProgress(backup)) {
    PlatformLog::Info(
        kLogTag,
        "A first-generation save is still stored, but the save file holds later progress; it is "
        "not imported again.");
    SaveConverter::RemoveLegacyKeys(false);
    if (main.status == FileRead::Status::Ok) return std::move(*main.save);
    if (main.status == FileRead::Status::Damaged) KeepAside(saveFile_, main.reason);
    if (!engine::AtomicFile::Write(saveFile_, backup.content))
      Logger::LogException(std::runtime_error("Restoring the save file from the backup failed"));
    return std::move(*backup.save);
  }
  if (main.status == FileRead::Status::Damaged) KeepAside(saveFile_, main.reason);
  // The import places stage progress only in the stages the registries name.
  EnsureSaveContent();
  SaveConverter::Result imported = SaveConverter::Load();
  // Written at once, before the first-generation keys go: until the tree is on disk they stay.
  if (WriteTree(imported.save)) {
    SaveConverter::RemoveLegacyKeys(imported.succeeded);
  } else {
    PlatformLog::Error(kLogTag, "The imported save could not be written; the first-generation save is kept.");
  }
  return std::move(imported.save);
}

void SaveDatabase::Save(SaveData& save) {
  const std::int32_t freshness = SaveHelper::GetSaveFreshness(save);
  PlatformLog::Info(kLogTag, "tagCloudSave local it is." + std::to_string(freshness));
  if (!saveThread_.joinable()) saveThread_ = std::thread([this] { WriterLoop(); });
  SaveData snapshot = SaveData::Snapshot(save);
  {
    std::lock_guard pending(PendingLock());
    save_ = std::move(snapshot);
    saveNeeded_ = true;
  }
  if (!saveData_)
    saveData_.emplace(save);
  else if (&*saveData_ != &save)
    *saveData_ = save;
}

void SaveDatabase::Save() {
  Save(GetSaveData());
}

SaveData SaveDatabase::CreateEmptySave() {
  Logger::Log("CreateEmptySave");
  return SaveData::CreateEmpty();
}

bool SaveDatabase::WriteEmptySave() {
  auto encrypted = FixKeyEncryptor::Encrypt(SaveSerializer::Serialize(CreateEmptySave()));
  if (!encrypted) {
    Logger::LogException(std::runtime_error("CreateEmptySaveOnDisk: encryption failed"));
    return false;
  }
  return engine::AtomicFile::Write(saveFile_, std::string(kBom) + *encrypted);
}

bool SaveDatabase::CreateEmptySaveOnDisk() {
  std::lock_guard lock(FilesLock());
  // A snapshot queued before the reset must not land on top of it.
  DiscardPendingSnapshots();
  const bool written = WriteEmptySave();
  saveData_.reset();
  return written;
}

void SaveDatabase::DiscardPendingSnapshots() {
  std::lock_guard pending(PendingLock());
  for (SaveDatabase* store : LiveStores()) {
    store->saveNeeded_ = false;
    store->save_.reset();
  }
}

void SaveDatabase::ClearSaveData() {
  std::lock_guard lock(FilesLock());
  saveData_.reset();
}

bool SaveDatabase::ArchiveIsOk(const std::filesystem::path& path) {
  if (ReadSaveFile(path).status == FileRead::Status::Ok) return true;
  PlatformLog::Info(kLogTag, "tagcloudSave : 存档解析失败");
  return false;
}

std::string SaveDatabase::Serialize(const SaveData& save) {
  return SaveSerializer::Serialize(save);
}

std::optional<SaveData> SaveDatabase::Deserialize(std::string_view content, std::string* error) {
  return SaveSerializer::Deserialize(content, error);
}

std::optional<std::string> SaveDatabase::LoadContentFromFile(const std::filesystem::path& path) {
  std::lock_guard lock(FilesLock());
  std::string why;
  auto raw = engine::AtomicFile::Read(path, &why);
  if (!raw) {
    Logger::LogException(
        std::runtime_error("LoadContentFromFile: " + path.filename().string() + " cannot be read: " + why));
    return std::nullopt;
  }
  return FixKeyEncryptor::Decrypt(WithoutBom(*raw));
}

bool SaveDatabase::SaveContentToFile(const std::filesystem::path& path, std::string_view content) {
  auto encrypted = FixKeyEncryptor::Encrypt(content);
  if (!encrypted) return false;
  std::lock_guard lock(FilesLock());
  return engine::AtomicFile::Write(path, std::string(kBom) + *encrypted);
}

std::optional<std::vector<std::uint8_t>> SaveDatabase::ExportToByteArray(const SaveData& save) {
  const std::string text = SaveSerializer::Serialize(save);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::optional<SaveData> SaveDatabase::ImportFromByteArray(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  auto save = SaveSerializer::Deserialize(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
  if (!save) {
    Logger::LogError("Exception in ImportFromByteArray");
    Logger::LogException(std::runtime_error(error));
  }
  return save;
}

void SaveDatabase::Syncronize(std::function<void(bool)> syncResult) {
  SaveSync::Run(*this, std::move(syncResult));
}

void SaveDatabase::Flush() {
  std::lock_guard lock(FilesLock());
  WriteRound();
}

void SaveDatabase::FlushAllStores() {
  std::lock_guard lock(FilesLock());
  std::vector<SaveDatabase*> stores;
  {
    std::lock_guard pending(PendingLock());
    stores = LiveStores();
  }
  for (SaveDatabase* store : stores) store->WriteRound();
}

bool SaveDatabase::WriteTree(const SaveData& save) {
  std::lock_guard lock(FilesLock());
  const std::string text = SaveSerializer::Serialize(save);
  auto encrypted = FixKeyEncryptor::Encrypt(text);
  if (!encrypted) {
    Logger::LogException(std::runtime_error("Saving failed: the save text could not be encrypted"));
    return false;
  }
  const std::string file = std::string(kBom) + *encrypted;
  const bool mainWritten = engine::AtomicFile::Write(saveFile_, file);
  if (!mainWritten)
    Logger::LogException(
        std::runtime_error("Saving failed: " + saveFile_.filename().string() + " was not written"));
  // The backup only ever receives a text that reads back as a save.
  if (SaveSerializer::Deserialize(text)) {
    if (!engine::AtomicFile::Write(backupSaveFile_, file))
      Logger::LogException(
          std::runtime_error("Saving failed: " + backupSaveFile_.filename().string() + " was not written"));
  } else {
    Logger::LogException(
        std::runtime_error("Saving: the save text did not read back; the backup is left as it was"));
  }
  return mainWritten;
}

void SaveDatabase::WriteRound() {
  std::lock_guard lock(FilesLock());
  std::optional<SaveData> snapshot;
  {
    std::lock_guard pending(PendingLock());
    if (!saveNeeded_) return;
    saveNeeded_ = false;
    snapshot.swap(save_);
  }
  if (!snapshot) return;
  WriteTree(*snapshot);
  ++written_;
}

void SaveDatabase::WriterLoop() {
  std::unique_lock wake(wakeMutex_);
  while (!destroyed_) {
    wake.unlock();
    WriteRound();
    wake.lock();
    wake_.wait_for(wake, options_.writerPeriod, [this] { return destroyed_.load(); });
  }
}

void SaveDatabase::MoveExternalSave() {
  Logger::Log("Save file is probably external");
  // The set-up runs before the scene's facade hands the save the registries' facts, and without
  // the stages the freshness of the two saves counts characters only.
  EnsureSaveContent();
  const char* names[] = {saveFileName, backupFileName};
  for (const char* name : names) {
    const auto from = externalStoragePath_ / name;
    const auto to = internalStoragePath_ / name;
    std::error_code ec;
    if (!Exists(from) || std::filesystem::equivalent(from, to, ec)) continue;
    Logger::Log("Moving save from " + from.string() + " to " + to.string());
    FileRead external = ReadSaveFile(from);
    if (external.status != FileRead::Status::Ok) {
      Logger::LogException(std::runtime_error("Moving the external save stopped: " + external.reason));
      return;
    }
    if (Exists(to)) {
      Logger::Log(to.string() + " already exists");
      FileRead internal = ReadSaveFile(to);
      if (internal.status != FileRead::Status::Ok) {
        Logger::LogException(std::runtime_error("Moving the external save stopped: " + internal.reason));
        return;
      }
      if (SaveHelper::GetSaveFreshness(*internal.save) >= SaveHelper::GetSaveFreshness(*external.save)) {
        std::filesystem::remove(from, ec);
        continue;
      }
    } else {
      Logger::Log(to.string() + " does not exists");
    }
    // The same cipher on both sides: the file's content is the encrypted save text as it is.
    if (!engine::AtomicFile::Write(to, external.content) || !std::filesystem::remove(from, ec)) {
      Logger::LogException(std::runtime_error("Moving the external save stopped: " + to.filename().string() +
                                              " could not be replaced"));
      return;
    }
  }
}

}  // namespace core
