#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "gameplay/BallAction.h"

namespace {

using gameplay::BallAction;
using A = gameplay::BallActionType;

struct Case {
  const char* name;
  std::vector<std::string> rows;  // top row first
  std::vector<int> taps;          // beats tapped (pressed a little before, held through)
  int shields = 0;
  std::vector<BallAction> actions;
  bool finished = true;
  float killAtT = 0;  // when not finished: the hop fraction of the death
  int shieldsLeft = 0;
  float lateTap = 0;  // > 0: taps land this many seconds after their beat instead
};

const Case kCases[] = {
    {"StepsOnFlatGroundAndATapOnTheStartIsAStep",
     {"S####E"},
     {0},
     0,
     {{A::Step, 0}, {A::Step, 0}, {A::Step, 1}, {A::Step, 2}, {A::Step, 3}, {A::Step, 4}}},
    {"ForwardJumpOverASpike",
     {"S#^##E"},
     {1},
     0,
     {{A::Step, 0}, {A::JumpForward, 1}, {A::Step, 2}, {A::Step, 3}}},
    // The next beat's move is still reported; the ball ignores it and dies as its hop ends.
    {"LandingOnASpikeKillsAtTheEndOfTheHop",
     {"S#^##E"},
     {},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}},
     false,
     1.0f},
    {"LateTapTurnsTheStepIntoTheJump",
     {"S#^##E"},
     {1},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::JumpForward, 1}, {A::Step, 2}, {A::Step, 3}},
     true,
     0,
     0,
     0.05f},
    {"Climb",
     {"...##E", "S####."},
     {2},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::JumpUp, 2}, {A::Step, 3}, {A::Step, 4}}},
    // The tap is in the window: the jump is the player's own and the shield stays.
    {"LateClimbWithAShieldKeepsTheShield",
     {"...##E", "S####."},
     {2},
     1,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}, {A::JumpUp, 2}, {A::Step, 3}, {A::Step, 4}},
     true,
     0,
     1,
     0.05f},
    {"StepIntoAWallDiesAtTheBlockingCell",
     {"...##E", "S####."},
     {},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}},
     false,
     2.0f / 3.0f},
    {"ClimbOfTwoRowsIsBlocked",
     {"...#", "...#", "S###"},
     {2},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::JumpUp, 2}},
     false,
     2.0f / 3.0f},
    {"ShieldMakesTheMissedClimbOnceTheWindowHasClosed",
     {"...##E", "S####."},
     {},
     1,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}, {A::JumpUp, 2}, {A::Step, 3}, {A::Step, 4}}},
    {"BlockedForwardJumpWithAShieldPassesThrough",
     {"..#....", ".......", "S#####E"},
     {1},
     1,
     {{A::Step, 0}, {A::JumpForward, 1}, {A::Step, 2}, {A::Step, 3}, {A::Step, 4}}},
    {"BlockedForwardJumpWithoutAShield",
     {"..#....", ".......", "S#####E"},
     {1},
     0,
     {{A::Step, 0}, {A::JumpForward, 1}},
     false,
     3.0f / 5.0f},
    {"ShieldKeptOnASpikeIsSpentLeavingIt",
     {"S#^##E"},
     {},
     1,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}, {A::Step, 3}, {A::Step, 4}}},
    // The move that spends the last shield leaving a spike is not judged by its own landing.
    {"LastShieldSpentLeavingASpikeOntoASpike",
     {"S#^^#E"},
     {},
     1,
     {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}, {A::Step, 3}, {A::Step, 4}}},
    {"SpringThrow",
     {"....t##E", "........", "S##s...."},
     {2},
     0,
     {{A::Step, 0},
      {A::Step, 1},
      {A::SpringNext, 2},
      {A::SpringNow, 3},
      {A::Step, 4},
      {A::Step, 5},
      {A::Step, 6}}},
    {"TubeSlideWhileHeld",
     {"S#u.....", "...===#E"},
     {2},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::Slide, 2}, {A::Step, 3}, {A::Step, 4}, {A::Step, 5}, {A::Step, 6}}},
    {"TubeEntranceWithoutHoldingDoomsTheHop",
     {"S#u.....", "...===#E"},
     {},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::FallDown, 2}},
     false,
     0.6f},
    {"FallDown",
     {"S##.....", "...####E"},
     {},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::FallDown, 2}, {A::Step, 3}, {A::Step, 4}, {A::Step, 5}, {A::Step, 6}}},
    // Off the end of the course into the void: the first hop from beyond the last column ends it.
    {"FallOutOfTheCourseEndsPastTheLastColumn",
     {"S##"},
     {},
     0,
     {{A::Step, 0}, {A::Step, 1}, {A::FallDown, 2}, {A::Step, 3}, {A::Step, 4}},
     false,
     1.0f},
    {"ClimbOfTwoRowsWithAShieldSurvives",
     {"...##E", "...#..", "S###.."},
     {2},
     1,
     {{A::Step, 0}, {A::Step, 1}, {A::JumpUp, 2}, {A::Step, 3}, {A::Step, 4}}},
    // The ball stands a row above its spring: a target three rows up is a climb of two.
    {"HighSpringThrowSpendsAShield",
     {"....t##E", "........", "........", "S##s...."},
     {2},
     1,
     {{A::Step, 0},
      {A::Step, 1},
      {A::SpringNext, 2},
      {A::SpringNow, 3},
      {A::Step, 4},
      {A::Step, 5},
      {A::Step, 6}}},
    {"AnEndCellInFrontForcesAStep", {"S##E"}, {2}, 0, {{A::Step, 0}, {A::Step, 1}, {A::Step, 2}}},
    {"RestBeatAfterALaneChangeIgnoresTaps",
     {"...t###E", "........", "........", "........", "........", "........", "........", "........",
      "S#s....."},
     {1, 3},
     0,
     {{A::Step, 0},
      {A::SpringNext, 1},
      {A::SpringNow, 2},
      {A::Step, 4},
      {A::Step, 5},
      {A::Step, 6},
      {A::Step, 7}}},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class JumpRulesTest : public ::testing::TestWithParam<Case> {};

