/*
 * Checks two pieces of state kept in the settings store between runs: the text of the last day
 * seen and the count of killed balls. The tests delete their key first, so values left by earlier
 * tests cannot decide the result.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/Settings.h"
#include "gameplay/GameManager.h"
#include "gameplay/RunAdverts.h"

namespace {

// The first check stores today's text, so the second finds it equal; other text counts as a new
// day.
TEST(GameTimeMgrTest, ANewDayOnceADay) {
  engine::Settings::DeleteKey(gameplay::GameTimeMgr::BRQ_time);
  auto& mgr = gameplay::GameTimeMgr::Instance();
  EXPECT_TRUE(mgr.CheckIsNewDay());
  EXPECT_FALSE(mgr.CheckIsNewDay());
  engine::Settings::SetString(gameplay::GameTimeMgr::BRQ_time, "some other day");
  EXPECT_TRUE(mgr.CheckIsNewDay());
  EXPECT_EQ(engine::Settings::GetString(gameplay::GameTimeMgr::BRQ_time), gameplay::GameTimeMgr::TodayText());
}

TEST(RunAdvertsTest, DeathsOfStageRunsAreCountedAndNothingIsShown) {
  runtest::RunHarness run;
  run.AddLevel("wall", {"...#E", "S###."});
  engine::Settings::DeleteKey("BallKilled");
  gameplay::RunAdverts::Install();
  for (int i = 1; i <= 4; ++i) {
    ASSERT_TRUE(run.LoadStage("wall"));
    run.Play();
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ(engine::Settings::GetInt("BallKilled", -1), i);  // never loaded, so never reset
  }
  // The service is static and would go on counting deaths in later tests.
  gameplay::RunServices::adverts.reset();
}

}  // namespace
