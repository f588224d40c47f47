// The in-game display: shields reaching the run, the pack preview and its payment at play start,
// the tap circle's judgement, the percentage and the lane arrows.
#include "screens/GameScreenServices.h"
#include "screens/GameScreensFixture.h"
#include "support/InputSteps.h"

namespace {

using screenstest::GameScreensTest;

// No spikes and no gaps: a run on this course reaches the end without a single tap.
const std::vector<std::string> kFlat = {"S#############################E", "###############################"};

// Shields are read from the run's stats and coins from the display's text, so a test can set the
// previewed amount against the balance in the save.
class IngameGuiTest : public GameScreensTest {
 protected:
  void SetUp() override { AddLevel("t1", kFlat); }
  int32_t Shields() { return game().PlayStats()->shields; }
  std::string CoinText() { return Ingame()->coinsText->text(); }
};

// With 100 coins, a pack at 50 makes the text read 50 while the save keeps 100. Swapping it for
// one at 90 makes the text 100 - 90 = 10, and pressing play brings the save down to the same 10.
TEST_F(IngameGuiTest, APreviewedPackTakesNoCoinsAndIsPaidOnlyWhenPlayStarts) {
  // Adding 100 minus the current total brings the balance to exactly 100, whatever the save
  // started with.
  ASSERT_TRUE(LoadStage(
      "t1", [](core::SaveManager& s) { s.AddCoinsOutsideOfStage(100 - s.GetTotalCollectedCoins()); }));
  auto* gui = Ingame();
  EXPECT_TRUE(gui->shieldPanel->activeSelf());
  gui->OnShieldPackSelected(2, 50, true);
  EXPECT_EQ(Shields(), 2);
  EXPECT_EQ(game().PlayStats()->shieldsBought, 2);
  EXPECT_EQ(CoinText(), "50");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 100);
  // Another pack replaces it: the old one is switched off first.
  gui->OnShieldPackSelected(2, 50, false);
  gui->OnShieldPackSelected(3, 90, true);
  EXPECT_EQ(CoinText(), "10");
  Press(gui, "ButtonPlayGame");
  EXPECT_EQ(game().state, gameplay::GameState::Playing);
  EXPECT_EQ(Shields(), 3);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 10);
  // The play button pressed again in the run (it stays where it faded out): nothing is paid twice.
  Press(gui, "ButtonPlayGame");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 10);
}

// Switching the pack off has to undo both halves of the preview, the text (80 back to 100) and the
// shield, so that play start finds nothing to charge.
TEST_F(IngameGuiTest, APackSwitchedOffBeforePlayTakesNothing) {
  ASSERT_TRUE(LoadStage(
      "t1", [](core::SaveManager& s) { s.AddCoinsOutsideOfStage(100 - s.GetTotalCollectedCoins()); }));
  Ingame()->OnShieldPackSelected(1, 20, true);
  Ingame()->OnShieldPackSelected(1, 20, false);
  EXPECT_EQ(CoinText(), "100");
  EXPECT_EQ(Shields(), 0);
  Press(Ingame(), "ButtonPlayGame");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 100);
  EXPECT_FALSE(Ingame()->ShieldCounterShowing());
}