TEST_P(JumpRulesTest, PlaysTheCourse) {
  const Case& c = GetParam();
  runtest::RunHarness run;
  run.AddLevel("fixture", c.rows);
  ASSERT_TRUE(run.LoadStage("fixture"));
  run.game().PlayStats()->shields = c.shields;
  for (int beat : c.taps) {
    if (c.lateTap > 0)
      run.TapAt(beat, -c.lateTap, c.lateTap + 0.03f);
    else
      run.TapAt(beat);
  }
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(run.game().state == gameplay::GameState::FinishedSuccess, c.finished);
  std::string got;
  for (const auto& a : run.actions)
    got += std::string(gameplay::BallActionTypeName(a.action)) + "@" + std::to_string(a.beatIndex) + " ";
  ASSERT_EQ(run.actions.size(), c.actions.size()) << got;
  for (size_t i = 0; i < c.actions.size(); ++i) {
    EXPECT_EQ(run.actions[i].action, c.actions[i].action)
        << "move " << i << ": " << gameplay::BallActionTypeName(run.actions[i].action);
    EXPECT_EQ(run.actions[i].beatIndex, c.actions[i].beatIndex) << "move " << i;
  }
  if (!c.finished) {
    EXPECT_NEAR(run.ball().killAtT, c.killAtT, 1e-6);
  }
  EXPECT_EQ(run.game().PlayStats()->shields, c.shieldsLeft);
}

INSTANTIATE_TEST_SUITE_P(Situations, JumpRulesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JumpPathTest, CellsAndBlockingOfEachMove) {
  auto level = runtest::Course({"..#.", "....", "S###"});
  level->Prepare();
  const auto path = gameplay::JumpPath::Build({1, 0}, A::JumpForward, *level);
  ASSERT_EQ(path.count, 6);
  EXPECT_EQ(path.cells[3], core::Position(2, 2));
  EXPECT_EQ(path.landing(), core::Position(3, 0));
  EXPECT_TRUE(path.blocked());
  EXPECT_EQ(path.blockingIndex, 3);
  const auto step = gameplay::JumpPath::Build({1, 0}, A::Step, *level);
  EXPECT_FALSE(step.blocked());
  EXPECT_FLOAT_EQ(step.killAtT(), 1.0f);
  EXPECT_EQ(gameplay::BallActionHelper::GetTargetOffsetForAction(A::JumpForward), core::Position(2, 0));
  EXPECT_TRUE(gameplay::BallActionHelper::GetOffsetForAction(A::FallDown).empty());
}

