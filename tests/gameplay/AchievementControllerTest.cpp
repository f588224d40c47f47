// The achievement tracker: each family's thresholds read from the achievement names, and the
// character-collection achievements by the owned count, as the save and the character screen
// trigger them.
#include <gtest/gtest.h>

#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "gameplay/AchievementController.h"
#include "gameplay/RunFixture.h"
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

}  // namespace
