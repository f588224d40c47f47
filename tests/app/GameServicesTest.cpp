// The game platform as the game wires it, over the desktop's game services: a player named by
// the setting signs in at start and a finished stage reaches the services' records (scores on
// the leaderboards, the stage's achievement, the play count's steps) and the results screen
// offers the leaderboards, as the main menu's game-platform buttons do; without a player the
// device is offline and nothing waits for ever.
#include <memory>

#include "app/MenuScreensFixture.h"
#include "app/PlatformWiring.h"
#include "app/PlatformWiringReset.h"
#include "core/ui/WaitingBlocker.h"
#include "core/util/InternetChecker.h"
#include "engine/Settings.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/BridgeScreens.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PluginLoader.h"
#include "platform/PluginManager.h"
#include "platform/ServiceSettings.h"
#include "platform/standin/DesktopGameServices.h"
#include "screens/GameScreenServices.h"
#include "screens/MainMenuGui.h"
#include "screens/ResultsGuiFixture.h"
#include "support/LogCapture.h"

namespace {
using platform::DesktopGameServices;
using platform::ServiceSettings;

class GameServicesTest : public resultstest::ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    engine::Settings::SetInt("Publisher.AnswerFrames", 2);
    platform::GameServicesClient::SetInstance(nullptr);  // the desktop's, made with the settings
    core::InternetChecker::SetResolver([](const std::string&) { return true; });
    app::InstallPlatformWiring();
  }
  void TearDown() override {
    apptest::ResetPlatformWiring();
    ResultsGuiTest::TearDown();
  }
  // The platform start-up of the first scene, and the sign-in's answer.
  void StartPlatform() {
    engine::GameObject::Create("Platform")->AddComponent<platform::PluginLoader>();
    Step(5);
  }
  static std::shared_ptr<DesktopGameServices> Services() {
    return std::dynamic_pointer_cast<DesktopGameServices>(platform::GameServicesClient::getInstance());
  }
  static bool SignedIn() { return platform::PluginManager::Instance()->GamePlatform()->IsSignedIn(); }
};

TEST_F(GameServicesTest, ASignedInPlayersFinishedStageReachesTheLeaderboardsAndAchievements) {
  engine::Settings::SetString(DesktopGameServices::playerSetting, "tester");
  StartPlatform();
  ASSERT_TRUE(SignedIn());
  EXPECT_EQ(engine::Settings::GetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, -1), 0);

  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  ASSERT_EQ(game().state, gameplay::GameState::FinishedSuccess);
  Step(5);
  auto services = Services();
  ASSERT_TRUE(services);
  EXPECT_EQ(services->StoredScore(ServiceSettings::LeaderboardId("Attempts"), "tester"), 1);
  EXPECT_EQ(services->StoredScore(ServiceSettings::LeaderboardId("CompletedLevels"), "tester"), 1);
  const auto stage = services->StoredAchievement("tester", ServiceSettings::AchievementId("Stage1"));
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->unlocked);
  const auto played = services->StoredAchievement("tester", ServiceSettings::AchievementId("PlayGame50"));
  ASSERT_TRUE(played);
  EXPECT_EQ(played->steps, 1);
  EXPECT_FALSE(played->unlocked);
  // The records are the services' own: a second look reads them from the file.
  platform::GameServicesClient::SetInstance(std::make_shared<DesktopGameServices>());
  EXPECT_EQ(Services()->StoredScore(ServiceSettings::LeaderboardId("CompletedLevels"), "tester"), 1);

  // A signed-in player is offered the leaderboards, which the services show.
  ASSERT_TRUE(Results()->leaderboardButton->activeSelf());
  testsupport::LogCapture log;
  Press(Results(), "ButtonLeaderboardPressed");  // after the connection test, on its own thread
  EXPECT_TRUE(StepUntil([&] { return log.Contains("leaderboards shown: all, time span 3"); }, 600));
}