TEST(JumpRulesTimingTest, WindowIsStrictAndNarrowerInEarlyTutorials) {
  runtest::RunHarness run;
  run.AddLevel("fixture", {"S" + std::string(20, '#') + "E"});
  ASSERT_TRUE(run.LoadStage("fixture"));
  auto& balls = run.balls();
  const float length = run.clock().Timeline().GetBeatLength();
  EXPECT_NEAR(balls.Epsilon(), length * 0.33f, 1e-6);  // about 0.112 s at 177 beats a minute
  run.Play();
  run.Step(30);  // the ball is off the start cell, where a tap is only a step
  ASSERT_EQ(run.game().state, gameplay::GameState::Playing);
  // The controller's own beat and frame calls, with a window and beat times that are exact in
  // binary, so "exactly epsilon away" is exact too.
  balls.epsilon = 0.125f;
  const float beat = 4.0f;
  auto lastMove = [&] { return run.actions.empty() ? A::Reveal : run.actions.back().action; };
  struct Case {
    const char* name;
    float tapOffset;  // tap time minus beat time
    bool jumps;
  } cases[] = {
      {"epsilon early", -0.125f, false},
      {"just inside early", -0.0625f, true},
      {"epsilon late", 0.125f, false},
      {"just inside late", 0.0625f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t index = balls.currentBeatIndex + 1;
    run.actions.clear();
    balls.EnteringBeat(index, beat);
    if (c.tapOffset < 0) {
      // An early tap is judged by the beat itself.
      balls.jumpTime = beat + c.tapOffset;
      balls.Beat(index, beat);
      EXPECT_EQ(lastMove(), c.jumps ? A::JumpForward : A::Step);
    } else {
      // A late tap turns the started step into the jump on the next frame's check.
      balls.jumpTime = gameplay::BallController::kLowest;
      balls.Beat(index, beat);
      ASSERT_EQ(lastMove(), A::Step);
      balls.jumpTime = beat + c.tapOffset;
      balls.Tick();
      EXPECT_EQ(lastMove(), c.jumps ? A::JumpForward : A::Step);
    }
  }

  runtest::RunHarness tutorial;
  tutorial.AddLevel("tutorial1", {"S####E"});
  core::HandOffTable t;
  t[gameplay::GameController::TutorialDataKey] = gameplay::TutorialData(1);
  ASSERT_TRUE(tutorial.Load(t));
  EXPECT_NEAR(tutorial.balls().Epsilon(), 0.6f * 0.33f * 0.75f, 1e-6);  // section 1 of 4: 100 a minute
}

}  // namespace

namespace {

// Invincible: no hop dooms the ball, but the spike mark is still set; the tube test still kills.
TEST(JumpRulesDebugTest, InvincibleBallSurvivesAllButTheTubeTest) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool finished;
    bool bySpikes;
  };
  const Case cases[] = {
      {"spike landing", {"S#^##E"}, true, true},
      {"step into a wall", {"...##E", "S####."}, true, false},
      {"tube without holding", {"S#u.....", "...===#E"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    runtest::RunHarness run;
    run.AddLevel("fixture", c.rows);
    ASSERT_TRUE(run.LoadStage("fixture"));
    run.balls().SetDebugInvincible(true);
    run.Play();
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ(run.game().state == gameplay::GameState::FinishedSuccess, c.finished);
    EXPECT_EQ(run.game().PlayStats()->deathCausedBySpikes, c.bySpikes);
  }
}

}  // namespace

namespace {

// Once the ball has died no late check may spend a shield on a jump that cannot happen. A death
// early in a step and the close of the window can fall in one frame, in either order.
TEST(JumpRulesDebugTest, NoShieldIsSpentAfterTheRunHasEnded) {
  runtest::RunHarness run;
  run.AddLevel("fixture", {"...##E", "S####."});
  ASSERT_TRUE(run.LoadStage("fixture"));
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  ASSERT_EQ(run.game().state, gameplay::GameState::FinishedFailed);
  ASSERT_TRUE(run.ball().willBeKilled);
  run.game().PlayStats()->shields = 1;
  run.balls().afterBeat = true;
  run.balls().beatTime = run.clock().currentTime - 2 * run.balls().Epsilon();  // window closed
  run.Step(3);
  EXPECT_EQ(run.game().PlayStats()->shields, 1);
}

}  // namespace
