// The generic cloud sync: the fresher save wins, a tie uploads the local one, and nothing that
// does not read as a save ever replaces the local tree.
#include <gtest/gtest.h>

#include "core/logging/DebugMode.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveHelper.h"
#include "engine/Engine.h"
#include "platform/PluginManager.h"
#include "support/HeldCloudSave.h"
#include "support/LogCapture.h"

namespace {
using core::SaveData;
using core::SaveDatabase;
using core::SaveSerializer;
using testsupport::HeldCloudSave;

// Each test gets a new store and a held provider that keeps the download and upload callbacks
// until the test answers them. That makes the state between request and answer observable.
class SaveSyncTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // One pack of three levels. WithFinished marks levels 0 to stages - 1 of pack 0, so the
    // largest count used in these tests, 3, just fits.
    core::SaveContent facts;
    facts.levelPacks = {{"a", "b", "c"}};
    core::SaveContent::SetCurrent(facts);
    // The flag is static and outlives the test, so its old value is read before logging is turned
    // on for the log checks and put back in TearDown.
    wasLogging_ = Ulvat::DebugMode::activeLog();
    Ulvat::DebugMode::SetIsLog(true);
    store_.emplace(Fast());
    platform::PluginManager::Instance()->CloudSave(provider_);
  }
  // The provider is detached first because the plugin manager is shared between tests. The store
  // goes before the base fixture is torn down. Resetting it again after a test has already dropped
  // it does nothing.
  void TearDown() override {
    platform::PluginManager::Instance()->CloudSave(nullptr);
    store_.reset();
    Ulvat::DebugMode::SetIsLog(wasLogging_);
    SaveFixture::TearDown();
  }
  // The number of finished stages decides which save is fresher, while the coins only mark whose
  // save it is: (2, 33) beats (1, 71) despite having fewer coins.
  static SaveData WithFinished(int stages, int coins) {
    SaveData save = SaveData::CreateEmpty();
    for (int i = 0; i < stages; ++i) save.GetProgressForLevel(0, i).finished = true;
    save.Player().coins = coins;
    return save;
  }
  // Runs a sync whose download answers `cloud`; its result so far (nothing while an upload waits).
  std::optional<bool> Sync(std::optional<std::vector<std::uint8_t>> cloud, const std::string& error = "") {
    // Cleared so that the answer of an earlier sync cannot pass for this one.
    result_.reset();
    // The callback writes to the fixture, not to a local, so a later AnswerSave still reaches
    // result_ after this helper has returned.
    store_->Syncronize([this](bool ok) { result_ = ok; });
    EXPECT_EQ(provider_->loadedId, "save");
    provider_->AnswerLoad(std::move(cloud), error);
    return result_;
  }
  static std::vector<std::uint8_t> Plain(const SaveData& save) {
    return HeldCloudSave::Bytes(SaveSerializer::Serialize(save));
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::shared_ptr<HeldCloudSave> provider_ = std::make_shared<HeldCloudSave>();
  // Optional, so that it can be built after the base SetUp and destroyed in the middle of a sync.
  std::optional<SaveDatabase> store_;
  bool wasLogging_ = false;
  std::optional<bool> result_;
};

