// The achievement tracker: each family's thresholds read from the achievement names, and the
// character-collection achievements by the owned count, as the save and the character screen
// trigger them.
#include <gtest/gtest.h>

#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "engine/Settings.h"
#include "gameplay/AchievementController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunFixture.h"
#include "gameplay/RunSave.h"
#include "gameplay/RunServices.h"

namespace {
using gameplay::AchievementController;

TEST(AchievementControllerTest, ThresholdsAreTheNumbersInTheNames) {
  struct Case {
    const char* prefix;
    std::vector<int32_t> thresholds;
  } cases[] = {
      {"Jump", {200, 500, 1000, 5000, 10000}},  // "JumpUp100" leaves "Up100", no number
      {"JumpUp", {100, 200, 500, 1000, 5000}},
      {"JumpOverSpikes", {10, 20, 50, 100, 500}},
      {"DieBySpikes", {50, 100, 200, 500, 1000}},
      {"PlayGame", {50, 100, 200, 500, 1000}},
      {"Get", {1, 5, 10}},  // "GetAll" is no number
      {"Spikes", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AchievementController::AchievementsEnumToIntArray(c.prefix), c.thresholds) << c.prefix;
  const auto stages = AchievementController::AchievementsEnumToIntArray("Stage");
  ASSERT_EQ(stages.size(), 36u);
  EXPECT_EQ(stages.front(), 1);
  EXPECT_EQ(stages.back(), 36);
}

struct Reports : gameplay::IGamePlatform {
  void SubmitScore(const std::string&, int64_t, std::function<void(bool, const std::string&)>) override {}
  void IncrementAchievement(const std::string& name, int32_t steps, int32_t) override {
    log.push_back(name + " +" + std::to_string(steps));
  }
  void UnlockAchievement(const std::string& name) override { log.push_back(name); }
  void IncrementEvent(const std::string&, int32_t) override {}
  std::vector<std::string> log;
};

// A stage run loaded, its tracker reporting to what this answers (none: the run did not load).
std::shared_ptr<Reports> LoadStage(runtest::RunHarness& run, int32_t pack, int32_t number) {
  run.AddLevel("fixture", {"S#######E"});
  core::HandOffTable stage;
  stage[gameplay::GameController::StageDataKey] = gameplay::StageData("fixture", pack, number);
  if (!run.Load(stage)) return nullptr;
  auto reports = std::make_shared<Reports>();
  gameplay::RunServices::gamePlatform = reports;
  return reports;
}

TEST(AchievementControllerTest, TheCollectionCountsTheOwnedCharactersBesideTheFirst) {
  runtest::RunHarness run;
  run.AddLevel("fixture", {"S###E"});
  ASSERT_TRUE(run.LoadStage("fixture"));
  auto reports = std::make_shared<Reports>();
  gameplay::RunServices::gamePlatform = reports;
  core::SaveManager::checkCharacterAcquisitionAchievements =
      &AchievementController::CheckForCharacterAcquisitionAchievements;
  auto& save = *core::SaveManager::Instance();
  const auto characters = core::Database::Instance()->GetAllCharacters();
  ASSERT_GT(characters.size(), 12u);
  // The starting character and five more.
  for (size_t i = 1; i <= 5; ++i) save.AddOwnedCharacter(characters[i].id);
  reports->log.clear();
  AchievementController::CheckForCharacterAcquisitionAchievements(false);
  EXPECT_EQ(reports->log, (std::vector<std::string>{"Get5"})) << "the character screen opening";
  reports->log.clear();
  save.AddOwnedCharacter(characters[6].id);  // the save reports the new one itself
  EXPECT_EQ(reports->log, (std::vector<std::string>{"Get10 +1"}));
  // Every character: the collection is complete.
  for (const auto& entry : characters) save.AddOwnedCharacter(entry.id);
  reports->log.clear();
  AchievementController::CheckForCharacterAcquisitionAchievements(false);
  EXPECT_EQ(reports->log, (std::vector<std::string>{"GetAll"}));
  gameplay::RunServices::gamePlatform.reset();
  core::SaveManager::checkCharacterAcquisitionAchievements = nullptr;
}

TEST(AchievementControllerTest, TheRunsCountsAdvanceTheAchievementsNotPassedYet) {
  runtest::RunHarness run;
  auto reports = LoadStage(run, 1, 2);
  ASSERT_TRUE(reports);
  auto& game = run.game();
  auto& stats = *game.PlayStats();
  using gameplay::GameState;
  using gameplay::RunSave;
  const std::vector<std::string> allJumps10{"Jump200 +10", "Jump500 +10", "Jump1000 +10", "Jump5000 +10",
                                            "Jump10000 +10"};

  // While playing, only a count that lands on a threshold is reported, for it and those above.
  RunSave::IncrementJumpCount(185);
  game.state = GameState::Playing;
  stats.achievementJumpCount = 5;
  AchievementController::CheckForJumpI();
  EXPECT_TRUE(reports->log.empty());
  EXPECT_EQ(stats.achievementJumpCount, 5) << "kept for the next jump";
  EXPECT_EQ(RunSave::GetJumpCount(), 185);
  RunSave::IncrementJumpCount(5);
  stats.achievementJumpCount = 10;  // 190 saved and the run's tenth jump
  AchievementController::CheckForJumpI();
  EXPECT_EQ(reports->log, allJumps10);
  EXPECT_EQ(RunSave::GetJumpCount(), 200);
  EXPECT_EQ(stats.achievementJumpCount, 0);

  // At the end of a run every threshold not below the saved count is advanced.
  reports->log.clear();
  game.state = GameState::FinishedFailed;
  stats.achievementJumpCount = 37;
  AchievementController::CheckForJumpI();
  EXPECT_EQ(reports->log, (std::vector<std::string>{"Jump200 +37", "Jump500 +37", "Jump1000 +37",
                                                    "Jump5000 +37", "Jump10000 +37"}));
  EXPECT_EQ(RunSave::GetJumpCount(), 237);
  reports->log.clear();
  RunSave::IncrementJumpUpCount(600);
  stats.achievementJumpUpCount = 4;
  AchievementController::CheckForJumpUpI();
  EXPECT_EQ(reports->log, (std::vector<std::string>{"JumpUp1000 +4", "JumpUp5000 +4"}));

  // A death on spikes counts one and advances each threshold not below the new count.
  reports->log.clear();
  for (int i = 0; i < 100; ++i) RunSave::IncrementDieBySpikesCount();
  stats.deathCausedBySpikes = true;
  game.onBallKilled.Raise();
  EXPECT_EQ(reports->log,
            (std::vector<std::string>{"DieBySpikes1000 +1", "DieBySpikes500 +1", "DieBySpikes200 +1"}));
  EXPECT_FALSE(stats.deathCausedBySpikes);
  reports->log.clear();
  game.onBallKilled.Raise();
  EXPECT_TRUE(reports->log.empty()) << "a death elsewhere counts nothing";

  // A finished stage unlocks the stage's number across the packs and sets its marker; a failed
  // run of it unlocks nothing.
  const std::string stageName = "Stage" + std::to_string(2 + 1 * gameplay::RunConfig::StagesInPack() + 1);
  core::SaveManager::Instance()->GetLevelProgress(1, 2).finished = true;
  for (bool success : {false, true}) {
    reports->log.clear();
    game.state = success ? GameState::FinishedSuccess : GameState::FinishedFailed;
    game.onGameEnded.Raise(success);
    EXPECT_EQ(std::count(reports->log.begin(), reports->log.end(), stageName), success ? 1 : 0) << success;
    EXPECT_EQ(engine::Settings::GetString("Analytics_Achievement_" + stageName, ""), success ? "EXISTS" : "")
        << success;
  }
  gameplay::RunServices::gamePlatform.reset();
}

TEST(AchievementControllerTest, ThePlayCountAdvancesEveryPlayAchievementNotPassed) {
  // The count the tracker sees includes this run, which the run's statistics count first.
  struct Case {
    int seen;
    std::vector<std::string> advanced;
  } cases[] = {
      {40, {"PlayGame1000 +1", "PlayGame500 +1", "PlayGame200 +1", "PlayGame100 +1", "PlayGame50 +1"}},
      {41, {"PlayGame500 +1", "PlayGame200 +1", "PlayGame100 +1", "PlayGame50 +1"}},
      {150, {"PlayGame500 +1", "PlayGame200 +1"}},  // 1000 only at multiples of 20
      {1001, {}},
  };
  for (const auto& c : cases) {
    runtest::RunHarness run;
    auto reports = LoadStage(run, 0, 0);
    ASSERT_TRUE(reports);
    for (int i = 1; i < c.seen; ++i) gameplay::RunSave::IncrementPlayCount();
    run.Play();
    std::vector<std::string> played;
    for (const auto& line : reports->log)
      if (line.rfind("PlayGame", 0) == 0) played.push_back(line);
    EXPECT_EQ(played, c.advanced) << c.seen;
    gameplay::RunServices::gamePlatform.reset();
  }
}

}  // namespace
