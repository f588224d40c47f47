/*
 * Plays whole runs through the harness and checks what they leave in the save: progress, coins,
 * the daily score, pack unlocks and the bytes of the save file. The tests share a pattern: write a
 * level, load it through a hand-off, fetch the save store, which the game scene owns, then play to
 * the end and compare with values noted before the run. The flat courses need no taps. Each
 * harness has its own data folder, so no test sees another's progress.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "core/save/SaveManager.h"
#include "gameplay/DailyChallengeDay.h"
#include "gameplay/LevelController.h"
#include "platform/AnalyticsManager.h"

namespace {

using gameplay::GameController;

core::HandOffTable Stage(const std::string& name, int32_t pack, int32_t number) {
  core::HandOffTable t;
  t[GameController::StageDataKey] = gameplay::StageData(name, pack, number);
  return t;
}

// Reads in binary so that two snapshots compare byte for byte; a file that cannot be opened gives
// an empty string.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RunSaveTest, AFinishedStageReachesTheSave) {
  runtest::RunHarness run;
  // Columns count from 0 at 'S', so the two points sit at x 2 and 3 and the coin at x 4, all in
  // row y 0. The expected 2 points and the coin key {4, 0} below come from this.
  run.AddLevel("fixture", {"S#pp$##E"});
  std::vector<std::string> analytics;
  engine::Subscription a = platform::AnalyticsManager::onEventLogged().Subscribe(
      [&](const std::string& name, const platform::AnalyticsParameters&) { analytics.push_back(name); });
  ASSERT_TRUE(run.Load(Stage("fixture", 0, 0)));
  auto* save = core::SaveManager::Instance();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetLastPlayedStage().levelNumber, 0);
  // The total is compared with this starting value, so the check is on the one coin this run adds.
  const int32_t coins = save->GetTotalCollectedCoins();
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  ASSERT_EQ(run.game().state, gameplay::GameState::FinishedSuccess);
  const auto& progress = save->GetLevelProgress(0, 0);
  EXPECT_TRUE(progress.finished);
  EXPECT_FLOAT_EQ(progress.percent, 1.0f);
  EXPECT_EQ(progress.tries, 1);
  EXPECT_EQ(progress.pointsCollected, 2);
  EXPECT_TRUE(save->IsCoinCollected(0, 0, {4, 0}));
  EXPECT_TRUE(progress.allCoinsCollected);
  EXPECT_EQ(save->GetPlayCount(), 1);
  EXPECT_EQ(save->GetTotalCollectedCoins(), coins + 1);
  // The stage after this one had no progress: it becomes the last played stage.
  EXPECT_EQ(save->GetLastPlayedStage().levelNumber, 1);
  // The finish is reported by the run controller itself.
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), "StageSuccess"), analytics.end());
  EXPECT_NE(std::find(analytics.begin(), analytics.end(), "finishedLevel_1"), analytics.end());
}

TEST(RunSaveTest, AFinishedDailyCourseRaisesTheDailyLeaderboardScoreOnce) {
  // The settings are read before the harness exists, hence from the asset roots in force outside
  // it.
  const auto settings = gameplay::DailyChallengeDay::LoadSettings();
  core::HandOffTable t;
  t[GameController::DailyChallengeDataKey] = gameplay::DailyChallengeDay::ForDay(
      *gameplay::DailyChallengeDay::DayNumber(2024, 3, 1), core::DailyChallengeDifficulty::Easy, settings,
      core::DailyCoinsConfig{10, 20, 40});
  // Autoplay starts the run by itself, so Play is not called here.
  runtest::RunHarness run({.autoplay = true}, 1.0 / 30.0);
  ASSERT_TRUE(run.Load(t));
  auto* save = core::SaveManager::Instance();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetDailyChallengeLeaderboardScore(), 0);
  // A daily course is far longer than the small fixtures: at 1/30 s a frame, the limit allows
  // about 6,667 s of play.
  ASSERT_TRUE(run.RunToEnd(200000));
  ASSERT_EQ(run.game().state, gameplay::GameState::FinishedSuccess);
  EXPECT_EQ(save->GetDailyChallengeLeaderboardScore(), 100);
}

TEST(RunSaveTest, ACoinTakenInAnEarlierRunIsNotTakenAgain) {
  runtest::RunHarness run;
  run.AddLevel("fixture", {"S#$##E"});
  ASSERT_TRUE(run.Load(Stage("fixture", 0, 0)));
  auto* save = core::SaveManager::Instance();
  // The coin is marked after Load has returned, so the run has to respect a save entry made once
  // the level is already set up.
  save->CoinCollected(0, 0, {2, 0});
  // Taken after the coin was saved, so equality at the end means the run itself added nothing.
  const int32_t coins = save->GetTotalCollectedCoins();
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(run.game().PlayStats()->NumberOfCoinsCollected(), 0);
  EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "pickup"), 0);
  EXPECT_TRUE(run.game().levelController->levelData()->GetTile(2, 0)->pickupData->isPickedUp);
  EXPECT_EQ(save->GetTotalCollectedCoins(), coins);
}

TEST(RunSaveTest, StarsOfAFinishedStageCanOpenAPack) {
  // Each case fills two other stages of pack 0 before the run and states how many packs the finish
  // should announce. In the first, the saved stages hold 2 + 2 stars and the run adds 2, so the
  // total goes from 4 to 6, past the 5 for pack 1 but short of the 12 for pack 2. The third has
  // the same stars, but pack 1 is already bought and nothing is announced.
  struct Case {
    int32_t savedPointsA, savedPointsB;  // stages (0, 1) and (0, 2)
    bool purchased;
    int unlocks;
  };
  // The run itself collects 30 points (two stars); requirements 0, 5, 12.
  for (const Case& c : {Case{30, 30, false, 1}, Case{30, 50, false, 0}, Case{30, 30, true, 0}}) {
    runtest::RunHarness run;
    // The override has to be in place before Load, so that the scene is set up with these
    // requirements.
    run.AddAsset("registries/config.json", R"({"progressConfig": {"levelpackRequirements": [0, 5, 12]}})");
    run.AddLevel("points", {"S#" + std::string(30, 'p') + "E"});
    ASSERT_TRUE(run.Load(Stage("points", 0, 0)));
    auto* save = core::SaveManager::Instance();
    save->GetLevelProgress(0, 1).pointsCollected = c.savedPointsA;
    save->GetLevelProgress(0, 2).pointsCollected = c.savedPointsB;
    if (c.purchased) save->PurchaseLevelPack(1);
    std::vector<int32_t> unlocked;
    engine::Subscription s = run.game().playStatsController->onLevelPackUnlocked.Subscribe(
        [&](int32_t pack) { unlocked.push_back(pack); });
    run.Play();
    ASSERT_TRUE(run.RunToEnd());
    ASSERT_EQ(run.game().state, gameplay::GameState::FinishedSuccess);
    // Asserted, not just expected, because the next check indexes the first element.
    ASSERT_EQ(static_cast<int>(unlocked.size()), c.unlocks);
    if (c.unlocks) {
      EXPECT_EQ(unlocked[0], 1);
    }
  }
}

TEST(RunSaveTest, ARunThatCannotStartLeavesTheSaveAsItWas) {
  runtest::RunHarness run;
  run.AddLevel("fixture", {"S##E"});
  ASSERT_TRUE(run.Load(Stage("fixture", 0, 0)));
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  run.Step(2);  // the game scene and its save store are gone; what was pending is written
  const auto saveFile = run.dataFolder() / "saveData";
  const std::string before = FileText(saveFile);
  // Without this, two missing files would both read as empty and the final comparison would prove
  // nothing.
  ASSERT_FALSE(before.empty());
  // No level file has this name, so set-up gives up and Load returns false; the active scene must
  // then be the menu, registered as 2.
  EXPECT_FALSE(run.Load(Stage("no_such_stage", 1, 3)));
  run.Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2);
  EXPECT_EQ(FileText(saveFile), before);
}

}  // namespace
