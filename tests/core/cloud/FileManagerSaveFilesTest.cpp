// The save-file operations of the publisher's cloud path: an upload carries the newest save, a
// download is adopted whole or not at all, and nothing that is not this game's save replaces it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "core/cloud/CloudSaveCheck.h"
#include "core/levels/FileManager.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "support/LogCapture.h"

namespace {
using core::FileManager;
using core::SaveData;
using core::SaveDatabase;
using core::SaveManager;
using core::SaveSerializer;

class FileManagerSaveFilesTest : public savetest::SaveFixture {
 protected:
  // A save file's text (as a download brings it: no byte-order mark) with this coin balance.
  static std::string SaveFileText(int coins) {
    SaveData save = SaveData::CreateEmpty();
    save.Player().coins = coins;
    return *core::FixKeyEncryptor::Encrypt(SaveSerializer::Serialize(save));
  }
  // The same text under a key of another game.
  std::string UnderAnotherKey(const std::string& plain) {
    const auto file = data_.path() / "other-cipher.json";
    std::ofstream(file)
        << R"({"key":"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=","iv":"AAECAwQFBgcICQoLDA0ODw=="})";
    setenv("BRELLOQ_SAVE_CIPHER_FILE", file.c_str(), 1);
    core::FixKeyEncryptor::Reload();
    std::string text = *core::FixKeyEncryptor::Encrypt(plain);
    unsetenv("BRELLOQ_SAVE_CIPHER_FILE");
    core::FixKeyEncryptor::Reload();
    return text;
  }
  std::string Raw(const std::filesystem::path& path) {
    return engine::AtomicFile::Read(path).value_or("<missing>");
  }
  // The copies a replaced save was kept under, by the name of the file they were kept from.
  std::map<std::string, std::filesystem::path> KeptCopies() const {
    std::map<std::string, std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(data_.path())) {
      const std::string name = e.path().filename().string();
      if (const size_t mark = name.find(".kept-"); mark != std::string::npos)
        kept[name.substr(0, mark)] = e.path();
    }
    return kept;
  }
};

TEST_F(FileManagerSaveFilesTest, TheLocalSaveFileAndItsBytes) {
  EXPECT_FALSE(FileManager::HasLocalSaveData());
  EXPECT_TRUE(FileManager::LocalDataConvertToByteArray().empty());
  EXPECT_EQ(FileManager::LocalSaveFile(), MainFile());
  {
    testsupport::LogCapture log;
    FileManager::ShowLoaclPath();
    EXPECT_TRUE(log.Contains("本地存档的位置" + MainFile().string()));
  }

  // An upload right after a coin change carries it, though the writer has not run yet.
  SaveDatabase store({std::chrono::hours(1)});
  store.GetSaveData().Player().coins = 321;
  store.Save();
  const auto bytes = FileManager::LocalDataConvertToByteArray();
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ("\xEF\xBB\xBF" + text, Raw(MainFile()));
  EXPECT_EQ(core::CloudSaveCheck::ReadSaveFileText(text)->Player().coins, 321);

  EXPECT_TRUE(FileManager::HasLocalSaveData());
  FileManager::DeleteLocalSaveData();
  EXPECT_FALSE(FileManager::HasLocalSaveData());
  FileManager::DeleteLocalSaveData();
}

TEST_F(FileManagerSaveFilesTest, ADownloadThatIsNotThisGamesSaveChangesNothing) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 77;
    store.Save();
  }
  const std::string main = Raw(MainFile()), backup = Raw(BackupFile());
  const std::string good = SaveFileText(5);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"not Base64", "this is not base64 at all!"},
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"cut at a block", good.substr(0, (good.size() / 2 / 4) * 4)},
      {"does not decrypt", UnderAnotherKey(SaveSerializer::Serialize(SaveData::CreateEmpty()))},
      {"another game's save", *core::FixKeyEncryptor::Encrypt(R"({"highScore":12000,"level":7})")},
      {"an empty object", *core::FixKeyEncryptor::Encrypt("{}")},
      {"not an object", *core::FixKeyEncryptor::Encrypt("[1,2,3]")},
      {"plain save text", SaveSerializer::Serialize(SaveData::CreateEmpty())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    testsupport::LogCapture log;
    EXPECT_FALSE(FileManager::RefreshLocalData(c.text, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("云存档未经过数据效验，仍使用原有存档"));
    EXPECT_EQ(Raw(MainFile()), main);
    EXPECT_EQ(Raw(BackupFile()), backup);
    EXPECT_EQ(CountFiles("saveData"), 2);
  }
  EXPECT_FALSE(FileManager::RefreshLocalData("junk", nullptr));
}

TEST_F(FileManagerSaveFilesTest, AnAdoptedDownloadReplacesBothFilesAndNoOlderSaveLandsOnIt) {
  SaveDatabase store({std::chrono::hours(1)});
  SaveManager facade;
  facade.Init(&store, nullptr);
  facade.AddCoinsOutsideOfStage(10);  // 60 coins, queued for the writer and not yet written

  testsupport::LogCapture log;
  int rejected = 0;
  ASSERT_TRUE(FileManager::RefreshLocalData("\xEF\xBB\xBF" + SaveFileText(500), [&] { ++rejected; }));
  EXPECT_EQ(rejected, 0);
  EXPECT_TRUE(log.Contains("tapCloudSave : 删除原有存档了"));
  EXPECT_TRUE(log.Contains("tapCloudSave : 写入云存档了 路径名字 ： " + MainFile().string()));
  EXPECT_EQ(Raw(MainFile()), "\xEF\xBB\xBF" + SaveFileText(500)) << "one byte-order mark, the text unchanged";
  EXPECT_EQ(Raw(BackupFile()), Raw(MainFile()));

  store.Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 500) << "the queued save was dropped";
  facade.ReLoadArchives();
  EXPECT_EQ(facade.GetTotalCollectedCoins(), 500);
  facade.AddCoinsOutsideOfStage(1);
  store.Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 501);
}