TEST_F(IngameGuiTest, ShieldsOfTheSaveReachTheRunByItsKind) {
  // The first four values describe the save and the kind of run; the rest are what must hold once
  // the scene is loaded, with `offer` telling whether the shield panel is shown.
  struct Case {
    const char* what;
    int32_t permanent, stored, storedDaily;
    bool daily;
    int32_t shields, storedAfter, storedDailyAfter;
    bool offer;
  };
  // A permanent shield adds to the stored ones without using them up: 1 + 2 = 3, and 2 stay
  // stored. Without it the 2 stored shields are moved into the run, leaving 0. A daily run draws
  // on its own store alone, so it gets 1 and the other 2 remain. Packs are offered just in the row
  // where the run starts with no shield.
  const Case cases[] = {
      {"permanent shield", 1, 2, 0, false, 3, 2, 0, false},
      {"next-run shields", 0, 2, 0, false, 2, 0, 0, false},
      {"nothing stored", 0, 0, 0, false, 0, 0, 0, true},
      {"daily run", 0, 2, 1, true, 1, 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All three values are set on each load, so no case inherits what the one before left in the
    // save.
    auto prepare = [c](core::SaveManager& s) {
      s.ExpandSave_Set_PermanentShield(c.permanent);
      s.SetPlayerNextLevelShieldCount(c.stored);
      s.SetPlayerNextLevelDailyShieldCount(c.storedDaily);
    };
    // The kind of run is decided by the key in the hand-off table: daily data here, a stage name
    // through LoadStage otherwise.
    if (c.daily) {
      gameplay::DailyChallengeData daily;
      daily.difficulty = core::DailyChallengeDifficulty::Easy;
      daily.numberOfTiles = 60;
      daily.easyWeight = 1;
      core::HandOffTable t;
      t[gameplay::GameController::DailyChallengeDataKey] = daily;
      ASSERT_TRUE(Load(t, prepare));
    } else {
      ASSERT_TRUE(LoadStage("t1", prepare));
    }
    EXPECT_EQ(Shields(), c.shields);
    EXPECT_EQ(save().GetPlayerNextLevelShieldCount(), c.storedAfter);
    EXPECT_EQ(save().GetPlayerNextLevelDailyShieldCount(), c.storedDailyAfter);
    EXPECT_EQ(Ingame()->shieldPanel->activeSelf(), c.offer);
    EXPECT_EQ(Ingame()->ShieldCounterShowing(), c.shields > 0);
    // Carried shields cost nothing at play start (the coin-reduced event still comes).
    const int32_t coins = save().GetTotalCollectedCoins();
    Press(Ingame(), "ButtonPlayGame");
    Step(2);
    EXPECT_EQ(save().GetTotalCollectedCoins(), coins);
    EXPECT_EQ(Shields(), c.shields);
  }
}

// The gap between jump and beat must be smaller than epsilon to count as on the beat; a gap equal
// to it is already a miss.
TEST_F(IngameGuiTest, ATapExactlyEpsilonFromTheBeatIsOffTheBeat) {
  ASSERT_TRUE(LoadStage("t1"));
  Press(Ingame(), "ButtonPlayGame");
  Step(3);
  auto& balls = *game().ballController;
  auto* circle = Ingame()->tapCircle.get();
  for (const auto& [gap, onBeat] :
       std::vector<std::pair<float, bool>>{{0.0f, true}, {0.0625f, true}, {0.125f, false}}) {
    // These are exact binary fractions (1 - 0.125 = 0.875), so rounding cannot blur the comparison
    // at the limit.
    balls.epsilon = 0.125f;
    balls.beatTime = 1.0f;
    balls.jumpTime = 1.0f - gap;
    Ingame()->InputOccured(core::InputEventType::Jump);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    EXPECT_EQ(circle->bigger, !onBeat) << gap;
    EXPECT_EQ(circle->sprite->color.g > 0.5f, onBeat) << gap;
    EXPECT_FLOAT_EQ(circle->sprite->color.a, onBeat ? 0.5f : 1.0f);
  }
  EXPECT_FLOAT_EQ(screens::TapCircle::AlphaAt(true, 0.15, 0.3f), 0.5f);
  EXPECT_NEAR(screens::TapCircle::AlphaAt(false, 0.3, 0.3f), 0.0f, 1e-6);
}

// 12.5 becomes 12 and 13.5 becomes 14, both the even neighbour; rounding halves up would give 13
// for the first.
TEST_F(IngameGuiTest, PercentagesRoundHalvesToEvenAndAWonRunShowsAHundred) {
  EXPECT_EQ(screens::DailyProgressPercent::PercentText(0.125f * 100.0f), "12%");
  EXPECT_EQ(screens::DailyProgressPercent::PercentText(0.135f * 100.0f), "14%");
  ASSERT_TRUE(LoadStage("t1"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(StepUntil([&] { return Ended(); }));
  EXPECT_EQ(Ingame()->dailyProgress->text(), "100%");
}

TEST_F(IngameGuiTest, EachLaneTypesArrowShowsOncePerRun) {
  ASSERT_TRUE(LoadStage("t1"));
  auto* gui = Ingame();
  // Emptied so that a lane type noted during loading cannot swallow one of the arrows counted
  // below.
  gui->previouslaneDifficulties.clear();
  int shown = 0;
  auto& arrow = *gui->difficutlyArrow;
  for (auto lane : {core::LaneType::Hard, core::LaneType::Easy, core::LaneType::Hard}) {
    // A changed start time is the sign that the arrow was shown; the second Hard must leave it as
    // it was, giving 2 for three raises.
    const double before = arrow.showStartTime;
    game().ballController->onLaneChange.Raise(lane);
    // Lets the clock move on between raises, so that a repeated show would get a different start
    // time.
    Step(30);
    if (arrow.showStartTime != before) ++shown;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(gui->previouslaneDifficulties.size(), 2u);
}

// Leaving in mid-run goes through the failed ending, not straight to the menu scene.
TEST_F(IngameGuiTest, TheMenuButtonDuringPlayEndsTheRunAsAFailure) {
  ASSERT_TRUE(LoadStage("t1"));
  Press(Ingame(), "ButtonPlayGame");
  Step(5);
  Press(Ingame(), "ButtonReturnToMainMenu");
  Step(2);
  EXPECT_EQ(game().state, gameplay::GameState::FinishedFailed);
}

TEST_F(IngameGuiTest, PlayWaitsWhileTheNotEnoughCoinsPopupIsUp) {
  ASSERT_TRUE(LoadStage("t1"));
  bool open = true;
  // The hook is static and refers to the local `open`, so it has to be cleared before the test
  // returns. Keep fatal assertions out of the stretch in between, as they would return early.
  screens::GameScreenServices::notEnoughCoinsOpen = [&] { return open; };
  Press(Ingame(), "ButtonPlayGame");
  // Both ways of leaving the waiting state are tried, and the menu button still being active shows
  // that the panel was not hidden either.
  Press(Ingame(), "ButtonHidePanelBeforePlay");
  Step(2);
  EXPECT_EQ(game().state, gameplay::GameState::BallAppeared);
  EXPECT_TRUE(Ingame()->menuButton->gameObject()->activeSelf());
  open = false;
  Press(Ingame(), "ButtonPlayGame");
  EXPECT_EQ(game().state, gameplay::GameState::Playing);
  screens::GameScreenServices::notEnoughCoinsOpen = nullptr;
}

// Space is the tap: before play it starts the run wherever a tap anywhere would, while a pointer's
// press is left to what it lands on (a shield pack's toggle starts nothing).
TEST_F(IngameGuiTest, SpaceBeforePlayStartsTheRunAsATapAnywhereDoes) {
  for (const bool space : {true, false}) {
    SCOPED_TRACE(space ? "space" : "a tap on a shield pack");
    ASSERT_TRUE(LoadStage("t1"));
    // The big play button comes up some time after Load returns, so both variants wait for it and
    // start from the same state.
    ASSERT_TRUE(StepUntil([&] { return Ingame()->bigPlayBtn->activeInHierarchy(); }, 120));
    ASSERT_EQ(game().state, gameplay::GameState::BallAppeared);
    if (space) {
      // The key is held across one frame so that the scene gets to see the press.
      engine::Input::InjectPress(engine::Button::Jump);
      Step(1);
      engine::Input::InjectRelease(engine::Button::Jump);
    } else {
      ASSERT_FALSE(Ingame()->shields.empty());
      testsupport::Tap(engine_, Ingame()->shields.front()->gameObject());
    }
    Step(2);
    EXPECT_EQ(game().state, space ? gameplay::GameState::Playing : gameplay::GameState::BallAppeared);
  }
}

TEST_F(IngameGuiTest, TheBackKeyEndsARunningRunAndLeavesFromTheResults) {
  ASSERT_TRUE(LoadStage("t1"));
  Press(Ingame(), "ButtonPlayGame");
  Step(20);
  // One full key stroke, with a frame for the press and one for the release, so that the second
  // call counts as a new press.
  auto back = [&] {
    engine::Input::InjectPress(engine::Button::Back);
    Step(1);
    engine::Input::InjectRelease(engine::Button::Back);
    Step(1);
  };
  back();
  ASSERT_TRUE(RunToResults());
  EXPECT_EQ(game().state, gameplay::GameState::FinishedFailed);
  Step(60);  // past the back key's debounce
  back();
  // Build index 2 is the empty main menu scene registered by the base fixture.
  EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveScene().buildIndex() == 2; }, 300));
}

}  // namespace

