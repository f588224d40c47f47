/*
 * Checks how a run is measured: progress against the exit of the lane, points turned into stars,
 * fractions into percent, the fields that a checkpoint snapshot keeps, and the reports sent to the
 * game platform. Some tests call the statistics code directly with chosen numbers, while the
 * others let a ball run a small course to its end and read the totals afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunServices.h"

namespace {

using gameplay::PlayStats;
using gameplay::PlayStatsController;

// Exits are kept under the first row of their lane, 0 or 8 here, and the smallest column in a lane
// counts. The strings are listed from the top, so rows[8] is row 0 and rows[0] is row 8.
TEST(PlayStatsTest, ProgressIsTheLandedColumnOverTheLanesExit) {
  // Easy lane (rows 0-7) exits at column 40 (and 45, the larger is ignored), medium at 60.
  std::vector<std::string> rows(9, std::string(61, '.'));
  rows[8] = "S" + std::string(60, '#');  // bottom row
  rows[8][40] = 'E';
  rows[7][45] = 'E';
  rows[0][60] = 'E';
  runtest::RunHarness run;
  run.AddLevel("lanes", rows);
  ASSERT_TRUE(run.LoadStage("lanes"));
  auto& stats = *run.game().playStatsController;
  EXPECT_EQ(stats.exitsForLane.size(), 2u);
  EXPECT_EQ(stats.exitsForLane.at(0), 40);
  EXPECT_EQ(stats.exitsForLane.at(8), 60);
  struct Case {
    core::Position landed;
    float progress;
  };
  // In turn: 20 / 40 is one half; 30 / 60 is one half in the second lane; 50 / 40 would be 1.25
  // and is capped at 1; row 16 lies in a lane without an exit, which reads as complete.
  for (const Case& c :
       {Case{{20, 0}, 0.5f}, Case{{30, 8}, 0.5f}, Case{{50, 0}, 1.0f}, Case{{10, 16}, 1.0f}}) {
    stats.OnJumpedOnTile(c.landed);
    EXPECT_FLOAT_EQ(stats.playStats->progress, c.progress) << c.landed.ToString();
  }
}

// A threshold itself already earns its star: 29 points give one, 30 give two. Beyond the last
// threshold the result stays at three.
TEST(PlayStatsTest, StarsPercentAndSnapshots) {
  // The shipped thresholds: 10, 30 and 50 points.
  for (auto [points, stars] : {std::pair{9, 0}, {10, 1}, {29, 1}, {30, 2}, {50, 3}, {500, 3}})
    EXPECT_EQ(PlayStatsController::PointsToStars(points), stars) << points;
  EXPECT_EQ(PlayStatsController::Percent(0.125f), 12);  // halves go to the even neighbour
  // 37.5 goes up to 38 while 12.5 above goes down to 12, so plain rounding up of halves would fail
  // one of the two.
  EXPECT_EQ(PlayStatsController::Percent(0.375f), 38);
  EXPECT_EQ(PlayStatsController::Percent(1.0f), 100);
  // Short of the end never reads as the whole course.
  EXPECT_EQ(PlayStatsController::Percent(0.996f), 99);
  // 99.5 would go to the even 100, so the cap has to act after the rounding.
  EXPECT_EQ(PlayStatsController::Percent(0.995f), 99);

  PlayStats s;
  s.progress = 0.37f;
  s.shields = 2;
  s.shieldsBought = 3;
  s.achievementJumpCount = 5;
  s.deathCausedBySpikes = true;
  s.pointsCollected = {{1, 0}, {2, 0}};
  s.lastCheckpointValue = 4;
  // The copy carries on what a restart resumes from: progress, shields, pickups and the
  // checkpoint. Purchases, achievement counts and the cause of death belong to the one run and
  // start again at their defaults.
  const PlayStats copy = PlayStats::CopyOf(s);
  EXPECT_FLOAT_EQ(copy.progress, 0.37f);
  EXPECT_EQ(copy.shields, 2);
  EXPECT_EQ(copy.NumberOfPointsCollected(), 2);
  EXPECT_EQ(copy.lastCheckpointValue, 4);
  EXPECT_EQ(copy.shieldsBought, 0);
  EXPECT_EQ(copy.achievementJumpCount, 0);
  EXPECT_FALSE(copy.deathCausedBySpikes);
  PlayStats fresh;
  EXPECT_EQ(fresh.lastCheckpointValue, -1);
  EXPECT_FALSE(fresh.lastCheckpointPosition);
}

// By column the course has points at 2 and 3, a coin at 4, a checkpoint at 6 and the exit at 9.
// Landing on column 9 of 9 gives the full progress, and two points plus one coin make the three
// pickup events.
TEST(PlayStatsTest, ARunCountsItsPickupsCheckpointAndProgress) {
  runtest::RunHarness run;
  run.AddLevel("points", {"S#pp$#c##E"});
  ASSERT_TRUE(run.LoadStage("points"));
  int changes = 0;
  run.game().playStatsController->onPlayStatsChanged.Set([&] { ++changes; });
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  auto& stats = *run.game().PlayStats();
  EXPECT_EQ(run.game().state, gameplay::GameState::FinishedSuccess);
  EXPECT_EQ(stats.NumberOfPointsCollected(), 2);
  EXPECT_EQ(stats.NumberOfCoinsCollected(), 1);
  EXPECT_EQ(stats.pointsCollected.front(), core::Position(2, 0));
  EXPECT_FLOAT_EQ(stats.progress, 1.0f);
  ASSERT_TRUE(run.game().playStatsController->IsCheckpointAvaible());
  EXPECT_EQ(stats.lastCheckpointPosition, core::Position(6, 0));
  EXPECT_EQ(stats.lastCheckpointValue, -1);  // the file stores no value for it
  EXPECT_GT(changes, 8);
  // A pickup is reported once however often the ball touches it.
  EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "pickup"), 3);
}

// Turns calls into text lines, so a test can search for one report without caring about the
// others.
class RecordingPlatform : public gameplay::IGamePlatform {
 public:
  void SubmitScore(const std::string& board, int64_t score,
                   std::function<void(bool, const std::string&)> r) override {
    log.push_back("score " + board + " " + std::to_string(score));
    // Answers at once with success, inside the call, so no frames have to be stepped for the
    // reply.
    r(true, "");
  }
  void IncrementAchievement(const std::string& name, int32_t steps, int32_t) override {
    log.push_back("achievement " + name + " " + std::to_string(steps));
  }
  void UnlockAchievement(const std::string& name) override { log.push_back("unlock " + name); }
  void IncrementEvent(const std::string& name, int32_t amount) override {
    log.push_back("event " + name + " " + std::to_string(amount));
  }
  std::vector<std::string> log;
};

TEST(PlayStatsTest, AFailedTutorialStillReportsItsSection) {
  auto platform = std::make_shared<RecordingPlatform>();
  // Installed before the harness loads the run, so that reports from any stage of it are recorded.
  // The local pointer keeps the log readable after the service is reset.
  gameplay::RunServices::gamePlatform = platform;
  runtest::RunHarness run;
  run.AddLevel("tutorial2", {"S#^##E"});
  core::HandOffTable t;
  t[gameplay::GameController::TutorialDataKey] = gameplay::TutorialData(2);
  ASSERT_TRUE(run.Load(t));
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  gameplay::RunServices::gamePlatform.reset();
  EXPECT_EQ(run.game().state, gameplay::GameState::FinishedFailed);
  // The event name says succeeded, but it is sent although the run ended on the spikes.
  EXPECT_NE(std::find(platform->log.begin(), platform->log.end(), "event Tutorial2Succeeded 1"),
            platform->log.end());
}

}  // namespace
