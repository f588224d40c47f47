// The whole road as a player takes it: splash, init screen, main menu, a run started through the
// scene loader with its hand-off, and back to the menu with the stage.
#include "app/AppFixture.h"
#include "app/VoicemakerScene.h"
#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "gameplay/GameController.h"

namespace apptest {
namespace {

class StartupFlowTest : public AppFixture {};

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
  EXPECT_EQ(game->stageData->levelResource, "brq1_001");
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

TEST_F(StartupFlowTest, TheVoiceMakerSpeaksTheSavedLanguage) {
  // A Chinese desktop whose player chose English in the menu.
  engine::Localization::SetDeviceCulture("zh_CN");
  engine::SceneManager::LoadScene(2);
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 600));
  ASSERT_EQ(engine::Localization::CurrentLanguage(), "zh-CHS");
  core::SaveManager::Instance()->ChangeLanguage("en");
  core::SaveDatabase::FlushAllStores();
  engine::Localization::ChangeLanguage("zh-CHS");  // the next start, before anything is read

  audio::RegisterVoicemakerLayoutKinds();
  app::VoicemakerScene::Register();
  engine::SceneManager::LoadScene(app::VoicemakerScene::kBuildIndex);
  engine_.StepFrames(10);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "en");
  engine::SceneManager::Unregister(app::VoicemakerScene::kBuildIndex);
  engine::Localization::SetDeviceCulture(std::nullopt);
}

}  // namespace
}  // namespace apptest