namespace {

// The perfect player's way: play is pressed as soon as the ball is there.
class IngameGuiAtOnceTest : public screenstest::GameScreensTest {
 protected:
  void SetUp() override {
    AddLevel("t1", kFlat);
    // Registers index 4 again after the base constructor has done so, this time with a scene that
    // starts the run by itself.
    engine::SceneManager::Register(4, "Ingame", [](engine::Scene& s) {
      gameplay::GameScene::Build(s, {.startAtOnce = true});
      screens::GameScreens::Build(s);
    });
  }
};

// Load is bypassed because it waits to see BallAppeared with the timer ready, a state that a run
// starting by itself may leave too soon.
TEST_F(IngameGuiAtOnceTest, ARunStartedWithinItsFirstSecondNeverShowsTapToPlay) {
  core::HandOffTable t;
  t[gameplay::GameController::StageDataKey] = gameplay::StageData("t1", 0, 0);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, t, false);
  ASSERT_TRUE(StepUntil(
      [] {
        auto* g = gameplay::GameController::Instance();
        return g && g->state == gameplay::GameState::Playing;
      },
      300));
  // Checked on each of 120 frames, since a button that flashed up briefly would escape a single
  // check at the end.
  for (int i = 0; i < 120; ++i) {
    Step();
    ASSERT_FALSE(Ingame()->bigPlayBtn->activeInHierarchy()) << "frame " << i;
  }
}

}  // namespace
