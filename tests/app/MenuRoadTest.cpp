// The main menu road as a player walks it, headless and driven by taps: from the launch into the
// main menu, a tap on the first stage and on play, the stage played to its end by the perfect
// player, back to the menu, which opens on the stage the run handed back; and the daily run the
// same way, after which the menu keeps its stage. The stage select is kept as a screenshot.
#include <gtest/gtest.h>

#include <functional>

#include "app/RunLauncher.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveManager.h"
#include "core/scenes/MenuController.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "meta/DailyEventController.h"
#include "meta/MetaSetup.h"
#include "screens/DifficutlySelectGui.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/ScreensSetup.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/results/ResultsGui.h"
#include "support/InputSteps.h"
#include "support/ScreenTour.h"
#include "support/TempFolder.h"

namespace {

class MenuRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    engine::Localization::Reset();
    meta::DailyEventController::ResetShared();
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    screens::Install();
    meta::Install();
    app::RunLauncher::RegisterScenes({.autoplay = true, .startAtOnce = true});
    testsupport::ScreenTour::CompleteTutorial();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    for (int i : {0, 1, 2, 3, 4}) engine::SceneManager::Unregister(i);
    meta::DailyEventController::ResetShared();
    core::SaveManager::SetDailyEvents(nullptr);
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Step();
    }
    return done();
  }
  static screens::MainMenuGui* Hub() {
    auto* menu = core::MenuController::Instance();
    auto* open = menu && menu->menuSystem ? menu->menuSystem->guiLayer->CurrentlyOpen() : nullptr;
    return dynamic_cast<screens::MainMenuGui*>(open);
  }
  // The hub is open and its stage buttons have grown in.
  static bool MenuReady() { return testsupport::ScreenTour::StageSelectReady(); }
  screens::LevelButton* Stage(int level) {
    std::vector<screens::LevelButton*> buttons;
    Hub()->gameObject()->GetComponentsInChildren<screens::LevelButton>(buttons);
    return buttons.at(static_cast<size_t>(level));
  }
  void Tap(engine::GameObject* o) { testsupport::Tap(engine_, o); }
  void Press(engine::Button b) { testsupport::PressKey(engine_, b); }
  void PressBack() { Press(engine::Button::Back); }
  static engine::GameObject* Focused() { return engine::EventSystem::current()->currentSelectedGameObject(); }
  static bool InScene(int index) { return engine::SceneManager::ActiveScene().buildIndex() == index; }
  // Back on the results screen, once it stands open after the run (a first Back may close a reward
  // popup over it).
  void BackFromTheResults() {
    ASSERT_TRUE(StepUntil(
        [] {
          auto* root = screens::GameGuiController::Instance();
          auto* results = screens::ResultsGui::instance.get();
          return root && results && root->gameGuiPanelManager->CurrentlyOpen() == results;
        },
        240));
    for (int i = 0; i < 3 && !InScene(2); ++i) {
      engine_.StepFrames(40);
      PressBack();
      StepUntil([] { return InScene(2); }, 120);
    }
  }
  static bool RunEnded() {
    auto* game = gameplay::GameController::Instance();
    return game && (game->state == gameplay::GameState::FinishedSuccess ||
                    game->state == gameplay::GameState::FinishedFailed);
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  // A small window keeps drawing every frame cheap; the canvas scales to it.
  engine::Engine engine_{engine::EngineOptions{.headless = true, .width = 640, .height = 360}};
};

