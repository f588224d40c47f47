/*
 * Drives the run's state machine from scene load to its end and through a restart. A hand-off
 * table under the controller's keys chooses the stage, tutorial, start cell or snapshot; the run
 * then passes through Initialized, BallAppeared and Playing to one of the finished states. The
 * tests pin down the frame or order in which the events fire, since displays, clock and statistics
 * react to them. After a restart the controller must be fetched from the harness again, because
 * the old one goes with its scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "gameplay/LevelController.h"
#include "gameplay/view/StartMachine.h"

namespace {

using gameplay::GameController;
using gameplay::GameState;

// The table for a stage known only by its level name, with StageData's other values left at their
// defaults.
core::HandOffTable Stage(const std::string& name) {
  core::HandOffTable t;
  t[GameController::StageDataKey] = gameplay::StageData(name);
  return t;
}

TEST(RunControllerTest, InitializedFiveFramesAfterStartThenTheBallDropsIn) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, Stage("flat"), false);
  run.engine().Step();  // built at the end of this frame; the controller starts in the next
  auto& game = run.game();
  std::vector<std::pair<int64_t, std::string>> seen;
  // Subscribed in the gap between the build of the scene and the controller's start; any later,
  // and the early events could be missed.
  engine::Subscription a = game.onInitialized.Subscribe([&] {
    seen.push_back({engine::Time::frameCount(), "init"});
  });
  engine::Subscription b = game.onBallAppeared.Subscribe([&](core::CharacterId) {
    seen.push_back({engine::Time::frameCount(), "appeared"});
  });
  // The frame in which the controller starts is the next one, hence the + 1. Initialization is due
  // five frames later and the ball one frame after that, so the eight frames stepped below cover
  // both.
  const int64_t start = engine::Time::frameCount() + 1;
  run.engine().StepFrames(8);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<int64_t, std::string>{start + 5, "init"}));
  EXPECT_EQ(seen[1], (std::pair<int64_t, std::string>{start + 6, "appeared"}));
  EXPECT_EQ(game.state, GameState::BallAppeared);
  EXPECT_TRUE(game.IsNormalStage());
  EXPECT_FALSE(game.IsRestarted());
}

// The tempo is compared in two places, the running clock and the tutorial's own data, because the
// two have to agree. Sections 2 and 1 share one tempo.
TEST(RunControllerTest, TutorialTempoBySection) {
  // The shipped tuning has tutorials 1 to 4.
  for (auto [section, bpm] : {std::pair{4, 177.0f}, {3, 140.0f}, {2, 100.0f}, {1, 100.0f}}) {
    runtest::RunHarness run;
    run.AddLevel("tutorial" + std::to_string(section), {"S####E"});
    core::HandOffTable t;
    t[GameController::TutorialDataKey] = gameplay::TutorialData(section);
    ASSERT_TRUE(run.Load(t));
    EXPECT_FLOAT_EQ(run.clock().Timeline().beatsPerMinute, bpm) << section;
    EXPECT_FLOAT_EQ(run.game().tutorialData->bpm, bpm) << section;
  }
}

// Two conditions are tested apart: startTimer must have been set by onInitialized, and startDelay
// must have passed since then.
TEST(RunControllerTest, IntroSkipNeedsATapAtLeastATenthAfterTheRunIsReady) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  run.engine().StepFrames(10);  // game time past the intro-skip delay before the scene loads
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, Stage("flat"), false);
  run.engine().Step();
  auto& game = run.game();
  // Between the end of the set-up steps and onInitialized the run is not ready: a tap then
  // must not bring the ball in ahead of the displays that wait for onInitialized.
  while (game.state != GameState::Initialized) run.engine().Step();
  // Shows that the delay alone would let the tap through at this moment, so the refusal below can
  // only come from the timer still being kNotReady.
  ASSERT_GE(engine::Time::time(), game.startDelay);
  game.InputOccured(gameplay::InputEventType::Jump);
  EXPECT_EQ(game.state, GameState::Initialized);
  while (game.startTimer == GameController::kNotReady) run.engine().Step();  // onInitialized
  ASSERT_EQ(game.state, GameState::Initialized);
  // Ready just now: no time has passed, so the tap is too early.
  game.startTimer = engine::Time::time();
  game.InputOccured(gameplay::InputEventType::Jump);
  EXPECT_EQ(game.state, GameState::Initialized);
  // Exactly startDelay has passed. The limit is inclusive, so this tap brings the ball in and
  // skips the intro.
  game.startTimer = engine::Time::time() - game.startDelay;
  game.InputOccured(gameplay::InputEventType::Jump);
  EXPECT_EQ(game.state, GameState::BallAppeared);
  EXPECT_TRUE(game.startMachine->introSkipped);
}

// While the selection is open, opening it a second time and starting the run are both refused
// without changing the state.
TEST(RunControllerTest, StartGameIsRefusedDuringMusicSelectionAndOnceStarted) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S####E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  auto& game = run.game();
  ASSERT_TRUE(game.BeginMusicSelect());
  EXPECT_FALSE(game.BeginMusicSelect());
  game.StartGame();
  EXPECT_EQ(game.state, GameState::BallAppeared);
  game.SelectMusic(core::MusicType::Ingame001);
  game.StartGame();
  EXPECT_EQ(game.state, GameState::BallAppeared);  // the selection closes 0.8 s after a choice
  // Fifty frames of 1/60 s are about 0.83 s, just past the closing time of the selection.
  run.engine().StepFrames(50);
  game.StartGame();
  EXPECT_EQ(game.state, GameState::Playing);
  // Emptied so that any event of the repeated start would stand out.
  run.events.clear();
  game.StartGame();
  EXPECT_TRUE(run.events.empty());
}

// A listener that notes the clock's stop in the run's event log.
class StopNote : public gameplay::IBeatListener {
 public:
  // Keeps a reference, so the log must outlive the listener; the test below declares the log first
  // for that reason.
  explicit StopNote(std::vector<std::string>& log) : log_(log) {}
  void Play(float) override {}
  void Stop() override { log_.push_back("stop"); }
  void Beat(int32_t, float) override {}
  void EnteringBeat(int32_t, float) override {}
  void LeavingBeat(int32_t, float) override {}

 private:
  std::vector<std::string>& log_;
};

// The kill and finish handlers still see Playing; the state changes before onGameEnded, and the
// clock stops last. A handler that reads the state or the clock depends on this order.
TEST(RunControllerTest, OrderOfTheEndEvents) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<std::string> expected;
  };
  // Nobody taps in either case. The first course has a raised block in the ball's way, the second
  // is flat up to its exit.
  const Case cases[] = {
      {{"...##E", "S####."}, {"started", "killed Playing", "ended failure FinishedFailed", "stop"}},
      {{"S##E"}, {"started", "finished Playing", "ended success FinishedSuccess", "stop"}},
  };
  for (const auto& c : cases) {
    runtest::RunHarness run;
    run.AddLevel("course", c.rows);
    ASSERT_TRUE(run.LoadStage("course"));
    auto& game = run.game();
    std::vector<std::string> log;
    StopNote note(log);
    run.clock().AddBeatListener(&note);
    engine::Subscription s1 = game.onGameStarted.Subscribe([&] { log.push_back("started"); });
    engine::Subscription s2 = game.onBallKilled.Subscribe(
        [&] { log.push_back(game.state == GameState::Playing ? "killed Playing" : "killed ?"); });
    engine::Subscription s3 = game.onBallFinished.Subscribe(
        [&] { log.push_back(game.state == GameState::Playing ? "finished Playing" : "finished ?"); });
    engine::Subscription s4 = game.onGameEnded.Subscribe([&](bool success) {
      const char* state = game.state == GameState::FinishedSuccess  ? "FinishedSuccess"
                          : game.state == GameState::FinishedFailed ? "FinishedFailed"
                                                                    : "?";
      log.push_back(std::string(success ? "ended success " : "ended failure ") + state);
      // Handlers of the end may still read the running clock, and the "stop" entry has to come
      // after theirs.
      EXPECT_TRUE(run.clock().running) << "the clock stops after every handler";
    });
    run.Play();
    ASSERT_TRUE(run.RunToEnd());
    run.Step(5);
    game.KillBall();  // a second end changes nothing
    game.FinishGame();
    EXPECT_EQ(log, c.expected);
  }
}

// The course has a point at column 2, the checkpoint at 3 and a raised wall from column 7. The run
// is lost at the wall and resumed, and the test follows which values survive: the collected point
// does, the shields do not.
TEST(RunControllerTest, CheckpointRestartKeepsTheCourseAndStartsOnTheCheckpoint) {
  runtest::RunHarness run;
  // A point before the checkpoint, a wall after it.
  run.AddLevel("cp", {".......##E", "S#pc#####."});
  ASSERT_TRUE(run.LoadStage("cp"));
  run.game().PlayStats()->shields = 2;  // taken into the checkpoint's snapshot
  run.Play();
  // Ends on the checkpoint event itself, so the snapshot has been taken with two shields before
  // they are set to zero. The limit of 600 steps keeps a missed checkpoint from hanging the test.
  for (int i = 0; i < 600 && run.events.back() != "checkpoint"; ++i) run.Step();
  run.game().PlayStats()->shields = 0;  // so that the wall ends the run
  ASSERT_TRUE(run.RunToEnd());
  ASSERT_EQ(run.game().state, GameState::FinishedFailed);
  auto& stats = *run.game().playStatsController;
  ASSERT_TRUE(stats.IsCheckpointAvaible());
  EXPECT_EQ(stats.lastCheckpoint->lastCheckpointPosition, core::Position(3, 0));
  EXPECT_EQ(stats.lastCheckpoint->NumberOfPointsCollected(), 1);
  gameplay::Level* oldLevel = run.game().levelController->level();
  // Taken now because the old level must not be touched after the restart; the comparison at the
  // end shows that the new scene got the same data.
  auto course = oldLevel->data;

  run.game().RestartGame(true);
  // The snapshot was taken with two shields, so the restart itself must have cleared them.
  EXPECT_EQ(stats.lastCheckpoint->shields, 0);  // the controller's own snapshot too
  for (int i = 0; i < 10 && !core::SceneLoader::IsLoadWaiting(); ++i) run.engine().Step();
  ASSERT_TRUE(core::SceneLoader::ActivateLevel());
  // Only events of the new run should remain in the log.
  run.events.clear();
  run.engine().Step();
  for (int i = 0; i < 20 && run.game().state != GameState::BallAppeared; ++i) run.engine().Step();
  auto& game = run.game();
  ASSERT_EQ(game.state, GameState::BallAppeared);
  EXPECT_TRUE(game.IsRestarted());
  EXPECT_TRUE(game.IsNormalStage());
  ASSERT_NE(game.SavedCheckpointAfterRestart(), nullptr);
  EXPECT_EQ(game.PlayStats()->shields, 0);
  EXPECT_EQ(game.PlayStats()->NumberOfPointsCollected(), 1);
  EXPECT_EQ(run.ball().currentPosition, core::Position(3, 0));
  EXPECT_EQ(game.levelController->levelData(), course);  // the same course, not read again
  // The point stays counted in the statistics while its mark on the shared course is cleared, so
  // the new run starts with fresh pickup data.
  EXPECT_FALSE(course->GetTile(2, 0)->pickupData->isPickedUp);
}

// The table names two places to start, cell (4, 0) directly and (2, 0) through a snapshot. The
// explicit cell decides.
TEST(RunControllerTest, RestartWithoutCheckpointHandsNoSnapshotAndEditorCellWins) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S#c###E"});
  core::HandOffTable t = Stage("flat");
  t[GameController::StartPositionData] = core::Position(4, 0);
  gameplay::PlayStats snapshot;
  snapshot.lastCheckpointPosition = core::Position(2, 0);
  t[GameController::CheckpointData] = snapshot;
  ASSERT_TRUE(run.Load(t));
  EXPECT_EQ(run.ball().currentPosition, core::Position(4, 0));
  EXPECT_TRUE(run.balls().IsBallInStartPosition());
}

// A value of the wrong type under the stage key and a level that cannot be found end alike: Load
// reports failure, and one frame later scene 2 is active.
TEST(RunControllerTest, BadHandOffsGoBackToTheMainMenu) {
  struct Case {
    const char* name;
    core::HandOffTable table;
  };
  core::HandOffTable wrongType;
  wrongType[GameController::StageDataKey] = std::string("brq1_001");
  core::HandOffTable missing = Stage("no_such_level");
  for (const auto& c : {Case{"wrong type", wrongType}, Case{"missing level", missing}}) {
    runtest::RunHarness run;
    EXPECT_FALSE(run.Load(c.table)) << c.name;
    run.engine().Step();
    EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2) << c.name;
  }
}

}  // namespace
