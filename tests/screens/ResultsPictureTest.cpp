// A stage played headless to a death, revived from its checkpoint for coins, and finished, with
// the results screen drawn after the death and after the finish and compared with committed
// reference pictures (BRELLOQ_UPDATE_REFERENCES=1 writes them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensTest;

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

struct Difference {
  double mean = 0;
  double farShare = 0;  // share of pixels off by more than 48 in some channel
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
  Difference d;
  long far = 0;
  double sum = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
      const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(pa[c] - pb[c]);
        sum += diff;
        worst = std::max(worst, diff);
      }
      if (worst > 48) ++far;
    }
  const double pixels = static_cast<double>(a->w) * a->h;
  d.mean = sum / (pixels * 3);
  d.farShare = far / pixels;
  return d;
}

class ResultsPictureTest : public GameScreensTest {
 protected:
  ResultsPictureTest() : GameScreensTest(true) {}

  void ExpectPicture(const std::string& name) {
    SDL_Surface* shot = engine_.renderer()->ReadPixels();
    ASSERT_NE(shot, nullptr);
    const auto file = kData / (name + ".png");
    if (std::getenv("BRELLOQ_UPDATE_REFERENCES")) {
      std::filesystem::create_directories(kData);
      ASSERT_EQ(IMG_SavePNG(shot, file.c_str()), 0);
      SDL_FreeSurface(shot);
      return;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << "missing reference " << file << " (BRELLOQ_UPDATE_REFERENCES=1 writes it)";
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(reference->w, shot->w);
    ASSERT_EQ(reference->h, shot->h);
    const Difference d = Compare(shot, reference);
    // Font rasterisers differ slightly between versions; layout, shapes and colours may not.
    EXPECT_LT(d.mean, 3.0) << name;
    EXPECT_LT(d.farShare, 0.01) << name;
    SDL_FreeSurface(reference);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(shot);
  }
};

TEST_F(ResultsPictureTest, AStageDiedRevivedAndFinishedShowsItsResults) {
  // A checkpoint at column 4 and spikes at column 8, which only a jump clears.
  AddLevel("revive", {"S#p#c#p#^#p#p#p###E", "###################"});
  ASSERT_TRUE(LoadStage(
      "revive", [](core::SaveManager& s) { s.AddCoinsOutsideOfStage(80 - s.GetTotalCollectedCoins()); }));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  ASSERT_EQ(game().state, gameplay::GameState::FinishedFailed);
  Step(90);
  ExpectPicture("results_died");

  Press(Results(), "ButtonCheckpointPressed");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 50);
  ASSERT_TRUE(
      StepUntil([&] { return game().IsRestarted() && game().state == gameplay::GameState::BallAppeared; }));
  EXPECT_EQ(game().ballController->initialStartPosition.index, 4);
  Press(Ingame(), "ButtonPlayGame");
  // From column 4 the spikes at 8 are leapt by a tap on beat 3, from column 7.
  ClearTaps();
  TapAt(3);
  ASSERT_TRUE(RunToResults());
  ASSERT_EQ(game().state, gameplay::GameState::FinishedSuccess);
  Step(120);
  ExpectPicture("results_finished");
}

}  // namespace
