// A stage played headless to a death, revived from its checkpoint for coins, and finished, with
// the results screen drawn after the death and after the finish and compared with committed
// reference pictures (BRELLOQ_UPDATE_REFERENCES=1 writes them).
#include <SDL.h>

#include "engine/render/Renderer.h"
#include "screens/GameScreensFixture.h"
#include "support/ReferenceImage.h"

namespace {

using screenstest::GameScreensTest;

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

class ResultsPictureTest : public GameScreensTest {
 protected:
  ResultsPictureTest() : GameScreensTest(true) {}

  void ExpectPicture(const std::string& name) {
    SDL_Surface* shot = engine_.renderer()->ReadPixels();
    testsupport::ExpectMatchesReference(shot, kData / (name + ".png"));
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
