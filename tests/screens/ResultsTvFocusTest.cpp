// The results screen's focus on a TV.
#include "engine/Settings.h"
#include "engine/ui/EventSystem.h"
#include "platform/PlatformChecker.h"
#include "screens/ResultsGuiFixture.h"

namespace {

using resultstest::ResultsGuiTest;

// On a TV the remote needs the focus on the offer the player most likely wants: the revival
// after a death past a checkpoint, else the next stage or the restart.
class ResultsTvFocusTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    engine::Settings::SetString("PlatformType", "ANDROID_TV");
    platform::PlatformChecker::Reset();
  }
  static engine::GameObject* Focused() {
    auto* events = engine::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
  }
};

TEST_F(ResultsTvFocusTest, TheFocusRestsOnTheRevivalWhenOneIsOffered) {
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(100)));
  ASSERT_TRUE(Checkpoint()->activeSelf());
  EXPECT_EQ(Focused(), Results()->checkCoinBtn->gameObject());
}

TEST_F(ResultsTvFocusTest, WithoutARevivalTheFocusRestsOnTheNextStageOrTheRestart) {
  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_FALSE(Checkpoint()->activeSelf());
  auto* next = Results()->nextButon->gameObject();
  EXPECT_EQ(Focused(), next->activeSelf() ? next : Results()->restartButton->gameObject());
}

}  // namespace
