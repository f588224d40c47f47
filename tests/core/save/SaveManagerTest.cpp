/*
 * Drives the save facade through its public calls and checks both the values it keeps in memory
 * and whether a call asks for a save. The fixture builds a store and a manager on a private
 * folder, sets up a small stage layout and replaces the clock. Tests then change progress, coins,
 * settings or the date and read the result back through the manager, the store or the file. Hooks,
 * clock and cloud provider are process-wide, so they are reset after a test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/registries/QualityManager.h"
#include "core/save/SaveFixture.h"
#include "core/save/SaveManager.h"
#include "platform/PluginManager.h"
#include "support/HeldCloudSave.h"

namespace {
using core::CharacterId;
using core::DailyChallengeDifficulty;
using core::MusicType;
using core::Position;
using core::SaveData;
using core::SaveDateTime;
using core::SaveManager;

// A facade on a fresh store, with three packs of three stages and a clock the test moves.
class SaveManagerTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    // Runs first because the store has to be created while the data folder already points to the
    // test's own folder.
    SaveFixture::SetUp();
    store_.emplace(Fast());
    manager_.emplace();
    manager_->Init(&*store_, nullptr);
    core::SaveContent facts;
    facts.stagesInPack = 3;
    facts.levelPacks = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}};
    // With three packs and a count of 2, packs 0 and 1 open through progress, while pack 2 needs a
    // purchase or unlock-all.
    facts.levelpackRequirementsCount = 2;
    facts.tilesInOneLane = 4;
    facts.isZodiac = [](CharacterId id) { return id == CharacterId::Rat; };
    core::SaveContent::SetCurrent(facts);
    now_ = *SaveDateTime::FromCalendar(2024, 3, 10, 12);
    // The clock reads now_ at the time of the call, so moving now_ affects the manager already in
    // use.
    SaveManager::localNow = [this] { return now_; };
  }
  void TearDown() override {
    // The hooks are static and may hold lambdas that refer to this test's objects, so they are
    // replaced before those objects go away.
    SaveManager::localNow = &SaveDateTime::Now;
    SaveManager::isDailyChallengeRun = nullptr;
    SaveManager::currentLevelCoins = nullptr;
    SaveManager::checkCharacterAcquisitionAchievements = nullptr;
    platform::PluginManager::Instance()->CloudSave(nullptr);
    // The manager holds a pointer to the store and goes first. The store goes before the base
    // class switches the data folder back.
    manager_.reset();
    store_.reset();
    SaveFixture::TearDown();
  }
  // Whether `change` made a save request.
  bool Saves(const std::function<void()>& change) {
    // Writes out earlier requests first, so that they are not counted as the work of `change`. The
    // second flush completes its own request before the counter is compared.
    store_->Flush();
    const int before = store_->WrittenSnapshots();
    change();
    store_->Flush();
    return store_->WrittenSnapshots() > before;
  }
  // Counts from 10 March, not from the current now_: AdvanceDays(2, 9) after AdvanceDays(1, 9)
  // gives 12 March. The resulting day has to exist in March, so `days` can be 21 at most.
  void AdvanceDays(int days, int hour) { now_ = *SaveDateTime::FromCalendar(2024, 3, 10 + days, hour); }
  SaveManager& m() { return *manager_; }

  std::optional<core::SaveDatabase> store_;
  std::optional<SaveManager> manager_;
  SaveDateTime now_;
};

// Two different fields decide: inside a pack the previous stage's percent counts, while the next
// pack looks at bestPercent of the previous pack's last stage, which has to reach 1.0.
TEST_F(SaveManagerTest, StageAndPackUnlockRules) {
  struct Case {
    const char* name;
    std::function<void(SaveManager&)> setup;
    std::int32_t pack, level;
    bool unlocked;
  } cases[] = {
      {"first stage of a new save", [](SaveManager&) {}, 0, 0, true},
      {"second stage before the first is done", [](SaveManager&) {}, 0, 1, false},
      {"second stage after the first is done",
       [](SaveManager& s) { s.GetLevelProgress(0, 0).percent = 1.0f; }, 0, 1, true},
      {"a best percent alone does not open the next stage",
       [](SaveManager& s) { s.GetLevelProgress(0, 0).bestPercent = 1.0f; }, 0, 1, false},
      {"next pack before the last stage of the previous", [](SaveManager&) {}, 1, 0, false},
      {"next pack after the last stage of the previous",
       [](SaveManager& s) { s.GetLevelProgress(0, 2).bestPercent = 1.0f; }, 1, 0, true},
      {"next pack with the last stage nearly done",
       [](SaveManager& s) { s.GetLevelProgress(0, 2).bestPercent = 0.99f; }, 1, 0, false},
      {"a pack beyond the requirements", [](SaveManager& s) { s.GetLevelProgress(1, 2).bestPercent = 1.0f; },
       2, 0, false},
      {"a purchased pack beyond the requirements", [](SaveManager& s) { s.PurchaseLevelPack(2); }, 2, 0,
       true},
      {"a negative pack", [](SaveManager&) {}, -1, 0, false},
      {"every stage with unlock-all", [](SaveManager& s) { s.UnlockAll(); }, 2, 2, true},
  };
  for (const auto& c : cases) {
    // Starts the case from a new save, so that progress, purchases or unlock-all from earlier
    // cases do not carry over.
    store_->CreateEmptySaveOnDisk();
    c.setup(m());
    EXPECT_EQ(m().IsLevelUnlcokked(c.pack, c.level), c.unlocked) << c.name;
  }
  store_->CreateEmptySaveOnDisk();
  m().GetLevelProgress(0, 0).percent = 1.0f;
  m().GetLevelProgress(0, 1).percent = 1.0f;
  // Stages 0 and 1 are done, which opens stage 2. Pack 1 stays closed because stage 2 has no
  // result yet.
  EXPECT_EQ(m().GetLastUnlocked(), (SaveData::LevelId{0, 2}));
  EXPECT_EQ(m().GetTotalCollectedStars(), 2);
}

TEST_F(SaveManagerTest, StageResultsOnlyEverRise) {
  m().GameEnded(0, 0, {0.6f, 40}, false);
  m().GameEnded(0, 0, {0.4f, 90}, false);
  // A reference into the save, so it shows the results of the later GameEnded calls without
  // another lookup.
  auto& p = m().GetLevelProgress(0, 0);
  EXPECT_FLOAT_EQ(p.percent, 0.6f);
  EXPECT_FLOAT_EQ(p.bestPercent, 0.6f);
  EXPECT_FALSE(p.finished);
  EXPECT_EQ(p.pointsCollected, 0) << "a failed run does not raise the points";
  m().GameEnded(0, 0, {1.0f, 35}, true);
  m().GameEnded(0, 0, {0.2f, 20}, false);
  EXPECT_FLOAT_EQ(p.percent, 1.0f);
  EXPECT_TRUE(p.finished);
  EXPECT_EQ(p.pointsCollected, 35);
  // A negative pack has no record to update, so the call ends without a save request.
  EXPECT_FALSE(Saves([&] { m().GameEnded(-1, 0, {1.0f, 1}, true); }));

  // The hook lists the coins of the course. The flag for all coins is settled when a run ends:
  // with one of the two collected it stays false, and after the second it turns true even though
  // the run failed.
  SaveManager::currentLevelCoins = [] { return std::vector<Position>{{3, 1}, {8, 2}}; };
  m().CoinCollected(0, 1, {3, 1});
  m().GameEnded(0, 1, {0.5f, 0}, false);
  EXPECT_FALSE(m().GetLevelProgress(0, 1).allCoinsCollected);
  m().CoinCollected(0, 1, {8, 2});
  m().GameEnded(0, 1, {0.5f, 0}, false);
  EXPECT_TRUE(m().GetLevelProgress(0, 1).allCoinsCollected);
  EXPECT_TRUE(m().IsCoinCollected(0, 1, {8, 2}));
  // A new save starts with 50 coins, and the two picked up here make 52.
  EXPECT_EQ(m().GetTotalCollectedCoins(), 52);
}

// The lane comes from the second coordinate at four tiles a lane: 1 and 2 fall in lane 0, 5 in
// lane 1, and 13 in lane 3, past the three normal lanes. Further means a larger first coordinate,
// so 10 stays when 5 follows.
TEST_F(SaveManagerTest, DeathsKeepTheFurthestCellPerLane) {
  m().BallKilled(0, 0, {10, 1});  // lane 0
  m().BallKilled(0, 0, {5, 2});   // lane 0, not further
  m().BallKilled(0, 0, {7, 5});   // lane 1
  m().BallKilled(0, 0, {9, 13});  // bonus lane: not recorded
  auto& p = m().GetLevelProgress(0, 0);
  EXPECT_EQ(*p.recordsPerLane.Find(0), Position(10, 1));
  EXPECT_EQ(*p.recordsPerLane.Find(1), Position(7, 5));
  // A normal lane without a death holds (-1, -1), while the bonus lane has no entry at all.
  EXPECT_EQ(*p.recordsPerLane.Find(2), Position(-1, -1));
  EXPECT_FALSE(p.recordsPerLane.Contains(3));
  // The last death is recorded even for the bonus lane.
  EXPECT_EQ(p.lastDeathPosition, SaveData::PositionForSave(9, 13));
}

TEST_F(SaveManagerTest, DailyScoreGrowsOnlyWithRunsThatGetFurther) {
  // The total grows by the distance between the new percentage and the last recorded one: 0 to 30
  // adds 30. The death at 50 is no further and is ignored, so 30 to 10 adds 20 and makes 50, and
  // 10 to 100 adds 90 and makes 140.
  struct Step {
    Position death;
    std::int32_t percent;
    std::int32_t total;  // total score of Hard afterwards
    bool saves;
  } steps[] = {
      {{20, 1}, 30, 30, true},
      {{20, 3}, 50, 30, false},  // same column: nothing changes
      {{25, 1}, 10, 50, true},   // further with a lower percentage still adds the difference
      {{60, 1}, 100, 140, true},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(Saves([&] { m().BallKilledOnDaily(DailyChallengeDifficulty::Hard, s.death, s.percent); }),
              s.saves);
    EXPECT_EQ(m().GetDailyChallengeRecordForDifficutly(DailyChallengeDifficulty::Hard), s.total);
  }
  EXPECT_EQ(m().GetDailyChallengePercentage(), 100);
  // Scores are kept by difficulty, so the runs on Hard leave Easy at 0.
  EXPECT_EQ(m().GetDailyChallengeRecordForDifficutly(DailyChallengeDifficulty::Easy), 0);
}

// Clearing compares today with the day of the last win. One day apart keeps the streak, and a day
// without a win in between sets it to 0.
TEST_F(SaveManagerTest, WinStreakSurvivesTheNextDaysClearingOnly) {
  m().DailyChallengeEnded({}, true);  // day 0
  m().DailyChallengeEnded({}, true);  // a second win the same day does not count
  EXPECT_EQ(m().GetDailyChallengeWinStreak(), 1);
  // From 12:00 to 9:00 is only 21 hours, yet it counts as the next day, because calendar dates are
  // compared and not elapsed hours.
  AdvanceDays(1, 9);
  m().ClearDailyChallengeProgress();
  EXPECT_EQ(m().GetDailyChallengeWinStreak(), 1);
  m().DailyChallengeEnded({}, true);  // day 1
  EXPECT_EQ(m().GetDailyChallengeWinStreak(), 2);
  AdvanceDays(2, 9);
  m().ClearDailyChallengeProgress();
  EXPECT_EQ(m().GetDailyChallengeWinStreak(), 2);
  AdvanceDays(3, 9);  // day 2 had no win
  m().ClearDailyChallengeProgress();
  EXPECT_EQ(m().GetDailyChallengeWinStreak(), 0);
}

TEST_F(SaveManagerTest, ANewDayClearsTheDailyChallengeButNotItsRecords) {
  m().IncrementDailyTries();
  m().DailyCoinCollected({4, 1});
  m().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Medium);
  m().SetDailyDifficultyStatus(DailyChallengeDifficulty::Medium, true);
  m().BallKilledOnDaily(DailyChallengeDifficulty::Medium, {30, 1}, 40);
  // Set away from its starting value so that the return to 3 below is visible; buyGiftPack is set
  // to 7 to show that it is left alone.
  m().DailyChallengeSave_Set_residueDegree(0);
  m().DailyChallengeSave_Set_buyGiftPack(7);
  m().RegisterGameLaunch(now_.ToBinary());
  // Midnight is just twelve hours after the recorded launch, but the date has changed, so the
  // difference is one day.
  AdvanceDays(1, 0);
  core::DailyEvents events;
  // Read before the clearing, which replaces the stored launch time with the current one.
  EXPECT_EQ(events.DaysSincePreviousTime(m().GetLastGameLaunchTime()), 1);
  events.ClearOldDailyChallengeProgress();
  EXPECT_EQ(m().GetDailyChallengeProgress(), SaveData::LevelProgressSave());
  EXPECT_FALSE(m().IsDailyCoinCollected({4, 1}));
  EXPECT_EQ(m().GetDailyChallengePercentage(), 0);
  EXPECT_EQ(m().GetDailyChallengeDifficulty(), DailyChallengeDifficulty::Unselected);
  EXPECT_FALSE(m().GetDailyDifficultyStatus(DailyChallengeDifficulty::Medium));
  EXPECT_EQ(m().DailyChallengeSave_Get_residueDegree(), 3);
  EXPECT_EQ(m().DailyChallengeSave_Get_buyGiftPack(), 7);
  EXPECT_EQ(m().GetChallengeSave().totalTries, 1);
  EXPECT_EQ(m().GetDailyChallengeRecordForDifficutly(DailyChallengeDifficulty::Medium), 40);
  EXPECT_EQ(m().GetLastGameLaunchTime(), now_.ToBinary());
  // A new save has never launched: a very large count.
  EXPECT_GT(events.DaysSincePreviousTime(0), 700000);
  EXPECT_TRUE(Saves([&] { m().SetDailyDifficultyStatus(DailyChallengeDifficulty::Unselected, true); }));
}

// The answer is the first unfinished section from `first` to `last`. When 1 to 3 are all finished
// it is 4, one past the end; with 2 and 3 finished it is still 1; and for the reversed range 5 to
// 3 it is `first` itself.
TEST_F(SaveManagerTest, CurrentTutorialSection) {
  struct Case {
    std::vector<int> finished;
    std::int32_t first, last, expected;
  } cases[] = {
      {{}, 1, 3, 1}, {{1, 2}, 1, 3, 3}, {{1, 2, 3}, 1, 3, 4}, {{2, 3}, 1, 3, 1}, {{}, 5, 3, 5},
  };
  for (const auto& c : cases) {
    store_->CreateEmptySaveOnDisk();
    for (int s : c.finished) m().TutorialEnded(s, {}, true);
    // In the case with 1 and 2 finished, this fails section 1 again, and the answer still has to
    // be 3.
    m().TutorialEnded(c.first, {}, false);  // a failure never clears a finished section
    EXPECT_EQ(m().GetCurrentTutorialSection(c.first, c.last), c.expected);
  }
}

TEST_F(SaveManagerTest, CoinsSaveAndAnnounceReductionsWithinThirtyTwoBits) {
  int raised = 0, seenBalance = 0;
  // The event is static and the handler refers to locals of this test, so the subscription must
  // not outlast it.
  auto subscription = SaveManager::onReduceCoinsEvent.Subscribe([&] {
    ++raised;
    seenBalance = m().GetTotalCollectedCoins();
  });
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The steps share one balance that starts at 50, so their order matters. ReduceCoins raises the
  // event even for a negative amount, where 15 coins come back, while adding never raises it, not
  // even with -5. Adding 0 still asks for a save.
  struct Step {
    std::function<void(SaveManager&)> op;
    std::int32_t balance;
    int raisedAfter;
    bool saves;
  } steps[] = {
      {[](SaveManager& s) { s.ReduceCoins(30); }, 20, 1, true},
      {[](SaveManager& s) { s.ReduceCoins(30); }, -10, 2, true},  // no floor
      {[](SaveManager& s) { s.AddCoinsOutsideOfStage(0); }, -10, 2, true},
      {[](SaveManager& s) { s.AddCoinsOutsideOfStage(-5); }, -15, 2, true},
      {[](SaveManager& s) { s.ReduceCoins(-15); }, 0, 3, true},
      {[](SaveManager& s) { s.AddCoinsOutsideOfStage(kMax); }, kMax, 3, true},
      {[](SaveManager& s) { s.AddCoinsOutsideOfStage(1); }, kMax, 3, true},  // held, not wrapped
      {[](SaveManager& s) {
         s.CoinCollected(0, 0, {1, 1});
       },
       kMax, 3, false},
      {[](SaveManager& s) { s.ReduceCoins(std::numeric_limits<std::int32_t>::min()); }, kMax, 4, true},
  };
  // The last step subtracts the smallest 32-bit number. Its negation does not fit into 32 bits, so
  // the sum has to be worked out in a wider type or checked before it is held at the maximum.
  for (const auto& s : steps) {
    EXPECT_EQ(Saves([&] { s.op(m()); }), s.saves);
    EXPECT_EQ(m().GetTotalCollectedCoins(), s.balance);
    EXPECT_EQ(raised, s.raisedAfter);
  }
  EXPECT_EQ(seenBalance, kMax) << "listeners see the balance after the change";
}

TEST_F(SaveManagerTest, WhatSavesAndWhatWaitsForTheEndOfTheRun) {
  struct Case {
    const char* name;
    std::function<void(SaveManager&)> op;
    bool saves;
  } cases[] = {
      {"tries of a stage", [](SaveManager& s) { s.IncrementNumberOfTries(0, 0); }, false},
      {"daily tries", [](SaveManager& s) { s.IncrementDailyTries(); }, false},
      {"tutorial tries", [](SaveManager& s) { s.IncrementTutorialTries(1); }, false},
      {"a coin on a course",
       [](SaveManager& s) {
         s.CoinCollected(0, 0, {1, 1});
       },
       false},
      {"a daily coin",
       [](SaveManager& s) {
         s.DailyCoinCollected({1, 1});
       },
       false},
      {"a lookup that creates a record", [](SaveManager& s) { s.GetLevelProgress(2, 2); }, false},
      {"an owned character again", [](SaveManager& s) { s.AddOwnedCharacter(CharacterId::Blob); }, false},
      {"play count", [](SaveManager& s) { s.IncrementPlayCount(); }, true},
      {"a purchased pack again", [](SaveManager& s) { s.PurchaseLevelPack(0); }, true},
      {"tap indicator", [](SaveManager& s) { s.TapIndicator(false); }, true},
      {"a shield count", [](SaveManager& s) { s.SetPlayerNextLevelShieldCount(2); }, true},
      {"a level gift", [](SaveManager& s) { s.SetTheLevelGift(5); }, true},
      {"an expansion field", [](SaveManager& s) { s.ExpandSave_Set_RightTapsi(3); }, true},
      {"the account id", [](SaveManager& s) { s.PlayerSave_Set_UID("u1"); }, true},
      {"the daily video flag", [](SaveManager& s) { s.SetDailyChallengeDifficultyAdvLooked(true); }, true},
  };
  // The cases run on one save and build on each other; the counts read below come from the first
  // entries. Calls that do not save still change memory, and their effect reaches the file with
  // the next save.
  for (const auto& c : cases) EXPECT_EQ(Saves([&] { c.op(m()); }), c.saves) << c.name;
  EXPECT_EQ(m().GetLevelProgress(0, 0).tries, 1);
  EXPECT_EQ(m().GetTutorialProgress(1).tries, 1);
  // The setter and the getter have slightly different names but work on the same field.
  EXPECT_EQ(m().ExpandSave_Get_RightTaps(), 3);
}

TEST_F(SaveManagerTest, CharactersAndMusic) {
  std::vector<bool> achievements;
  // The check has to run after the list is updated, since it looks the character up through the
  // manager.
  SaveManager::checkCharacterAcquisitionAchievements = [&](bool purchased) {
    achievements.push_back(purchased);
    EXPECT_TRUE(m().HasOwnedCharacter(CharacterId::Fox)) << "the check runs after the character is added";
  };
  m().GetAllOwnedCharacters();
  store_->GetSaveData().ownedCharacters.emplace();  // an empty list: Blob is owned all the same
  EXPECT_TRUE(m().HasOwnedCharacter(CharacterId::Blob));
  m().AddOwnedCharacter(CharacterId::Blob);
  // Blob counts as owned without an entry, so adding it writes nothing to the list.
  EXPECT_TRUE(m().GetAllOwnedCharacters().empty());
  m().AddOwnedCharacter(CharacterId::Fox);
  m().AddOwnedCharacter(CharacterId::Fox);
  EXPECT_EQ(m().GetAllOwnedCharacters(), std::vector<CharacterId>{CharacterId::Fox});
  // Fox was added twice but is listed once, and the check ran once, with true.
  EXPECT_EQ(achievements, std::vector<bool>{true});

  m().AddOwnedMusic(MusicType::Ingame041);
  m().SetOwnedMusic(MusicType::Ingame041);
  EXPECT_TRUE(m().HasMusic(MusicType::Ingame041));
  // Unlike characters, music is not checked for duplicates: the two calls leave two entries.
  EXPECT_EQ(m().GetOwnedMusicList(), (std::vector<MusicType>{MusicType::Ingame041, MusicType::Ingame041}));

  // The run's music follows the character and the kind of run, never the stored choice.
  m().SetSelectedMusic(MusicType::Ingame041);
  EXPECT_EQ(m().GetSelectedMusic(), MusicType::Ingame031);
  SaveManager::isDailyChallengeRun = [] { return true; };
  EXPECT_EQ(m().GetSelectedMusic(), MusicType::Ingame061);
  // Rat is the one zodiac character in the test's content. Its music wins over the daily
  // challenge, which is still switched on here.
  m().SetUsedCharacter(CharacterId::Rat);
  EXPECT_EQ(m().GetSelectedMusic(), MusicType::Ingame051);
}

TEST_F(SaveManagerTest, SettingsVolumesLanguageAndQuality) {
  // Until the first save the tree has no quality record; the first snapshot creates every section.
  EXPECT_FALSE(m().GetQualitySettings().has_value());
  std::vector<core::NativeAudioType> events;
  auto subscription = m().onChangeVolumeEvent.Subscribe([&](core::NativeAudioType type) {
    events.push_back(type);
    EXPECT_FALSE(Saves([] {})) << "the event comes before the save";
  });
  EXPECT_TRUE(Saves([&] { m().MasterVolume(0.0f); }));
  EXPECT_TRUE(Saves([&] { m().MusicVolume(0.5f); }));
  EXPECT_TRUE(Saves([&] { m().SoundVolume(0.25f); }));
  // One event for each setter, in the order of the calls.
  EXPECT_EQ(events,
            (std::vector<core::NativeAudioType>{core::NativeAudioType::Master, core::NativeAudioType::Music,
                                                core::NativeAudioType::Sound}));
  EXPECT_FLOAT_EQ(m().MusicVolume(), 0.5f);

  EXPECT_EQ(m().GetLanguageCode("en"), "en");
  m().ChangeLanguage("zh-CHS");
  EXPECT_EQ(m().GetLanguageCode("en"), "zh-CHS");
  // A save may hold no language at all; the caller's fallback is then returned, as on a new save.
  store_->GetSaveData().Settings().language.reset();
  EXPECT_EQ(m().GetLanguageCode("en"), "en");

  core::QualityManager quality;
  quality.lowPreset.preset = core::QualityPreset::Low;
  quality.lowPreset.showBackground = false;
  // Stores the whole preset record, with the changed showBackground, and not just the preset's
  // name.
  quality.SetQuality(core::QualityPreset::Low);
  EXPECT_EQ(m().GetQualitySettings(), quality.lowPreset);
  // The file is written after the call returns, so the queued save has to finish before the text
  // is read.
  store_->Flush();
  // Also fixes the field names, their order and the preset being written as a word, all of which
  // belong to the file format.
  EXPECT_NE(ReadSaveText(MainFile()).find(R"("qualitySettings":{"preset":"Low","showBackground":false,)"),
            std::string::npos);
}

TEST_F(SaveManagerTest, GiftsShieldsAndTheAccountId) {
  EXPECT_EQ(m().PlayerSave_Get_UID(), "none");
  EXPECT_TRUE(m().CanGetWinLevelGift(5));
  m().SetTheLevelGift(5);
  EXPECT_FALSE(m().CanGetWinLevelGift(5));
  // An entry with false counts like a missing one: the gift of level 6 can still be won.
  m().GetLevelGiftDict().Set(6, false);
  EXPECT_TRUE(m().CanGetWinLevelGift(6));
  m().SetPlayerNextLevelShieldCount(2);
  // The second call replaces the count instead of adding to it, so the result is 2 and not 4.
  m().SetPlayerNextLevelShieldCount(2);
  EXPECT_EQ(m().GetPlayerNextLevelShieldCount(), 2);
  m().ClearPlayerNextLevelShieldCount();
  EXPECT_EQ(m().GetPlayerNextLevelShieldCount(), 0);
}

TEST_F(SaveManagerTest, SyncronizeClearsStaleDailyProgressOnlyAfterASuccess) {
  std::vector<bool> results;
  m().SetDailyChallengeDifficulty(DailyChallengeDifficulty::Hard);
  // There is no cloud provider yet, so nothing stays in progress, and a missing callback is
  // allowed.
  m().Syncronize(nullptr);
  EXPECT_FALSE(m().Syncronizing());
  // Without a provider the callback gets false before the call returns, and neither the daily
  // progress nor the launch time is touched.
  m().Syncronize([&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(m().GetDailyChallengeDifficulty(), DailyChallengeDifficulty::Hard);
  EXPECT_EQ(m().GetLastGameLaunchTime(), 0);

  // Answers when the test tells it to, so the state between loading and saving can be checked.
  auto provider = std::make_shared<testsupport::HeldCloudSave>();
  platform::PluginManager::Instance()->CloudSave(provider);
  m().Syncronize([&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(m().Syncronizing());
  // Content that is not a save does not end the run: the manager goes on to upload its own copy
  // and stays busy until that is answered.
  provider->AnswerLoad(testsupport::HeldCloudSave::Bytes("not a save"));
  EXPECT_TRUE(m().Syncronizing());
  provider->AnswerSave(true);
  EXPECT_FALSE(m().Syncronizing());
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  // The launch time was still 0, so the daily progress counts as old. Success clears it and
  // records the current time.
  EXPECT_EQ(m().GetDailyChallengeDifficulty(), DailyChallengeDifficulty::Unselected);
  EXPECT_EQ(m().GetLastGameLaunchTime(), now_.ToBinary());
}

TEST_F(SaveManagerTest, ResetAndReloadReadTheFileAgain) {
  m().AddCoinsOutsideOfStage(100);
  // Puts the balance of 150 into the file, so that the request below is the one still waiting.
  store_->Flush();
  {
    // A copy adopted from the cloud replaces the file while a local save is still queued.
    std::lock_guard hold(core::SaveDatabase::FilesLock());
    m().AddCoinsOutsideOfStage(1);
    SaveData adopted = SaveData::CreateEmpty();
    adopted.Player().coins = 150;
    WriteSaveText(MainFile(), core::SaveSerializer::Serialize(adopted));
    // Drops the queued save before the lock is released; otherwise it would overwrite the adopted
    // copy with 151.
    core::SaveDatabase::DiscardPendingSnapshots();
  }
  m().ReLoadArchives();
  EXPECT_EQ(m().GetTotalCollectedCoins(), 150);
  // Gives a leftover save the chance to appear; the file still has to hold 150 afterwards.
  store_->Flush();
  EXPECT_EQ(CoinsIn(MainFile()), 150);
  EXPECT_TRUE(m().ArchiveIsOk(MainFile().string()));
  m().ResetAllProgress();
  // Back to the 50 coins of a new save, not to the 150 in the file.
  EXPECT_EQ(m().GetTotalCollectedCoins(), 50);
  EXPECT_EQ(SaveManager::Instance(), &m());
}

}  // namespace
