/*
 * Checks how a store keeps a main save file and a backup in step and what it does when files are
 * damaged, lost, half written or unreadable without a cipher. Save takes a snapshot of the live
 * tree, and a background writer puts the latest one into both files; Flush or the end of the store
 * completes a pending write. Many tests therefore end one store's scope, tamper with the files and
 * let a second store recover. The writer needs FilesLock for a round, so a test that holds it
 * decides when writing can happen. Cipher, settings, registry and simulated crash are shared by
 * the process and have to be put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/registries/Database.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveFixture.h"
#include "support/LogCapture.h"

namespace {
using core::SaveData;
using core::SaveDatabase;
using core::SaveSerializer;

class SaveDatabaseTest : public savetest::SaveFixture {};

TEST_F(SaveDatabaseTest, FirstStartWritesAnEmptySaveThenTheFirstRequestWritesBothFiles) {
  SaveDatabase store(Fast());
  // Building the store was enough to write the main file; the backup waits for the first save
  // request.
  EXPECT_EQ(ReadSaveText(MainFile()), SaveSerializer::Serialize(SaveData::CreateEmpty()));
  EXPECT_FALSE(std::filesystem::exists(BackupFile()));
  auto raw = engine::AtomicFile::Read(MainFile());
  EXPECT_EQ(raw->substr(0, 3), "\xEF\xBB\xBF");

  store.GetSaveData().Player().coins = 71;
  store.Save();
  store.Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 71);
  // The files can be compared byte by byte because equal text encrypts to equal output.
  EXPECT_EQ(*engine::AtomicFile::Read(MainFile()), *engine::AtomicFile::Read(BackupFile()));
}

// Every kind of damage: the backup's tree is used, the damaged file is kept aside, the main
// file is whole again, and the platform log says so once. JSON that is no save, or that reads
// only in part and holds less than the backup, counts as damage. Without a backup yet (the first
// start's state) an empty save takes the damaged file's place.
TEST_F(SaveDatabaseTest, ADamagedMainFileFallsBackToTheBackupAndIsKeptAside) {
  // Gives a file that decrypts without trouble, so the cases using it test what the reader makes
  // of the JSON, not the cipher.
  auto encrypted = [](const std::string& text) {
    return "\xEF\xBB\xBF" + *core::FixKeyEncryptor::Encrypt(text);
  };
  struct Case {
    const char* name;
    // Gets the bytes of a good file and returns those to put in its place. "cut at a block" keeps
    // the 3-byte mark and whole groups of 4 characters: of 1003 bytes it leaves 3 + 1000 / 2 / 4 *
    // 4 = 503, so the length alone does not betray the damage. The folder case has no function,
    // and the loop does not call one for it.
    std::function<std::string(const std::string& goodFile)> damage;
    bool withBackup = true;
    const char* reason = "";  // what the log names, when a case checks it
    bool folder = false;      // a folder in the main file's place, with a file inside
  } cases[] = {
      {"not Base64", [](const std::string&) { return std::string("\xEF\xBB\xBFnot base64 at all!"); }},
      {"garbage", [](const std::string&) { return *core::FixKeyEncryptor::Encrypt("\x01\x02garbage{{"); }},
      {"truncated", [](const std::string& f) { return f.substr(0, f.size() / 2); }},
      {"cut at a block", [](const std::string& f) { return f.substr(0, 3 + ((f.size() - 3) / 2 / 4) * 4); }},
      {"wrong shape", [](const std::string&) { return *core::FixKeyEncryptor::Encrypt("[1,2,3]"); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"no section", [&](const std::string&) { return encrypted("{}"); }},
      {"every section of the wrong type",
       [&](const std::string&) {
         // Valid JSON with the known section names, but 7 in place of each section, so finding the
         // names is not enough to accept the file.
         nlohmann::ordered_json json;
         for (const char* key :
              {"settings", "qualitySettings", "player", "voiceMakerSettingsSave", "ownedMusicList",
               "selectedMusic", "stats", "ownedCharacters", "purchasedPacks", "progress", "winLevelGiftDict",
               "dailyChallenge", "expand", "dailyChallengeRecords", "tutorialProgress"})
           json[key] = 7;
         return encrypted(json.dump());
       }},
      {"the progress lost",
       [&](const std::string&) {
         // Everything but the progress still reads, coins included. The file is refused because it
         // holds less than the backup, which has a finished stage.
         auto json = nlohmann::ordered_json::parse(ReadSaveText(MainFile()));
         json["progress"] = "lost";
         return encrypted(json.dump());
       }},
      {"garbage, no backup yet", [](const std::string&) { return std::string("junk"); }, false},
      {"a folder", nullptr, true, "saveData cannot be read: it is a folder", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      std::filesystem::remove_all(e.path());
    {
      SaveDatabase store(Fast());
      store.GetSaveData().Player().coins = 77;
      // Gives the backup some progress to hold, without which "the progress lost" would have
      // nothing to lose.
      store.GetSaveData().GetProgressForLevel(0, 0).finished = true;
      store.Save();
    }
    const std::string goodFile = *engine::AtomicFile::Read(MainFile());
    if (c.folder) {
      std::filesystem::remove(MainFile());
      std::filesystem::create_directory(MainFile());
      std::ofstream(MainFile() / "inside") << "kept";
    } else {
      // The damage is worked out before Write runs, so a case may still read the good main file.
      ASSERT_TRUE(engine::AtomicFile::Write(MainFile(), c.damage(goodFile)));
    }
    if (!c.withBackup) std::filesystem::remove(BackupFile());
    // Opened after the damage is done, so what it catches comes from the store that recovers.
    testsupport::LogCapture log;
    SaveDatabase store(Fast());
    // 77 can come just from the backup; 50 is what an empty save starts with.
    EXPECT_EQ(store.GetSaveData().Player().coins, c.withBackup ? 77 : 50);
    EXPECT_TRUE(log.Contains("存档解析失败"));
    EXPECT_TRUE(log.Contains(c.reason)) << "the reason names the file";
    EXPECT_EQ(CountFiles("saveData.damaged-"), 1);
    // The folder is moved aside with its contents, so the file inside must still be readable under
    // the new name.
    if (c.folder)
      for (const auto& e : std::filesystem::directory_iterator(data_.path()))
        if (e.path().filename().string().rfind("saveData.damaged-", 0) == 0)
          EXPECT_EQ(engine::AtomicFile::Read(e.path() / "inside"), std::optional<std::string>("kept"));
    EXPECT_TRUE(store.ArchiveIsOk(MainFile()));
    if (c.withBackup) {
      // The repaired file equals the one from before the damage byte for byte.
      EXPECT_EQ(*engine::AtomicFile::Read(MainFile()), goodFile);
    } else {
      EXPECT_EQ(ReadSaveText(MainFile()), SaveSerializer::Serialize(SaveData::CreateEmpty()));
    }
  }
}

// The lenient reading of single fields stays: a main file with one value skipped is taken when
// it holds no less than the backup.
TEST_F(SaveDatabaseTest, AMainFileWithASkippedFieldIsStillTaken) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 77;
    store.Save();
  }
  auto json = nlohmann::ordered_json::parse(ReadSaveText(MainFile()));
  // The backup still says 77, so 78 below proves that the main file was taken.
  json["player"]["coins"] = 78;
  json["settings"]["language"] = 5;  // a string field
  WriteSaveText(MainFile(), json.dump());
  SaveDatabase store(Fast());
  EXPECT_EQ(store.GetSaveData().Player().coins, 78);
  EXPECT_EQ(CountFiles("saveData.damaged-"), 0);
}

TEST_F(SaveDatabaseTest, BothFilesDamagedAreKeptAsideBeforeAnEmptySaveReplacesThem) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 5;
    store.Save();
  }
  ASSERT_TRUE(engine::AtomicFile::Write(MainFile(), "junk"));
  ASSERT_TRUE(engine::AtomicFile::Write(BackupFile(), "junk too"));
  SaveDatabase store(Fast());
  // The 5 coins are lost with both files, and the empty save's 50 take their place.
  EXPECT_EQ(store.GetSaveData().Player().coins, 50);
  EXPECT_EQ(CountFiles("saveData.damaged-"), 1);
  EXPECT_EQ(CountFiles("saveData_backup.damaged-"), 1);
  EXPECT_EQ(ReadSaveText(MainFile()), SaveSerializer::Serialize(SaveData::CreateEmpty()));
}

TEST_F(SaveDatabaseTest, ABackupFoundWithoutItsMainFileRestoresIt) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 64;
    store.Save();
  }
  std::filesystem::remove(MainFile());
  {
    SaveDatabase store(Fast());
    // Looked at before GetSaveData is called: building the store already restores the main file.
    EXPECT_EQ(CoinsIn(MainFile()), 64);
    EXPECT_EQ(store.GetSaveData().Player().coins, 64);
  }
  // A damaged backup found alone is kept aside, not written over by the first save.
  std::filesystem::remove(MainFile());
  ASSERT_TRUE(engine::AtomicFile::Write(BackupFile(), "junk"));
  SaveDatabase store(Fast());
  EXPECT_EQ(store.GetSaveData().Player().coins, 50);
  EXPECT_EQ(CountFiles("saveData_backup.damaged-"), 1);
}

TEST_F(SaveDatabaseTest, TenRequestsInOnePeriodGiveOneWriteOfTheLast) {
  SaveDatabase store(Fast());
  auto& save = store.GetSaveData();
  store.Save();
  // Waits until the first request is written, so that the count starts from a known 1.
  ASSERT_TRUE(WaitFor([&] { return store.WrittenSnapshots() == 1; }));
  {
    // The writer cannot start a round while the files are locked, so the ten land in one period.
    std::lock_guard hold(SaveDatabase::FilesLock());
    for (int coins = 1; coins <= 10; ++coins) {
      save.Player().coins = coins;
      store.Save(save);
    }
    save.Player().coins = 999;  // changed after the last request: not part of its snapshot
  }
  ASSERT_TRUE(WaitFor([&] { return store.WrittenSnapshots() == 2; }));
  // Leaves time for an extra round, which would raise the count to 3 if the requests had not been
  // merged.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(store.WrittenSnapshots(), 2);
  EXPECT_EQ(CoinsIn(MainFile()), 10);
  EXPECT_EQ(CoinsIn(BackupFile()), 10);
}

TEST_F(SaveDatabaseTest, ASaveRequestDoesNotWaitForAWriteInProgress) {
  SaveDatabase store(Fast());
  store.GetSaveData().Player().coins = 3;
  // locked tells the test that the other thread holds the files, and release lets that thread go,
  // so no step depends on timing.
  std::promise<void> locked, release;
  std::thread writing([&] {
    std::lock_guard hold(SaveDatabase::FilesLock());  // as a long write round would
    locked.set_value();
    release.get_future().wait();
  });
  locked.get_future().wait();
  auto request = std::async(std::launch::async, [&] { store.Save(); });
  // The result is kept and checked after release and join. If Save did block, the wait would end
  // after 2 seconds, the lock would be freed and the test would fail instead of hanging.
  const bool prompt = request.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  release.set_value();
  writing.join();
  request.wait();
  EXPECT_TRUE(prompt);
  store.Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 3);
}

TEST_F(SaveDatabaseTest, AStoreDestroyedRightAfterASaveRequestLeavesThatSaveOnDisk) {
  const auto start = std::chrono::steady_clock::now();
  {
    // With a period of ten minutes the save can reach the disk in time just if the store's end
    // writes it without waiting for the period to pass.
    SaveDatabase store({std::chrono::minutes(10)});
    store.GetSaveData().Player().coins = 1;
    store.Save();
    store.GetSaveData().Player().coins = 123;
    store.Save();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  SaveDatabase next(Fast());
  EXPECT_EQ(next.GetSaveData().Player().coins, 123);
}

TEST_F(SaveDatabaseTest, TheNextScenesStoreWritesASnapshotStillPendingBeforeItReads) {
  // Also when the save files are gone by then: the next store's set-up must not write an empty
  // save in place of the pending one.
  for (const bool filesGone : {false, true}) {
    SCOPED_TRACE(filesGone ? "files gone" : "files present");
    SaveDatabase leaving({std::chrono::minutes(10)});
    leaving.Save();
    leaving.Flush();
    // Keeps the leaving store's writer from doing the work. The arriving store is built while this
    // thread owns the lock, and has to find the pending snapshot of a store that still exists.
    std::lock_guard hold(SaveDatabase::FilesLock());
    leaving.GetSaveData().Player().coins = 42;
    leaving.Save();
    if (filesGone) {
      std::filesystem::remove(MainFile());
      std::filesystem::remove(BackupFile());
    }
    SaveDatabase arriving(Fast());
    // An arriving store that read the files first would get the older save, or with the files gone
    // an empty one with 50 coins.
    EXPECT_EQ(arriving.GetSaveData().Player().coins, 42);
    EXPECT_EQ(CoinsIn(MainFile()), 42);
  }
}

TEST_F(SaveDatabaseTest, ACrashBetweenWritingAndRenamingLeavesTheOldSaveLoadable) {
  {
    SaveDatabase store(Fast());
    store.GetSaveData().Player().coins = 5;
    store.Save();
    store.Flush();
    // Switched on after the 5 coins are safely in the files, so the write of the 6 stops between
    // the temporary file and the rename.
    engine::AtomicFile::SimulateCrashBeforeRename(true);
    store.GetSaveData().Player().coins = 6;
    store.Save();
    store.Flush();
    engine::AtomicFile::SimulateCrashBeforeRename(false);
    store.ClearSaveData();
  }
  // The crash left the unfinished write beside the save; the next store removes it, and only it.
  EXPECT_EQ(CountFiles("saveData.tmp"), 1);
  // The name begins like the store's own temporary file, so a clean-up going by the start of the
  // name alone would delete it.
  std::ofstream(data_ / "saveData.tmp-notes") << "not ours";
  SaveDatabase next(Fast());
  EXPECT_EQ(next.GetSaveData().Player().coins, 5);
  EXPECT_EQ(CountFiles("saveData.damaged-"), 0);
  // The count is the same as before, but it now stands for the notes file: the unfinished write is
  // gone.
  EXPECT_EQ(CountFiles("saveData.tmp"), 1);
  EXPECT_TRUE(std::filesystem::exists(data_ / "saveData.tmp-notes"));
}

TEST_F(SaveDatabaseTest, AResetDropsThePendingSnapshot) {
  SaveDatabase store(Fast());
  {
    // Keeps the writer out, so the snapshot with 9 coins is still pending when the reset comes.
    std::lock_guard hold(SaveDatabase::FilesLock());
    store.GetSaveData().Player().coins = 9;
    store.Save();
    EXPECT_TRUE(store.CreateEmptySaveOnDisk());
  }
  // Time for the writer to run, had the reset left it the old snapshot to write.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(store.GetSaveData().Player().coins, 50);
  EXPECT_EQ(ReadSaveText(MainFile()), SaveSerializer::Serialize(SaveData::CreateEmpty()));
}

TEST_F(SaveDatabaseTest, WithoutACipherConfigurationNoFileIsTouched) {
  // Also while a first-generation save waits in the settings store: it stays there.
  for (const char* legacy : {static_cast<const char*>(nullptr), R"({"COINS":"5"})"}) {
    SCOPED_TRACE(legacy ? "first-generation save stored" : "no first-generation save");
    {
      SaveDatabase store(Fast());
      store.GetSaveData().Player().coins = 31;
      store.Save();
    }
    // Stored after the first store has ended, so that store cannot import it.
    if (legacy) engine::Settings::SetString("saveData", legacy);
    const std::string before = *engine::AtomicFile::Read(MainFile());
    // The path leads to no file, which leaves the cipher off after Reload.
    setenv("BRELLOQ_SAVE_CIPHER_FILE", (data_.path() / "no-such-file").c_str(), 1);
    core::FixKeyEncryptor::Reload();
    {
      SaveDatabase store(Fast());
      // The 31 coins on disk cannot be decrypted, so the tree comes from the first-generation
      // record if there is one, and otherwise from an empty save.
      EXPECT_EQ(store.GetSaveData().Player().coins, legacy ? 5 : 50);
      // The request must leave the files alone, since without a cipher nothing can be written in
      // their format.
      store.Save();
    }
    unsetenv("BRELLOQ_SAVE_CIPHER_FILE");
    core::FixKeyEncryptor::Reload();
    EXPECT_EQ(*engine::AtomicFile::Read(MainFile()), before);
    EXPECT_EQ(CountFiles("saveData.damaged-"), 0);
    // An import that cannot be written must keep its source, or the old save would be gone after
    // this session.
    EXPECT_EQ(engine::Settings::GetString("saveData", "nodata"), legacy ? legacy : "nodata");
    engine::Settings::DeleteKey("saveData");
  }
}

TEST_F(SaveDatabaseTest, ExportThenImportGivesAnEqualTree) {
  SaveDatabase store(Fast());
  SaveData save = SaveData::CreateEmpty();
  // A picked-up coin and a daily challenge record put content into nested containers, so the
  // comparison covers more than default values.
  save.GetProgressForLevel(1, 2).pickedUpCoins.Add({3, 4});
  save.GetDailyChallangeRecordForDifficulty(core::DailyChallengeDifficulty::Easy).totalScore = 8;
  auto bytes = store.ExportToByteArray(save);
  ASSERT_TRUE(bytes);
  auto back = store.ImportFromByteArray(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, save);
  EXPECT_FALSE(store.ImportFromByteArray({'{', 'x'}));
}

// On a phone a save left in external storage moves inward when it is fresher; on a TV never.
TEST_F(SaveDatabaseTest, ExternalSaveMovesInwardOnlyOnAPhoneAndOnlyWhenFresher) {
  struct Case {
    const char* platform;
    int externalTries, internalTries;
    // externalGone does not follow moved: with 1 against 5 or 3 against 3 tries the internal save
    // stays, and on a phone the external file is removed all the same. On a TV it is left where it
    // is.
    bool moved, externalGone;
    bool onlyRegistries = false;  // the scene's facade has not handed the save its facts yet
  } cases[] = {
      {"ANDROID", 5, 1, true, true},      {"ANDROID", 1, 5, false, true},      {"ANDROID", 3, 3, false, true},
      {"ANDROID_TV", 5, 1, false, false}, {"ANDROID", 5, 1, true, true, true},
  };
  core::SaveContent content;
  content.levelPacks = {{"a", "b"}};
  // Serves the last case, where SaveContent is empty. Tries count towards freshness just for
  // stages of known packs, so without the registry both saves would be equally fresh and nothing
  // would move.
  core::Database registry;
  registry.levelPacks = {{"pack", {"a", "b"}}};
  registry.Register();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.externalTries) +
                 (c.onlyRegistries ? " registries" : ""));
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      std::filesystem::remove_all(e.path());
    core::SaveContent::SetCurrent(c.onlyRegistries ? core::SaveContent{} : content);
    engine::Settings::SetString("PlatformType", c.platform);
    // Comes after the setting is changed, so the checker works out the platform anew for this
    // case.
    platform::PlatformChecker::Reset();
    std::filesystem::create_directories(data_.path() / "external");
    SaveData external = SaveData::CreateEmpty(), internal = SaveData::CreateEmpty();
    // With one character each, 5 tries against 1 give a freshness of 7000 + 550 against 7000 +
    // 110. The coins do not count and merely show which save was taken.
    external.GetProgressForLevel(0, 0).tries = c.externalTries;
    external.Player().coins = 1;
    internal.GetProgressForLevel(0, 0).tries = c.internalTries;
    internal.Player().coins = 2;
    WriteSaveText(data_.path() / "external" / "saveData", SaveSerializer::Serialize(external));
    WriteSaveText(MainFile(), SaveSerializer::Serialize(internal));
    SaveDatabase store(Fast());
    EXPECT_EQ(store.GetSaveData().Player().coins, c.moved ? 1 : 2);
    EXPECT_EQ(!std::filesystem::exists(data_.path() / "external" / "saveData"), c.externalGone);
  }
}

}  // namespace