TEST_F(MenuRoadTest, FromTheLaunchThroughTheMenuIntoAStageAndBack) {
  engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(StepUntil([&] { return MenuReady(); }, 60 * 16)) << "the main menu opens on the stage select";
  auto* stages = Hub()->levelSelectGui.get();
  EXPECT_EQ(stages->levelPackNumber, 0);
  EXPECT_EQ(stages->levelNumber, 0);
  EXPECT_FALSE(Stage(1)->button->interactable());

  // The stage select as the player sees it.
  const auto shot = data_ / "stage-select.png";
  ASSERT_TRUE(engine_.renderer()->Screenshot(shot));
  if (const char* keep = std::getenv("MENUROAD_SHOT"))
    std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
  EXPECT_GT(std::filesystem::file_size(shot), 10'000u);

  Tap(Stage(0)->gameObject());
  Tap(Hub()->gameObject()->FindChild("LevelSelect")->FindChild("Play"));
  ASSERT_TRUE(StepUntil([] { return InScene(4); }, 240)) << "the play button starts the stage";
  auto* game = gameplay::GameController::Instance();
  ASSERT_TRUE(game && game->stageData);
  EXPECT_EQ(game->stageData->levelResource, "brq1_001");
  ASSERT_TRUE(StepUntil(RunEnded, 60 * 120)) << "the perfect player finishes the stage";
  EXPECT_EQ(gameplay::GameController::Instance()->state, gameplay::GameState::FinishedSuccess);

  BackFromTheResults();
  ASSERT_TRUE(StepUntil([&] { return InScene(2) && MenuReady(); }, 60 * 8)) << "Back leaves for the menu";
  // The run handed its stage back; finishing it made the next stage the one to play.
  stages = Hub()->levelSelectGui.get();
  ASSERT_TRUE(core::MenuController::Instance()->levelToSelect);
  EXPECT_EQ(core::MenuController::Instance()->levelToSelect->levelNumber, 0);
  EXPECT_EQ(stages->levelNumber, 1);
  EXPECT_EQ(Stage(0)->progressText->text(), "100%");
  EXPECT_TRUE(Stage(1)->button->interactable());
  EXPECT_EQ(stages->ballMarker->parent(), Stage(1)->gameObject());

  // Today's daily run, through the difficulty screen; back from it, the menu reads no stage.
  Tap(Hub()->gameObject()->FindChild("Daily"));
  auto* menu = core::MenuController::Instance()->menuSystem.get();
  ASSERT_TRUE(StepUntil(
      [&] { return dynamic_cast<screens::DifficutlySelectGui*>(menu->guiLayer->CurrentlyOpen()); }, 120));
  engine_.StepFrames(30);
  auto* difficulty = menu->guiLayer->CurrentlyOpen()->gameObject();
  Tap(difficulty->FindChild("Cards")->FindChild("Easy"));
  Tap(difficulty->FindChild("Play"));
  ASSERT_TRUE(StepUntil([] { return InScene(4) && gameplay::GameController::Instance(); }, 240));
  ASSERT_TRUE(gameplay::GameController::Instance()->dailyChallengeData);
  EXPECT_EQ(gameplay::GameController::Instance()->dailyChallengeData->difficulty,
            core::DailyChallengeDifficulty::Easy);
  engine_.StepFrames(60);
  // Back during the run ends it; on the results screen it leaves.
  PressBack();
  ASSERT_TRUE(StepUntil(RunEnded, 120));
  BackFromTheResults();
  ASSERT_TRUE(StepUntil([&] { return InScene(2) && MenuReady(); }, 60 * 8));
  EXPECT_FALSE(core::MenuController::Instance()->levelToSelect) << "pack -1 is no stage";
  EXPECT_EQ(Hub()->levelSelectGui->levelNumber, 1);
}

// The same road with the keys alone, as a keyboard or pad player walks it on the desktop (where
// taps leave nothing selected): the first arrow focuses the stage select's play button, the
// arrows move the focus away and back, Enter presses it; in the game scene the focus stands on
// the play button, which Enter presses to start the run; in the run the arrows find nothing.
TEST_F(MenuRoadTest, TheKeysAloneWalkFromTheMenuIntoAStartedStage) {
  app::RunLauncher::RegisterScenes({});
  engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(StepUntil([&] { return MenuReady(); }, 60 * 16));
  engine_.StepFrames(5);
  EXPECT_EQ(Focused(), nullptr);
  engine::GameObject* play = Hub()->gameObject()->FindChild("LevelSelect")->FindChild("Play");
  Press(engine::Button::Down);
  EXPECT_EQ(Focused(), play) << "the first arrow focuses the screen's first element";
  Press(engine::Button::Up);
  EXPECT_EQ(Focused(), Stage(0)->gameObject());
  Press(engine::Button::Down);
  EXPECT_NE(Focused(), nullptr);
  Press(engine::Button::Right);
  EXPECT_EQ(Focused(), play);

  Press(engine::Button::Submit);
  ASSERT_TRUE(StepUntil([] { return InScene(4); }, 240)) << "Enter on play starts the stage";
  auto* game = gameplay::GameController::Instance();
  ASSERT_TRUE(game && game->stageData);
  EXPECT_EQ(game->stageData->levelResource, "brq1_001");
  ASSERT_TRUE(StepUntil([&] { return game->state == gameplay::GameState::BallAppeared && Focused(); }, 600))
      << "the in-game display opens focused, the keys still steering";
  EXPECT_EQ(Focused()->name(), "PlayButton");
  Press(engine::Button::Submit);
  ASSERT_TRUE(StepUntil([&] { return game->state == gameplay::GameState::Playing; }, 60));
  engine_.StepFrames(30);
  for (auto b : {engine::Button::Up, engine::Button::Down, engine::Button::Left, engine::Button::Right}) {
    Press(b);
    EXPECT_EQ(Focused(), nullptr) << "the faded-out buttons of the run take no focus";
  }
}

}  // namespace
