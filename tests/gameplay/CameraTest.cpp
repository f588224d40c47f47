#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/LevelController.h"
#include "gameplay/view/CameraController.h"
#include "gameplay/view/Level.h"

namespace {

using gameplay::CameraController;

engine::Vector2 CameraAt(runtest::RunHarness& run) {
  return run.game().cameraController->transform().position();
}

TEST(CameraTest, TheFirstPlacementSnapsAndALaneChangeIsHalfwayAfterOneFrame) {
  runtest::RunHarness run;
  std::vector<std::string> rows(10, std::string(12, '.'));
  rows[9] = "S##########E";
  run.AddLevel("lanes", rows);
  ASSERT_TRUE(run.LoadStage("lanes"));
  auto& camera = *run.game().cameraController;
  const engine::Vector2 start = CameraAt(run);
  EXPECT_FLOAT_EQ(start.x, run.ball().lineX + camera.offset.x);
  EXPECT_FLOAT_EQ(start.y, camera.offset.y);
  // The ball's target moves up into the next lane (rows 8 ...).
  run.balls().targetPosition = {0, 8};
  run.Step();
  const float lane = 8.0f * 90.0f;
  EXPECT_FLOAT_EQ(CameraAt(run).y, start.y + lane / 2);
  run.Step();
  EXPECT_FLOAT_EQ(CameraAt(run).y, start.y + lane);
}

TEST(CameraTest, CullingShowsWhatIsInViewAndNothingFarAway) {
  runtest::RunHarness run;
  // 800 columns, a ground four rows deep, floating tiles now and then: over 3,000 tiles.
  std::vector<std::string> rows(12, std::string(800, '.'));
  rows[11 - 0] = "S" + std::string(798, '#') + "E";
  for (int r = 1; r <= 3; ++r) rows[11 - r] = std::string(800, '#');
  rows[11 - 3][0] = 'S';
  rows[11 - 0][0] = '#';
  for (int c = 5; c < 800; c += 7) rows[11 - 8][c] = '#';
  run.AddLevel("long", rows);
  ASSERT_TRUE(run.LoadStage("long"));
  auto* level = run.game().levelController->level();
  ASSERT_GT(level->tiles.size(), 3000u);
  auto check = [&] {
    const auto* cam = run.game().cameraController->gameCamera.get();
    const engine::Vector2 at = cam->transform().position();
    const float s = cam->orthographicSize, a = cam->aspect();
    int shown = 0;
    for (const auto& [position, tile] : level->tiles) {
      const engine::Vector2 p = tile->transform().position();
      const bool inBox = p.x >= at.x - s * a - 100 && p.x <= at.x + s * a + 100 && p.y >= at.y - s - 90 &&
                         p.y <= at.y + s + 90;
      const bool active = tile->gameObject()->activeSelf();
      if (tile->hiddenByBeautify) {
        EXPECT_FALSE(active) << position.ToString();
      } else if (inBox) {
        EXPECT_TRUE(active) << position.ToString() << " is in view";
      }
      shown += active;
    }
    EXPECT_LT(shown, 150) << "only the tiles near the view";
    EXPECT_GT(shown, 10);
  };
  check();
  run.Play();
  run.Step(600);  // ten seconds on, far along the course
  ASSERT_EQ(run.game().state, gameplay::GameState::Playing);
  check();
}

// A column taller than the screen is drawn from its top tile: it shows while its body crosses
// the view, though its top is far above it.
TEST(CameraTest, AColumnTallerThanTheScreenShowsWhileItsBodyIsInView) {
  runtest::RunHarness run;
  const int height = 30;
  std::vector<std::string> rows(height, std::string(40, '.'));
  rows[height - 1] = "S######################################E";
  for (int r = 1; r < 25; ++r) rows[height - 1 - r][6] = '#';
  run.AddLevel("tower", rows);
  ASSERT_TRUE(run.LoadStage("tower"));
  auto* level = run.game().levelController->level();
  auto* top = level->GetTile(6, 24);
  ASSERT_NE(top, nullptr);
  ASSERT_FALSE(top->hiddenByBeautify);
  const auto* cam = run.game().cameraController->gameCamera.get();
  ASSERT_GT(top->transform().position().y, cam->transform().position().y + cam->orthographicSize + 90)
      << "the top is out of view";
  EXPECT_TRUE(top->gameObject()->activeSelf()) << "the column's body crosses the view";
  EXPECT_FALSE(level->GetTile(6, 3)->gameObject()->activeSelf()) << "merged into the column";
}

// Culling passes over the tiles merged into a column by a flag it took from them: a later
// beautify pass (an edit) that splits the column shows the tiles it no longer hides.
TEST(CameraTest, ATileABeautifyPassNoLongerHidesShowsOnTheNextFrame) {
  runtest::RunHarness run;
  const int height = 30;
  std::vector<std::string> rows(height, std::string(40, '.'));
  rows[height - 1] = "S######################################E";
  for (int r = 1; r < 25; ++r) rows[height - 1 - r][6] = '#';
  run.AddLevel("tower", rows);
  ASSERT_TRUE(run.LoadStage("tower"));
  auto* level = run.game().levelController->level();
  auto* split = level->GetTile(6, 3);
  ASSERT_NE(split, nullptr);
  ASSERT_TRUE(split->hiddenByBeautify);
  run.Step();
  ASSERT_FALSE(split->gameObject()->activeSelf());
  // Row 3 now tops a column of its own, below the one above it.
  split->beautifySeparator = true;
  level->Beautify();
  ASSERT_FALSE(split->hiddenByBeautify);
  run.Step();
  EXPECT_TRUE(split->gameObject()->activeSelf()) << "its column stands in view";
  EXPECT_FALSE(level->GetTile(6, 2)->gameObject()->activeSelf()) << "still merged into it";
}

TEST(CameraTest, MusicSelectionShiftsTheViewOnUnscaledTimeAndAnEndedRunFreezesIt) {
  runtest::RunHarness run;
  run.AddLevel("flat", {"S###^##########E"});
  ASSERT_TRUE(run.LoadStage("flat"));
  auto& camera = *run.game().cameraController;
  const float x0 = CameraAt(run).x;
  ASSERT_TRUE(run.game().BeginMusicSelect());
  engine::Time::SetTimeScale(0);  // paused: the shift still runs
  run.Step(45);                   // 0.75 s: half-way
  EXPECT_NEAR(camera.currentMusicSelectXOffset, -567.0f / 2, 567.0f / 45);
  run.Step(60);
  EXPECT_FLOAT_EQ(camera.currentMusicSelectXOffset, -567.0f);
  EXPECT_NEAR(CameraAt(run).x, x0 - 567.0f, 1.0f);
  engine::Time::SetTimeScale(1);
  run.game().SelectMusic(core::MusicType::Ingame001);
  run.Step(100);
  EXPECT_FLOAT_EQ(camera.currentMusicSelectXOffset, 0.0f);
  EXPECT_NEAR(CameraAt(run).x, x0, 1.0f);
  // Dead on the spike, the camera stays where it was.
  run.Play();
  ASSERT_TRUE(run.RunToEnd());
  ASSERT_EQ(run.game().state, gameplay::GameState::FinishedFailed);
  const engine::Vector2 end = CameraAt(run);
  run.Step(30);
  EXPECT_EQ(CameraAt(run), end);
}

}  // namespace