TEST_F(FileManagerSaveFilesTest, StartingAnewKeepsTheOldSaveAsideAndTheBackupNeverBringsItBack) {
  SaveDatabase store({std::chrono::hours(1)});
  store.GetSaveData().Player().coins = 77;
  store.GetSaveData().Player().UID = "alice";
  store.Save();
  store.Flush();
  store.GetSaveData().Player().coins = 99;
  store.Save();  // queued, not yet written

  ASSERT_TRUE(FileManager::StartAnewLocalSave("bob"));
  store.Flush();
  store.ClearSaveData();
  SaveData& fresh = store.GetSaveData();
  EXPECT_EQ(fresh.Player().UID, "bob");
  EXPECT_EQ(fresh.Player().coins, 50) << "a fresh save; the queued one went into the copies";
  EXPECT_EQ(Raw(BackupFile()), Raw(MainFile()));
  const auto kept = KeptCopies();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(CoinsIn(kept.at("saveData")), 99);
  EXPECT_EQ(CoinsIn(kept.at("saveData_backup")), 99);
  const std::string oldMain = Raw(kept.at("saveData"));

  // Without its main file the store falls back to the backup: the fresh save, never the old one.
  std::filesystem::remove(MainFile());
  EXPECT_EQ(SaveDatabase(Fast()).GetSaveData().Player().UID, "bob");

  // Again within the same second: the copies kept first stay as they are.
  ASSERT_TRUE(FileManager::StartAnewLocalSave("carol"));
  EXPECT_EQ(CountFiles("saveData.kept-"), 2);
  EXPECT_EQ(Raw(kept.at("saveData")), oldMain);
}

TEST_F(FileManagerSaveFilesTest, AnAdoptionThatKeepsTheOldSaveKeepsNothingForARefusedText) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 77;
    store.Save();
  }
  const std::string oldMain = Raw(MainFile());
  EXPECT_FALSE(FileManager::RefreshLocalData("not a save", nullptr, true));
  EXPECT_TRUE(KeptCopies().empty());
  ASSERT_TRUE(FileManager::RefreshLocalData(SaveFileText(500), nullptr, true));
  EXPECT_EQ(CoinsIn(MainFile()), 500);
  EXPECT_EQ(Raw(KeptCopies().at("saveData")), oldMain);
}

// A child process replaces the save and is killed after a delay that sweeps the whole
// replacement; whatever the moment, the save files hold the old save or the new one and load as
// such, and where the replacement keeps the old save, a new save is never there without it.
TEST_F(FileManagerSaveFilesTest, AProcessKilledAtAnyPointOfAReplacementLeavesTheOldSaveOrTheNew) {
  const std::string oldFile = "\xEF\xBB\xBF" + SaveFileText(11), newText = SaveFileText(22);
  struct Case {
    const char* name;
    std::function<void()> replace;
    int newCoins;
    bool keepsOld;
  } cases[] = {
      {"adoption", [&] { FileManager::RefreshLocalData(newText, nullptr); }, 22, false},
      {"adoption keeping the old save", [&] { FileManager::RefreshLocalData(newText, nullptr, true); }, 22,
       true},
      {"start anew", [] { FileManager::StartAnewLocalSave("bob"); }, 50, true},
  };
  auto restoreOld = [&] {
    while (!KeptCopies().empty()) std::filesystem::remove(KeptCopies().begin()->second);
    ASSERT_TRUE(engine::AtomicFile::Write(MainFile(), oldFile));
    ASSERT_TRUE(engine::AtomicFile::Write(BackupFile(), oldFile));
  };
  // A child replaces the save; it is killed `after` the moment it starts, or left to finish.
  // Answers how long it ran.
  auto runChild = [&](const Case& c, std::optional<std::chrono::microseconds> after) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      const char go = 1;
      if (write(ready[1], &go, 1) != 1) _exit(3);
      c.replace();
      _exit(0);
    }
    close(ready[1]);
    char go = 0;
    EXPECT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    if (after) {
      std::this_thread::sleep_for(*after);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Timed as a child runs it, on this machine and under its load of the moment.
    restoreOld();
    const auto took = runChild(c, std::nullopt);
    ASSERT_EQ(CoinsIn(MainFile()), c.newCoins);

    constexpr int kKills = 30;
    int sawOld = 0, sawNew = 0;
    for (int i = 0; i < kKills; ++i) {
      restoreOld();
      runChild(c, took * 2 * i / kKills);

      SCOPED_TRACE("kill " + std::to_string(i));
      const int coins = CoinsIn(MainFile());
      EXPECT_TRUE(coins == 11 || coins == c.newCoins) << coins;
      SaveDatabase store(Fast());
      const int loaded = store.GetSaveData().Player().coins;
      EXPECT_EQ(loaded, coins);
      if (loaded == c.newCoins && c.keepsOld) {
        const auto kept = KeptCopies();
        EXPECT_TRUE(kept.contains("saveData") && CoinsIn(kept.at("saveData")) == 11)
            << "the old save is kept";
      }
      (loaded == 11 ? sawOld : sawNew) += 1;
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
  }
}

}  // namespace
