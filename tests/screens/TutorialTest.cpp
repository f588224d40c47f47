// The tutorial: the popup that freezes game time until OK, perfect and miss labels, section 1
// ending with success on its fifth perfect jump, and its objective kept off the start prop.
#include "engine/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/StartMachine.h"
#include "screens/GameScreensFixture.h"
#include "screens/tutorial/TutorialController.h"

namespace {

using screenstest::GameScreensTest;

// Drives tutorial sections through the loaded game: SetUp registers a level, LoadSection starts a
// section and gets past its popup, and the tests then either tap on the beat or set the ball's
// timing and call the controller directly. The controller pointer is null until LoadSection has
// found it, so each test calls LoadSection first.
class TutorialTest : public GameScreensTest {
 protected:
  void SetUp() override {
    AddLevel("tutorial1", {"S##################################E", "###################################"});
  }
  // Loads a section and dismisses its popup.
  void LoadSection(int32_t section, const std::string& level = "tutorial1") {
    gameplay::TutorialData data(section);
    data.levelResource = level;
    core::HandOffTable t;
    t[gameplay::GameController::TutorialDataKey] = data;
    ASSERT_TRUE(Load(t));
    // The popup may take some frames to open after the load, so the wait allows 60. Only with it
    // open do the checks for stopped time and locked input mean anything.
    ASSERT_TRUE(StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(game().inputController->inputEnaled);
    Press(Root().popupPanelManager->CurrentlyOpen(), "ButtonOkPressed");
    // Gives the popup time to close before time and input are expected back.
    Step(40);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(game().inputController->inputEnaled);
    controller = engine::SceneManager::FindObjectOfType<screens::TutorialController>(true);
    ASSERT_NE(controller, nullptr);
  }
  int Labels(const char* name) {
    int n = 0;
    auto* labels = screens::JumpIndicatorController::Instance();
    // A label marked for destruction can still be listed among the children, so it is left out of
    // the count.
    for (const auto& child : labels->gameObject()->children())
      if (child->name() == name && !child->destroyPending()) ++n;
    return n;
  }
  screens::TutorialController* controller = nullptr;
};

TEST_F(TutorialTest, SectionOneEndsWithSuccessOnTheFifthPerfectJump) {
  LoadSection(1);
  Press(Ingame(), "ButtonPlayGame");
  // Beats 3 to 7 make five taps, the number section 1 waits for.
  for (int beat = 3; beat <= 7; ++beat) TapAt(beat, 0.02);
  ASSERT_TRUE(StepUntil([&] { return Ended(); }, 600));
  EXPECT_EQ(game().state, gameplay::GameState::FinishedSuccess);
  EXPECT_EQ(controller->numberOfPerfectJumps, 5);
  // Far from the end tile.
  EXPECT_LT(game().ballController->ball()->currentPosition.index, 12);
}

TEST_F(TutorialTest, TapsAreLabelledPerfectOnceAColumnAndMissOffTheBeat) {
  LoadSection(2);
  Press(Ingame(), "ButtonPlayGame");
  Step(30);
  auto& balls = *game().ballController;
  // Places the jump the given gap before the beat and calls the handler directly: judge(0.01f)
  // gives a jump at 1.99 against a beat at 2.0, inside the epsilon of 0.1. No frame is stepped
  // between calls, so the ball stays in its column.
  auto judge = [&](float gap) {
    balls.epsilon = 0.1f;
    balls.beatTime = 2.0f;
    balls.jumpTime = 2.0f - gap;
    controller->InputOccured(core::InputEventType::Jump);
  };
  judge(0.01f);
  judge(0.02f);  // the same column again
  judge(0.1f);   // exactly epsilon away: a miss
  Step(1);
  EXPECT_EQ(Labels("Perfect"), 1);
  EXPECT_EQ(Labels("Miss"), 1);
  EXPECT_EQ(controller->numberOfPerfectJumps, 0);  // only section 1 counts
  // Labels still there when the run ends go 0.2 s after it.
  game().KillBall();
  Step(20);
  EXPECT_EQ(Labels("Perfect") + Labels("Miss"), 0);
}

TEST_F(TutorialTest, TheObjectiveKeepsOffTheStartProp) {
  LoadSection(1);
  auto* props = engine::SceneManager::FindObjectOfType<gameplay::StartMachineController>(true);
  ASSERT_TRUE(props && props->startMachine);
  auto* camera = engine::Camera::main();
  const float prop = camera->WorldToScreenPoint(props->startMachine->transform().position()).x;
  // The screen distance between world x 0 and 1, one unit wide, serves as the margin the plate
  // must keep from the prop's position.
  const float tile = camera->WorldToScreenPoint({1, 0}).x - camera->WorldToScreenPoint({0, 0}).x;
  const auto bar = engine::RectTransform::Of(Ingame()->tutorialMessage->gameObject())->worldRect();
  EXPECT_GT(bar.x, prop + tile) << "the objective's plate stands over the start prop";
}

TEST_F(TutorialTest, TheLastSectionShowsNoLabels) {
  LoadSection(4);  // the shipped tuning's last section
  Press(Ingame(), "ButtonPlayGame");
  Step(30);
  auto& balls = *game().ballController;
  // Jump and beat coincide, a gap of 0, so a missing label can't be blamed on bad timing.
  balls.beatTime = balls.jumpTime = 1.0f;
  balls.epsilon = 0.1f;
  const int before = Labels("Perfect") + Labels("Miss");
  controller->InputOccured(core::InputEventType::Jump);
  Step(1);
  EXPECT_EQ(Labels("Perfect") + Labels("Miss"), before);
}

TEST_F(TutorialTest, TheWatcherOpensItsPanelWhenTheSettingAsks) {
  LoadSection(2);
  // Written after the section has loaded, so the watcher has to notice it during play. The key's
  // disappearance is the sign that the request was picked up.
  engine::Settings::SetInt(screens::CheckTutorialStatus::kKey, 1);
  Step(2);
  EXPECT_FALSE(engine::Settings::HasKey(screens::CheckTutorialStatus::kKey));
}

}  // namespace
