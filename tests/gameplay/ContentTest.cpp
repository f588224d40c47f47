/*
 * Plays whole courses with the autoplayer on and expects each run to end in success. Autoplay
 * loads one hand-off table into a fresh harness and returns an empty string or the reason it
 * failed, so a failed comparison prints that reason. The sweeps fill the table under one key each:
 * a stage, a tutorial section or a daily course.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "gameplay/Autoplayer.h"
#include "gameplay/DailyChallengeDay.h"

namespace {

using gameplay::GameController;

// Plays one run with the perfect player; "" when it finished, else what went wrong.
std::string Autoplay(const core::HandOffTable& table) {
  runtest::RunHarness run({.autoplay = true}, 1.0 / 30.0);
  if (!run.Load(table)) return "the run did not start";
  if (!run.RunToEnd(200000)) return "the run did not end";
  if (run.game().state != gameplay::GameState::FinishedSuccess) {
    return "died at " + run.ball().currentPosition.ToString() + " on beat " +
           std::to_string(run.balls().currentBeatIndex);
  }
  return "";
}

// The sweeps below mean something only if an impassable course ends as failed instead of hanging
// or passing.
TEST(ContentTest, ACourseThatCannotBeFinishedIsCaught) {
  runtest::RunHarness run({.autoplay = true}, 1.0 / 30.0);
  run.AddLevel("pit", {"S##...###E"});  // three open columns: no jump clears them
  ASSERT_TRUE(run.LoadStage("pit"));
  ASSERT_TRUE(run.RunToEnd(2000));
  EXPECT_EQ(run.game().state, gameplay::GameState::FinishedFailed);
  // The counterpart: single open columns at 3 and 8 and a spike at 6 are all passable, so the
  // failure above comes from the pit's width.
  runtest::RunHarness jump({.autoplay = true}, 1.0 / 30.0);
  jump.AddLevel("gap", {"S##.##^#.##E"});
  ASSERT_TRUE(jump.LoadStage("gap"));
  ASSERT_TRUE(jump.RunToEnd(2000));
  EXPECT_EQ(jump.game().state, gameplay::GameState::FinishedSuccess);
}

TEST(ContentTest, EveryShippedStageCanBeFinished) {
  auto* object = engine::GameObject::Create("registry");
  auto* db = core::RegistryTemplates::Create<core::Database>(object);
  // Copied, because the database goes away with its object on the next line while the loops still
  // read the packs.
  auto packs = db->levelPacks;
  engine::GameObject::DestroyImmediate(object);
  ASSERT_FALSE(packs.empty());
  for (size_t p = 0; p < packs.size(); ++p) {
    for (size_t n = 0; n < packs[p].levelResources.size(); ++n) {
      core::HandOffTable t;
      t[GameController::StageDataKey] =
          gameplay::StageData(packs[p].levelResources[n], static_cast<int32_t>(p), static_cast<int32_t>(n));
      // EXPECT lets the sweep go on after a failure, so one run names every stage that cannot be
      // finished.
      EXPECT_EQ(Autoplay(t), "") << packs[p].levelResources[n];
    }
  }
}

TEST(ContentTest, EveryTutorialSectionCanBeFinished) {
  for (int32_t section = 1; section <= 4; ++section) {
    core::HandOffTable t;
    t[GameController::TutorialDataKey] = gameplay::TutorialData(section);
    EXPECT_EQ(Autoplay(t), "") << "tutorial " << section;
  }
}

}  // namespace

namespace {

TEST(ContentTest, AMonthOfDailyCoursesCanBeFinished) {
  const auto settings = gameplay::DailyChallengeDay::LoadSettings();
  core::DailyCoinsConfig coins{10, 20, 40};
  const int32_t first = *gameplay::DailyChallengeDay::DayNumber(2024, 3, 1);
  const core::DailyChallengeDifficulty difficulties[] = {core::DailyChallengeDifficulty::Easy,
                                                         core::DailyChallengeDifficulty::Medium,
                                                         core::DailyChallengeDifficulty::Hard};
  for (int32_t day = first; day < first + 30; ++day) {
    // The remainder cycles through the difficulties, so thirty consecutive days give ten courses
    // of each; the index needs a day number that is not negative.
    const auto difficulty = difficulties[day % 3];
    core::HandOffTable t;
    t[GameController::DailyChallengeDataKey] =
        gameplay::DailyChallengeDay::ForDay(day, difficulty, settings, coins);
    EXPECT_EQ(Autoplay(t), "") << "day " << day;
  }
}

}  // namespace
