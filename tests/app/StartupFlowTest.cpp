// The whole road as a player takes it: splash, init screen, main menu, a run started from the
// menu through the scene loader with its hand-off, and back to the menu with the stage.
#include <gtest/gtest.h>

#include "app/RunLauncher.h"
#include "app/StartupScenes.h"
#include "core/registries/RegistryTemplates.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "meta/MetaSetup.h"
#include "screens/ScreensSetup.h"
#include "support/TempFolder.h"

namespace {

class StartupFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    engine::Localization::Reset();
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    screens::Install();
    meta::Install();
    app::RunLauncher::RegisterScenes({});
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    for (int i : {0, 1, 2, 3}) engine::SceneManager::Unregister(i);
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
  static core::MenuPanel* OpenMenuScreen() {
    auto* menu = core::MenuController::Instance();
    if (!menu || !menu->menuSystem || !menu->menuSystem->guiLayer) return nullptr;
    return menu->menuSystem->guiLayer->CurrentlyOpen();
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(StartupFlowTest, FromTheSplashToARunAndBackToTheMenu) {
  engine::SceneManager::LoadScene(0);
  // Splash (1.5 + 1.5 + 1.5 s), init (1 s), then the menu opens 1.2 s after its first entrance.
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 60 * 12));
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2);
  auto* menu = core::MenuController::Instance();
  EXPECT_TRUE(menu->initialStart);
  EXPECT_TRUE(menu->engineStart);
  engine_.StepFrames(30);

  // A stage the way the selection screens start one: cover, load held with the loading pass,
  // activate after the transition time.
  core::ScreenTransition::Instance()->Cover(0);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true,
                               core::HandOffTable{{"stageData", gameplay::StageData("brq1_001", 0, 0)}},
                               true);
  engine_.StepFrames(18);
  EXPECT_EQ(engine::SceneManager::ActiveScene().buildIndex(), 2) << "held until activated";
  ASSERT_TRUE(core::SceneLoader::ActivateLevel());
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveScene().buildIndex() == 4; }, 120));
  auto* game = gameplay::GameController::Instance();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->stageData.has_value()) << "the hand-off reached the run";
  EXPECT_EQ(game->stageData->levelPackNumber, 0);
  EXPECT_EQ(game->stageData->levelNumber, 0);
  ASSERT_TRUE(StepUntil([&] { return game->state == gameplay::GameState::BallAppeared; }, 600));

  game->ReturnToMainMenu(false);
  ASSERT_TRUE(StepUntil([] { return core::SceneLoader::IsLoadWaiting(); }, 10));
  core::SceneLoader::ActivateLevel();
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 120));
  menu = core::MenuController::Instance();
  EXPECT_FALSE(menu->initialStart);
  ASSERT_TRUE(menu->levelToSelect.has_value());
  EXPECT_EQ(menu->levelToSelect->levelResource, "brq1_001");
}

}  // namespace