TEST_F(SaveSyncTest, WithoutAProviderOrWithTheAuthoringToolsTheSyncFails) {
  platform::PluginManager::Instance()->CloudSave(nullptr);
  std::vector<bool> results;
  store_->Syncronize([&](bool ok) { results.push_back(ok); });
  // A missing callback has to be tolerated. It adds nothing to the results, which is why two
  // entries are expected after three syncs.
  store_->Syncronize(nullptr);

  platform::PluginManager::Instance()->CloudSave(std::make_shared<platform::EditorCloudSave>());
  testsupport::LogCapture log;
  store_->Syncronize([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_TRUE(log.Contains("Syncronize Start"));
  EXPECT_TRUE(log.Contains("CloudSave loadresult: False Platform not supported."));
}

TEST_F(SaveSyncTest, OnlyTheAuthoringToolInstallsAProvider) {
  struct Case {
    const char* platform;
    bool provider;
  } cases[] = {{"EDITOR", true}, {"ANDROID", false}, {"ANDROID_TV", false}};
  for (const auto& c : cases) {
    engine::Settings::SetString("PlatformType", c.platform);
    platform::PlatformChecker::Reset();
    // A separate manager, so Initialize does not touch the provider that SetUp put into the shared
    // instance.
    platform::PluginManager manager;
    manager.Initialize();
    EXPECT_EQ(manager.CloudSave() != nullptr, c.provider) << c.platform;
    if (c.provider) {
      EXPECT_FALSE(manager.CloudSave()->IsCloudSaveSupported());
    }
  }
}

TEST_F(SaveSyncTest, EqualFreshnessUploadsTheLocalSave) {
  // Both sides have one finished stage and therefore tie. Coins of 71 against 5 show which save
  // was sent.
  store_->GetSaveData() = WithFinished(1, 71);
  testsupport::LogCapture log;
  std::optional<bool> result;
  store_->Syncronize([&](bool ok) { result = ok; });
  provider_->AnswerLoad(Plain(WithFinished(1, 5)));
  EXPECT_EQ(result, std::nullopt) << "the answer waits for the upload";
  ASSERT_TRUE(provider_->saved);
  EXPECT_EQ(provider_->savedId, "save");
  EXPECT_EQ(provider_->saved->id, "save");
  EXPECT_EQ(provider_->saved->name, "Save Data");
  EXPECT_EQ(provider_->saved->description, "Save Data");
  const double nowTicks = static_cast<double>(core::SaveDateTime::Now().LocalWallTicks());
  // Ten minutes of slack, 600 seconds converted to ticks.
  EXPECT_NEAR(provider_->saved->lastModifiedTimestamp, nowTicks, 600.0 * core::SaveDateTime::TicksPerSecond);
  auto uploaded = store_->ImportFromByteArray(*provider_->saved->data);
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->Player().coins, 71);
  EXPECT_TRUE(log.Contains("Cloud overwrites local: False"));

  provider_->AnswerSave(true);
  EXPECT_EQ(result, true);

  // The second round offers an older cloud save, 0 stages against 1, and refuses the upload. The
  // result still holds true from the first round, so reading false proves that the callback ran
  // again.
  store_->Syncronize([&](bool ok) { result = ok; });
  provider_->AnswerLoad(Plain(WithFinished(0, 5)));
  provider_->AnswerSave(false, "quota");
  EXPECT_EQ(result, false);
  EXPECT_TRUE(log.Contains("CloudSave Saveresult: False quota"));
  EXPECT_EQ(store_->GetSaveData().Player().coins, 71);
}

TEST_F(SaveSyncTest, AFresherCloudSaveIsAdoptedAndWritten) {
  store_->GetSaveData() = WithFinished(1, 71);
  testsupport::LogCapture log;
  EXPECT_EQ(Sync(Plain(WithFinished(2, 33))), true);
  EXPECT_FALSE(provider_->pendingSave) << "nothing is uploaded";
  EXPECT_TRUE(log.Contains("Cloud overwrites local: True"));
  EXPECT_TRUE(log.Contains("Cloud it is."));
  EXPECT_EQ(store_->GetSaveData().Player().coins, 33);
  // The adopted save is in memory already. Flush gets it written before the main and backup files
  // are read.
  store_->Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 33);
  EXPECT_EQ(CoinsIn(BackupFile()), 33);
}

// Whatever comes down, unless it is a fresher save, the local tree stays and is uploaded.
TEST_F(SaveSyncTest, ACloudCopyThatIsNotASaveIsNeverAdopted) {
  SaveData local = WithFinished(0, 71);
  // Enough tries to wrap the freshness below an empty tree's: compared as an empty tree, the
  // garbage would win.
  local.GetProgressForLevel(0, 0).tries = 20'000'000;
  // Guards the premise: without so low a local freshness, garbage read as an empty tree would lose
  // anyway and the cases below would prove nothing.
  ASSERT_LT(core::SaveHelper::GetSaveFreshness(local), 7000);
  const std::string localText = SaveSerializer::Serialize(local);
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> cloud;
  } cases[] = {
      {"not JSON", HeldCloudSave::Bytes("\x01\x02 not a save")},
      {"truncated", HeldCloudSave::Bytes(SaveSerializer::Serialize(WithFinished(3, 9)).substr(0, 200))},
      {"another game's save", HeldCloudSave::Bytes("{\"highScore\":12000,\"level\":7}")},
      {"an empty object", HeldCloudSave::Bytes("{}")},
      {"no bytes", std::vector<std::uint8_t>{}},
      {"nothing stored", std::nullopt},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    store_->GetSaveData() = local;
    // The test is for presence, not for content: an empty byte vector is still an answer and leads
    // to an upload, while nullopt comes with an error and ends the sync as failed.
    const auto result = Sync(c.cloud, c.cloud ? "" : "empty");
    if (!c.cloud) {
      EXPECT_EQ(result, false);
    } else {
      ASSERT_TRUE(provider_->pendingSave);
      EXPECT_EQ(std::string(provider_->saved->data->begin(), provider_->saved->data->end()), localText);
      provider_->AnswerSave(true);
      // Reads the fixture's field, since the local copy was taken before the upload was answered.
      EXPECT_EQ(result_, true);
    }
    EXPECT_EQ(SaveSerializer::Serialize(store_->GetSaveData()), localText);
  }
}

TEST_F(SaveSyncTest, AStoreGoneBeforeTheAnswerFailsTheSync) {
  std::optional<bool> result;
  store_->Syncronize([&](bool ok) { result = ok; });
  // The store goes while the download is pending. The caller must still hear back, and with false,
  // even though the cloud save with its 3 stages would have been fresher.
  store_.reset();
  provider_->AnswerLoad(Plain(WithFinished(3, 1)));
  EXPECT_EQ(result, false);
}

}  // namespace
