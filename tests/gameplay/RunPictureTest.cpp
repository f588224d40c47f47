#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "RunFixture.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "gameplay/view/Ball.h"
#include "support/ReferenceImage.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

// A short stage with most kinds of tile, played by the perfect player (or dying in its pit).
const std::vector<std::string> kCourse = {
    "...........$..........",
    "..........###.........",
    "S#p#^#c###...#.##g###E",
    "##############.#######",
};
const std::vector<std::string> kDeadly = {
    "S##p###..##E",
    "#######..###",
};

// Plays until `until` holds (or a frame limit), a few frames more, and compares the picture with
// the committed reference of that name.
void Expect(const std::vector<std::string>& course, const std::string& name, bool autoplay,
            const std::function<bool(runtest::RunHarness&)>& until, int extraFrames) {
  engine::Random::InitState(20240601);
  runtest::RunHarness run({.autoplay = autoplay}, 1.0 / 60.0, true);
  run.AddLevel("picture", course);
  ASSERT_TRUE(run.LoadStage("picture"));
  if (!autoplay) run.Play();
  int frames = 0;
  while (!until(run) && frames++ < 2000) run.Step();
  ASSERT_LT(frames, 2000) << name << ": the moment never came";
  run.Step(extraFrames);
  SDL_Surface* shot = run.engine().renderer()->ReadPixels();
  // Rasterisers differ a little between versions; the picture's layout and colours may not.
  testsupport::ExpectMatchesReference(shot, kData / (name + ".png"), 4.0, 0.02);
  SDL_FreeSurface(shot);
}

TEST(RunPictureTest, MidHopOverTheSpike) {
  Expect(
      kCourse, "run_midhop", true,
      [](runtest::RunHarness& run) {
        return run.ball().stepParams.currentAction == gameplay::BallActionType::JumpForward &&
               run.ball().HopFraction() >= 0.5f;
      },
      0);
}

TEST(RunPictureTest, ADeathInThePit) {
  Expect(
      kDeadly, "run_death", false,
      [](runtest::RunHarness& run) { return run.game().state == gameplay::GameState::FinishedFailed; }, 12);
}

TEST(RunPictureTest, TheFinish) {
  Expect(
      kCourse, "run_finish", true,
      [](runtest::RunHarness& run) { return run.game().state == gameplay::GameState::FinishedSuccess; }, 15);
}

}  // namespace
