/*
 * Checks the one-time import of a first-generation save, a JSON record plus loose keys in the
 * settings store, into the current save tree. The import runs when a store is first asked for its
 * tree, so a test stores the keys, calls GetSaveData and then looks at the tree, the two save
 * files, the keys left and the events logged. Stage counts and landing rows come from the shared
 * SaveContent, which the fixture fills with made-up facts. The order guarded throughout is that
 * the import is written before the keys are deleted, and that a save already on disk wins over
 * keys found later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/levels/LevelData.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveConverter.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "platform/AnalyticsManager.h"

namespace {
using core::CharacterId;
using core::SaveConverter;
using core::SaveData;
using core::SaveDatabase;

class SaveConverterTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Two packs of 9 stages. The 9 also splits a running stage number into pack and stage.
    core::SaveContent content;
    content.stagesInPack = 9;
    content.levelPacks = {std::vector<std::string>(9, "level"), std::vector<std::string>(9, "level")};
    // A landing row that depends on the column, so the test sees which column was asked for.
    content.targetHeightInLevel = [](const std::string&, std::int32_t column) { return column % 7; };
    core::SaveContent::SetCurrent(content);
    events_.clear();
    analytics_ = platform::AnalyticsManager::onEventLogged().Subscribe(
        [this](const std::string& e, const platform::AnalyticsParameters&) { events_.push_back(e); });
  }
  // Returns void because ASSERT_TRUE needs a function without a result; a failure leaves this
  // helper but not the test that called it. Settings::Save puts the keys on disk, so a later
  // Reload brings back those the import did not delete there.
  static void StoreLegacy(const std::string& record) {
    engine::Settings::SetString("saveData", record);
    engine::Settings::SetInt("TUTORIAL 10", 1);
    engine::Settings::SetInt("LastPlayedStage", 23);
    engine::Settings::SetInt("DCLS", 640);
    engine::Settings::SetInt("PlayCount", 12);
    engine::Settings::SetInt("JumpCount", 300);
    engine::Settings::SetInt("JumpUpCount", 40);
    engine::Settings::SetInt("DieCount", 230);
    engine::Settings::SetInt("JumpOverSpikeCount", 17);
    ASSERT_TRUE(engine::Settings::Save());
  }
  // Also looks for "NeedRateNotififaction", which StoreLegacy does not write. The key that keeps
  // an unread record is left out on purpose of the list, since it has to outlive a failed import.
  static bool AnyLegacyKeyLeft() {
    for (const char* key : {"saveData", "TUTORIAL 10", "LastPlayedStage", "NeedRateNotififaction", "DCLS",
                            "PlayCount", "JumpCount", "JumpUpCount", "DieCount", "JumpOverSpikeCount"})
      if (engine::Settings::HasKey(key)) return true;
    return false;
  }
  std::vector<std::string> events_;
  // Declared after events_, so it is destroyed before the vector its handler appends to.
  engine::Subscription analytics_;
};

// The lists are strings that hold JSON arrays of strings, so they are parsed a second time after
// the record itself. Entry i of HS2, HT2 and HR2 belongs to the same stage: stage 2 has 57
// percent, 12 tries and a distance of 17.5.
const char* const kRecord =
    R"({"HS2":"[\"100\",\"0\",\"57\"]","HT2":"[\"3\",\"9\",\"12\"]","HR2":"[\"40.2\",\"0\",\"17.5\"]",)"
    R"("CHARS":"[\"0\",\"25\",\"13\"]","USEDCHAR":"25","COINS":"321","ARLT":"6","ARLS":"44",)"
    R"("LRLD":"2019-05-04T00:00:00","HIR":"1","IP":"0","ISE":"0"})";

TEST_F(SaveConverterTest, ImportsAFirstGenerationSaveOnceAndWritesItBeforeTheKeysGo) {
  StoreLegacy(kRecord);
  {
    SaveDatabase store(Fast());
    SaveData& save = store.GetSaveData();
    auto& s0 = save.GetProgressForLevel(0, 0);
    EXPECT_FLOAT_EQ(s0.percent, 1.0f);
    EXPECT_FLOAT_EQ(s0.bestPercent, 1.0f);
    EXPECT_EQ(s0.tries, 3);
    // The distance 40.2 becomes column 41, and the fixture's rule gives row 41 % 7 = 6.
    EXPECT_EQ(*s0.recordsPerLane.Find(0), core::Position(41, 41 % 7));
    // Reaching 100 percent does not mark the stage finished.
    EXPECT_FALSE(s0.finished);
    // The record holds 9 tries for stage 1 but 0 percent, and the result is an untouched record:
    // those tries are not carried over.
    EXPECT_EQ(save.GetProgressForLevel(0, 1), SaveData::LevelProgressSave(false, 0, 0));
    auto& s2 = save.GetProgressForLevel(0, 2);
    EXPECT_FLOAT_EQ(s2.percent, 0.57f);
    EXPECT_EQ(s2.tries, 12);
    EXPECT_EQ(*s2.recordsPerLane.Find(0), core::Position(18, 18 % 7));

    const auto& player = save.Player();
    // LastPlayedStage 23 with 9 stages in a pack gives pack 23 / 9 = 2 and stage 23 % 9 = 5. The
    // pack is kept although the fixture has just packs 0 and 1.
    EXPECT_EQ(player.lastPlayedStage, (SaveData::LevelId{2, 5}));
    EXPECT_TRUE(player.rateItSuppressed);  // no "NeedRateNotififaction" key
    EXPECT_TRUE(player.tutorialCompleted);
    EXPECT_EQ(player.coins, 321);
    EXPECT_EQ(player.selectedCharacter, CharacterId::Snake);
    EXPECT_EQ(player.dailyChallengeLeaderboardScore, 640);
    EXPECT_TRUE(player.removeAdsGiven);
    EXPECT_FALSE(player.removeAdsPurchased);
    EXPECT_EQ(player.playCount, 12);
    EXPECT_EQ(player.jumpCount, 300);
    EXPECT_EQ(player.jumpUpCount, 40);
    EXPECT_EQ(player.dieBySpikesCount, 230);
    EXPECT_EQ(player.jumpOverSpikesCount, 17);
    // The ids 0, 25 and 13 keep the order of the record.
    EXPECT_EQ(save.OwnedCharacters(), (std::vector<SaveData::CharacterSave>{
                                          {CharacterId::Blob}, {CharacterId::Snake}, {CharacterId::Mango}}));
    EXPECT_FLOAT_EQ(save.Settings().masterVolume, 0.0f);
    EXPECT_EQ(save.DailyChallenge().percent, 44);
    EXPECT_EQ(save.DailyChallenge().progress.tries, 6);
    EXPECT_EQ(save.DailyChallenge().lastLaunchTime, core::SaveDateTime::FromCalendar(2019, 5, 4)->ToBinary());
    EXPECT_EQ(events_, std::vector<std::string>{"brq1SaveConversionSucceded"});
  }
  // The import reached the file at once and the keys went after it, from memory and from disk.
  EXPECT_EQ(CoinsIn(MainFile()), 321);
  EXPECT_EQ(CoinsIn(BackupFile()), 321);
  // Reload drops what the settings hold in memory, so the checks below prove that the deletion was
  // saved.
  engine::Settings::Reload();
  EXPECT_FALSE(AnyLegacyKeyLeft());
  EXPECT_FALSE(engine::Settings::HasKey(SaveConverter::unreadLegacyKey));
  SaveDatabase next(Fast());
  // A value other than the imported 321 shows whether a later store reads the file or imports
  // again.
  next.GetSaveData().Player().coins = 1000;
  next.Save();
  next.Flush();
  SaveDatabase third(Fast());
  EXPECT_EQ(third.GetSaveData().Player().coins, 1000);
  EXPECT_EQ(events_.size(), 1u);
}

// A record that does not read is imported as far as it read, reported once, kept aside for
// support, and never imported again over later progress.
// Lists far longer than the registry's stages (grown without bound, or made so) give records
// only for the stages its packs have, and a character is owned once however often it is named.
TEST_F(SaveConverterTest, TheImportIsBoundedByTheRegistry) {
  core::SaveContent content = core::SaveContent::Current();
  // Pack 1 shrinks to 4 stages, so an import that counted on 9 stages per pack would give 18
  // records instead of 13.
  content.levelPacks = {std::vector<std::string>(9, "level"), std::vector<std::string>(4, "level")};
  core::SaveContent::SetCurrent(content);
  // Builds a list as it stands inside the record's JSON, with its quotes escaped: list("3", 2)
  // gives [\"3\",\"3\"]. The optional last item makes one entry more than count.
  auto list = [](const char* item, int count, const char* last = nullptr) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + "\\\"" + item + "\\\"";
    if (last) text += std::string(",\\\"") + last + "\\\"";
    return text + "]";
  };
  StoreLegacy("{\"HS2\":\"" + list("50", 1000) + "\",\"HT2\":\"" + list("2", 1000) + "\",\"HR2\":\"" +
              list("3", 1000) + "\",\"CHARS\":\"" + list("25", 1000, "1") + "\",\"COINS\":\"9\"}");
  SaveDatabase store(Fast());
  SaveData& save = store.GetSaveData();
  EXPECT_EQ(save.Player().coins, 9);
  ASSERT_TRUE(save.progress);
  EXPECT_EQ(save.progress->size(), 13u) << "9 stages of pack 0 and 4 of pack 1";
  EXPECT_FLOAT_EQ(save.GetProgressForLevel(1, 3).percent, 0.5f);
  // 25 is named a thousand times and 1 once at the end: the repeats are dropped, the order of
  // first mention stays, and the default Blob is not added.
  EXPECT_EQ(save.OwnedCharacters(),
            (std::vector<SaveData::CharacterSave>{{CharacterId::Snake}, {CharacterId::Chloe}}));
  EXPECT_EQ(events_, std::vector<std::string>{"brq1SaveConversionSucceded"});
}

TEST_F(SaveConverterTest, AFailedImportRunsOnceAndKeepsTheRecord) {
  // Three depths of failure: the record is no JSON, an inner list is cut short, and an inner list
  // holds an item that is no number.
  const char* broken[] = {
      "{not json",
      R"({"COINS":"12","HS2":"[1,2"})",
      R"({"HS2":"[\"100\"]","HT2":"[\"x\"]","COINS":"12"})",
  };
  for (const char* record : broken) {
    SCOPED_TRACE(record);
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      std::filesystem::remove_all(e.path());
    // After the files are gone, Reload clears the settings the previous case left in memory, so
    // each record meets a first start.
    engine::Settings::Reload();
    events_.clear();
    StoreLegacy(record);
    {
      SaveDatabase store(Fast());
      SaveData& save = store.GetSaveData();
      EXPECT_TRUE(save.Player().tutorialCompleted);  // loose keys read whatever the record holds
      EXPECT_EQ(save.Player().jumpCount, 300);
      save.Player().coins = 777;
      store.Save();
    }
    EXPECT_EQ(events_, std::vector<std::string>{"brq1SaveConversionFailed"});
    EXPECT_FALSE(AnyLegacyKeyLeft());
    // The whole record is kept as it was stored, not just the part that failed to read.
    EXPECT_EQ(engine::Settings::GetString(SaveConverter::unreadLegacyKey), record);
    SaveDatabase next(Fast());
    EXPECT_EQ(next.GetSaveData().Player().coins, 777);
    EXPECT_EQ(events_.size(), 1u);
  }
}

TEST_F(SaveConverterTest, LegacyKeysLeftBehindNeverReplaceLaterProgress) {
  // The later progress is in the main file, or only in the backup when the main file is damaged.
  for (const bool mainDamaged : {false, true}) {
    SCOPED_TRACE(mainDamaged ? "main file damaged" : "main file intact");
    for (const auto& e : std::filesystem::directory_iterator(data_.path()))
      std::filesystem::remove_all(e.path());
    engine::Settings::Reload();
    events_.clear();
    {
      SaveDatabase store(Fast());
      store.GetSaveData().Player().coins = 4321;
      store.Save();
    }
    if (mainDamaged) {
      ASSERT_TRUE(engine::AtomicFile::Write(MainFile(), "\xEF\xBB\xBFnot a save"));
    }
    StoreLegacy(kRecord);
    {
      SaveDatabase store(Fast());
      EXPECT_EQ(store.GetSaveData().Player().coins, 4321);
    }
    EXPECT_TRUE(events_.empty());
    // The keys go although nothing was imported from them, so they cannot come up again at a later
    // start.
    EXPECT_FALSE(AnyLegacyKeyLeft());
    EXPECT_EQ(CoinsIn(MainFile()), 4321);
    EXPECT_EQ(CoinsIn(BackupFile()), 4321);
    EXPECT_EQ(CountFiles("saveData.damaged-"), mainDamaged ? 1 : 0);
  }
}

TEST_F(SaveConverterTest, AnImportThatCannotBeWrittenKeepsTheLegacyKeys) {
  StoreLegacy(kRecord);
  {
    SaveDatabase store(Fast());
    // Switched on after the store is built, so the write that fails is the one the import makes
    // inside GetSaveData. The player still gets the imported tree for this session.
    engine::AtomicFile::SimulateCrashBeforeRename(true);
    EXPECT_EQ(store.GetSaveData().Player().coins, 321);
    engine::AtomicFile::SimulateCrashBeforeRename(false);
  }
  // Reading the settings from disk again shows that the keys were not deleted there either.
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetString("saveData"), kRecord);
  SaveDatabase retry(Fast());
  EXPECT_EQ(retry.GetSaveData().Player().coins, 321);
  EXPECT_FALSE(AnyLegacyKeyLeft());
}

// With the shipped registries and level files: the record of a stage lands on the landing row
// of its column in that stage's own level.
TEST_F(SaveConverterTest, LaneRecordsComeFromTheShippedLevels) {
  core::ConfigDatabase config;
  core::Database content;
  ASSERT_TRUE(core::RegistryTemplates::Fill(config));
  ASSERT_TRUE(core::RegistryTemplates::Fill(content));
  content.Register();
  SaveDatabase store(Fast());
  core::SaveManager manager;
  // Has to come before the first GetSaveData: the import needs the shipped stage facts in place of
  // the fixture's column % 7 rule. The keys can be stored after it, as the import has not run yet.
  manager.Init(&store, &config);
  StoreLegacy(kRecord);
  auto level = core::LevelData::CreateFromSave(content.levelPacks[0].levelResources[2]);
  ASSERT_TRUE(level);
  level->Prepare();
  const auto& lanes = store.GetSaveData().GetProgressForLevel(0, 2).recordsPerLane;
  EXPECT_EQ(*lanes.Find(0), core::Position(18, level->GetTargetHeightForTile(18, 1)));
  EXPECT_EQ(store.GetSaveData().Player().lastPlayedStage,
            (SaveData::LevelId{23 / config.stagesInPack, 23 % config.stagesInPack}));
}

TEST_F(SaveConverterTest, LegacyCharacterIdsMapByName) {
  struct Case {
    std::int32_t legacy;
    std::optional<CharacterId> id;
  } cases[] = {{0, CharacterId::Blob},         {1, CharacterId::Chloe},  {12, CharacterId::Big},
               {13, CharacterId::Mango},       {25, CharacterId::Snake}, {50, CharacterId::Speedy},
               {69, CharacterId::GodOfWealth}, {70, std::nullopt},       {-1, std::nullopt}};
  // 70 and -1 give no id rather than a fallback character, so a caller has to handle an empty
  // result.
  for (const auto& c : cases) EXPECT_EQ(SaveConverter::GetBRQ2CharacterID(c.legacy), c.id) << c.legacy;
}

}  // namespace