TEST_F(GameServicesTest, OfflineTheSignInFailsAndIsRememberedAndTheRunIsNotHeldUp) {
  StartPlatform();
  EXPECT_FALSE(SignedIn());
  EXPECT_EQ(engine::Settings::GetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, 0), 1);
  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_FALSE(Results()->leaderboardButton->activeSelf());
  Step(5);
  auto gp = std::dynamic_pointer_cast<platform::GooglePlayPlatform>(
      platform::PluginManager::Instance()->GamePlatform());
  ASSERT_TRUE(gp);
  EXPECT_FALSE(gp->submitScoreResult) << "the failed submission was answered";
  EXPECT_FALSE(std::filesystem::exists(DesktopGameServices::RecordsFile()));
}

class MenuGameServicesTest : public apptest::MenuScreensFixture {
 protected:
  void SetUp() override {
    MenuScreensFixture::SetUp();
    engine::Settings::SetInt("Publisher.AnswerFrames", 2);
    platform::GameServicesClient::SetInstance(nullptr);
    core::InternetChecker::SetResolver([](const std::string&) { return true; });
    app::InstallPlatformWiring();
  }
  void TearDown() override {
    apptest::ResetPlatformWiring();
    MenuScreensFixture::TearDown();
  }
  static screens::MainMenuGui* Hub() { return screens::MainMenuGui::instance.get(); }
  static bool Blocked() {
    auto* blocker = core::WaitingBlocker::Instance();
    return blocker && blocker->IsWaiting();
  }
};

TEST_F(MenuGameServicesTest, TheMenusButtonSignsInThenOffersAchievementsLeaderboardsAndSignOut) {
  engine::Settings::SetString(DesktopGameServices::playerSetting, "tester");
  engine::Settings::SetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, 1);  // signed out before
  LoadMenu();
  auto gp = platform::PluginManager::Instance()->GamePlatform();
  ASSERT_FALSE(gp->IsSignedIn());
  Press(Hub(), "ButtonGooglePlayPressed");
  ASSERT_TRUE(StepUntil([&] { return gp->IsSignedIn() && !Blocked(); }, 600));
  EXPECT_EQ(engine::Settings::GetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, -1), 0);
  EXPECT_FALSE(Hub()->subbuttons->activeSelf());

  // Signed in, the button opens the platform's buttons.
  Press(Hub(), "ButtonGooglePlayPressed");
  EXPECT_TRUE(Hub()->subbuttons->activeSelf());
  testsupport::LogCapture log;
  Press(Hub(), "ButtonAchievementsPressed");
  EXPECT_TRUE(StepUntil([&] { return log.Contains("achievements shown"); }, 600));
  EXPECT_TRUE(Logged("AchievementsPressed"));
  Press(Hub(), "ButtonGooglePlayPressed");
  Press(Hub(), "ButtonLeaderboardPressed");
  EXPECT_TRUE(StepUntil([&] { return log.Contains("leaderboards shown: all"); }, 600));
  Press(Hub(), "ButtonGooglePlayPressed");
  Press(Hub(), "ButtonLogoutPressed");
  EXPECT_FALSE(gp->IsSignedIn());
  EXPECT_FALSE(Hub()->subbuttons->activeSelf());
  EXPECT_EQ(engine::Settings::GetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, 0), 1);
}

TEST_F(MenuGameServicesTest, OfflineTheMenusSignInIsAnsweredAndTheBlockerGoes) {
  LoadMenu();
  Press(Hub(), "ButtonGooglePlayPressed");
  ASSERT_TRUE(StepUntil([&] { return Blocked(); }, 600)) << "the sign-in waits behind the blocker";
  EXPECT_TRUE(StepUntil([&] { return !Blocked(); }, 60)) << "and the failure takes it away";
  EXPECT_FALSE(platform::PluginManager::Instance()->GamePlatform()->IsSignedIn());
  EXPECT_FALSE(Hub()->subbuttons->activeSelf());
}

}  // namespace
