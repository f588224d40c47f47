#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "core/registries/Database.h"
#include "gameplay/LevelController.h"

namespace {

using gameplay::Tile;

// How far a tile stands above (or below) its place on the grid.
float Rise(const Tile* tile) {
  return tile->transform().localPosition().y - tile->originalLocalPosition.y;
}

TEST(LevelControllerTest, SpecialTilesActOnceWhenTheBallComesNearInItsLane) {
  // A grow tile at column 4 in the ball's lane, one at column 4 in the next lane (row 9), and a
  // glass tile at column 6.
  std::vector<std::string> rows(10, std::string(10, '.'));
  rows[9] = "S###g#x##E";
  rows[0][4] = 'g';
  runtest::RunHarness run;
  run.AddLevel("special", rows);
  ASSERT_TRUE(run.LoadStage("special"));
  auto* level = run.game().levelController->level();
  Tile* near = level->GetTile(4, 0);
  Tile* far = level->GetTile(4, 9);
  Tile* glass = level->GetTile(6, 0);
  ASSERT_TRUE(near && far && glass);
  int cracks = 0;
  engine::Subscription s = run.game().levelController->onGlassTileCrackEvent.Subscribe([&] { ++cracks; });
  run.TapAt(3);  // the grown tile makes column 4 two rows high: climb it
  run.Play();
  // Beat 2: the ball stands on column 2, the grow tile enters the window of columns 2 to 4.
  while (run.clock().currentTime < 2 * run.clock().Timeline().GetBeatLength()) run.Step();
  run.Step(8);  // the rise takes 0.12 s
  EXPECT_FLOAT_EQ(Rise(near), 90.0f);
  EXPECT_FLOAT_EQ(near->cylinderSize().y, 45.0f + 90.0f);  // its column grows with it
  EXPECT_FALSE(glass->cracked());
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_FLOAT_EQ(Rise(near), 90.0f);  // once
  EXPECT_FLOAT_EQ(Rise(far), 0.0f);
  EXPECT_TRUE(glass->cracked());
  EXPECT_EQ(cracks, 1);
}

TEST(LevelControllerTest, LandingsColourTheTileAndTheCourseFallsApartAtTheEnd) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S############^##E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  auto& controller = *run.game().levelController;
  std::vector<core::Position> landed;
  engine::Subscription s =
      controller.onJumpedOnTile.Subscribe([&](Tile* t) { landed.push_back(t->position()); });
  run.Play();
  ASSERT_TRUE(run.RunToEnd());  // dies on the spike at column 13
  ASSERT_GE(landed.size(), 3u);
  for (int32_t beat = 0; beat < 3; ++beat) EXPECT_EQ(landed[beat], core::Position(beat, 0));  // one per beat
  auto* level = controller.level();
  EXPECT_EQ(level->GetTile(5, 0)->color(), core::Database::Instance()->GetColor(core::ColorType::TileEasy));
  EXPECT_TRUE(level->GetTile(5, 0)->glowVisible());
  // The shown tiles from six columns behind to ten ahead of the ball fall (within 0.2 s + 0.5 s);
  // the rest stays. (Six behind is already out of the camera's view on a 16:9 screen.)
  const int32_t c = run.ball().currentPosition.index;
  ASSERT_TRUE(level->GetTile(c - 5, 0)->shown());
  run.engine().StepFrames(45);
  EXPECT_LT(Rise(level->GetTile(c - 5, 0)), -300.0f);
  EXPECT_LT(Rise(level->GetTile(c + 3, 0)), -300.0f);
  EXPECT_FLOAT_EQ(Rise(level->GetTile(c - 6, 0)), 0.0f);
  EXPECT_FLOAT_EQ(Rise(level->GetTile(c - 7, 0)), 0.0f);
  EXPECT_TRUE(level->gameObject()->activeSelf());
  run.engine().StepFrames(15);  // 0.9 s after the end the level is switched off
  EXPECT_FALSE(level->gameObject()->activeSelf());
}

TEST(LevelControllerTest, TheRestBeatAfterALaneChangeGivesNoLanding) {
  std::vector<std::string> rows(9, std::string(8, '.'));
  rows[0] = "...t###E";
  rows[8] = "S#s.....";
  runtest::RunHarness run;
  run.AddLevel("lane", rows);
  ASSERT_TRUE(run.LoadStage("lane"));
  std::vector<int32_t> landingBeats;
  engine::Subscription s = run.game().levelController->onJumpedOnTile.Subscribe([&](Tile*) {
    landingBeats.push_back(run.clock().Timeline().GetClosestBeatIndex(run.clock().currentTime));
  });
  run.TapAt(1);
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(run.game().state, gameplay::GameState::FinishedSuccess);
  EXPECT_EQ(std::count(landingBeats.begin(), landingBeats.end(), 3), 0);  // the rest beat
  EXPECT_EQ(std::count(landingBeats.begin(), landingBeats.end(), 4), 1);
}

}  // namespace
