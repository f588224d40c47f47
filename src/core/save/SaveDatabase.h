#pragma once
// The save file store of a scene. It finds the storage folder, moves a save that an older build
// left in external storage inward, creates an empty save when there is none, loads the record
// tree on first access (main file, then backup) and writes save requests on a writer thread that
// keeps a backup copy. Files hold the save text encrypted by FixKeyEncryptor, as UTF-8 with a
// byte-order mark; every write replaces a file whole (write, flush, rename), so a crash leaves
// the previous file intact.
//
// Threads. Every operation runs on the main thread; only the writer loop runs on the store's own
// thread. One process-wide lock (FilesLock) guards the save files: a writer round (serialise,
// write the main file, check that the text parses again, write the backup) holds it throughout,
// and so does every read, so no store reads a file while another writes it. A second, short
// process-wide lock guards the queued snapshots of all stores and is never held across file
// work, so a save request costs the main thread the freshness count and the deep copy and never
// waits for a write. The kept tree belongs to the main thread; the writer only sees snapshot
// copies. A store writes its queued snapshot before it is destroyed, and a store that sets up
// or loads first writes whatever snapshot another store still holds, so every save requested
// before a scene change reaches the file before the next scene reads it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/save/SaveData.h"
#include "engine/Component.h"

namespace core {

class SaveDatabase : public engine::Component {
 public:
  static constexpr const char* saveFileName = "saveData";
  static constexpr const char* backupFileName = "saveData_backup";

  struct Options {
    std::chrono::milliseconds writerPeriod{1000};  // the writer wakes this often
  };

  // The set-up: storage paths, the external-save move on phones, an empty save file when there
  // is none (or the main file restored from a backup found alone).
  SaveDatabase();
  explicit SaveDatabase(Options options);
  // Writes a snapshot still pending, then ends the writer.
  ~SaveDatabase() override;
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  // The kept tree, loaded on first access.
  SaveData& GetSaveData();
  // A tree by the load rules: the first-generation import when the settings store holds one,
  // else the main file, else the backup, else an empty tree. Damaged files are kept aside.
  SaveData Load();
  // Queues a snapshot of `save` for the writer and keeps `save` as the loaded tree. Costs the
  // caller a freshness count and one deep copy; the files are written within one writer period.
  void Save(SaveData& save);
  void Save();
  SaveData CreateEmptySave();
  // Writes an empty save over the main file at once and drops the kept tree and every pending
  // snapshot, so nothing older can be written over it. The backup is not touched.
  bool CreateEmptySaveOnDisk();
  void ClearSaveData();
  // Whether the file at `path` reads, decrypts and parses as a save.
  bool ArchiveIsOk(const std::filesystem::path& path);

  static std::string Serialize(const SaveData& save);
  static std::optional<SaveData> Deserialize(std::string_view content, std::string* error = nullptr);
  // The decrypted text of a save file; nothing when it is missing, unreadable or does not decrypt.
  std::optional<std::string> LoadContentFromFile(const std::filesystem::path& path);
  bool SaveContentToFile(const std::filesystem::path& path, std::string_view content);
  // The plain save text as UTF-8 bytes, and back.
  std::optional<std::vector<std::uint8_t>> ExportToByteArray(const SaveData& save);
  std::optional<SaveData> ImportFromByteArray(const std::vector<std::uint8_t>& bytes);

  // The generic cloud sync with the plugin manager's provider (core/cloud/SaveSync); without a
  // provider it answers false.
  void Syncronize(std::function<void(bool)> syncResult);

  // Writes the pending snapshot now, on the calling thread.
  void Flush();
  // The same for every live store, so the files hold every save requested so far.
  static void FlushAllStores();
  // Forgets every snapshot not yet written, of every store. Whoever replaces the main file from
  // outside a store (a cloud copy being adopted) does so holding FilesLock() and calls this in
  // the same locked stretch, so that no older snapshot lands on the new file.
  static void DiscardPendingSnapshots();
  // Snapshots the writer has written so far.
  int WrittenSnapshots() const { return written_.load(); }
  static std::recursive_mutex& FilesLock();
  // The local date and time that the names of files kept aside carry ("20250131-235959").
  static std::string AsideStamp();

  const std::filesystem::path& saveFile() const { return saveFile_; }
  const std::filesystem::path& backupSaveFile() const { return backupSaveFile_; }
  const std::filesystem::path& internalStoragePath() const { return internalStoragePath_; }
  const std::filesystem::path& externalStoragePath() const { return externalStoragePath_; }

 private:
  struct FileRead;
  FileRead ReadSaveFile(const std::filesystem::path& path);
  // A main file read with skipped values that gives fewer sections or less freshness than a
  // backup read cleanly.
  static bool HoldsLessThan(FileRead& main, FileRead& backup);
  static void EnsureSaveContent();
  bool WriteTree(const SaveData& save);
  bool WriteEmptySave();
  void KeepAside(const std::filesystem::path& path, const std::string& reason);
  SaveData LoadLegacy();
  void MoveExternalSave();
  void WriterLoop();
  void WriteRound();

  std::filesystem::path saveFile_;
  std::filesystem::path backupSaveFile_;
  std::filesystem::path internalStoragePath_;
  std::filesystem::path externalStoragePath_;
  std::filesystem::path persistentDataPath_;
  Options options_;

  std::optional<SaveData> saveData_;  // the kept tree
  std::optional<SaveData> save_;      // the pending snapshot
  std::atomic<bool> saveNeeded_{false};
  std::atomic<bool> destroyed_{false};
  std::atomic<int> written_{0};
  std::thread saveThread_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
};

}  // namespace core
