// The platform start-up as the first scene runs it: the loader's steps one frame in, by device
// and sign-in choice, and its rewarded-video preload 5 s later; the application controller's
// install and launch reports across two starts, as our recorder writes them.
#include <gtest/gtest.h>

#include <fstream>

#include "core/logging/DebugMode.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "platform/AdvertManager.h"
#include "platform/AnalyticsManager.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/ApplicationController.h"
#include "platform/GooglePlayPlatform.h"
#include "platform/PlatformChecker.h"
#include "platform/PluginLoader.h"
#include "platform/PluginManager.h"
#include "platform/standin/DeviceIdentity.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {
using platform::AdvertManager;
using platform::AnalyticsManager;

// Counts sign-in requests and ignores the rest. It reports nobody as signed in even after
// Authenticate, so the count stands for requests made, not for sign-ins that succeeded.
struct CountingClient : platform::GameServicesClient {
  void SetListener(std::weak_ptr<platform::GameServicesListener>) override {}
  void Authenticate() override { ++authentications; }
  bool IsAuthenticated() const override { return false; }
  void SignOut() override {}
  std::optional<platform::GameServicesPlayer> CurrentPlayer() const override { return std::nullopt; }
  void LoadPlayer(const std::string&) override {}
  void LoadScores(const std::string&, int, bool, bool) override {}
  void SubmitScore(const std::string&, int64_t) override {}
  void UnlockAchievement(const std::string&) override {}
  void IncrementAchievement(const std::string&, int32_t, int32_t) override {}
  void RevealAchievement(const std::string&) override {}
  void ShowLeaderboards(const std::string&, int) override {}
  void ShowAchievements() override {}
  int authentications = 0;
};

struct SessionCount : platform::MockAnalytics {
  void StartSession() override { ++sessions; }
  int sessions = 0;
};

// The code under test keeps state in static members and in the settings, so the fixture gives each
// test a temporary data folder and puts the statics back afterwards.
class PlatformStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    // The reload has to follow the change of folder, so that the settings come from the temporary
    // one. The platform kept from an earlier test is then dropped.
    engine::Settings::Reload();
    platform::PlatformChecker::Reset();
    Ulvat::DebugMode::SetIsLog(true);
  }
  void TearDown() override {
    Ulvat::DebugMode::SetIsLog(false);
    platform::AnalyticsRecorder::Uninstall();
    platform::GameServicesClient::SetInstance(nullptr);
    // These statics outlive the test. A leftover initialized flag would fail the check on it at
    // the start of the loader test.
    AnalyticsManager::initialized = false;
    for (auto* field : AdSettings()) field->clear();
    engine::SceneManager::Shutdown();
    platform::PlatformChecker::Reset();
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // Returns pointers to the static strings themselves, so clearing through them resets the
  // manager. A setting missing from this list would carry over into the next round.
  static std::vector<std::string*> AdSettings() {
    return {&AdvertManager::interstitialAdUnitId,
            &AdvertManager::offerWallAppId,
            &AdvertManager::offerWallSecurityToken,
            &AdvertManager::adSdkAppKey,
            &AdvertManager::adUserId,
            &AdvertManager::rewardVideoPlacement};
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(PlatformStartTest, OneFrameInTheLoaderSignsInStartsAnalyticsAndHandsOverTheAdSettings) {
  // The two flags vary apart: a suppressed sign-in leaves the ads alone, and a TV signs in but
  // gets no ad settings.
  struct Case {
    const char* platform;
    int supressed;
    bool signsIn, ads;
  } cases[] = {
      {"ANDROID", 0, true, true},
      {"ANDROID", 1, false, true},
      {"ANDROID_TV", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + " supressed " + std::to_string(c.supressed));
    engine::Settings::SetString("PlatformType", c.platform);
    engine::Settings::SetInt(platform::GooglePlayPlatform::AutoSignInSupressedKey, c.supressed);
    // The checker keeps the platform it worked out, so without this reset the ANDROID_TV round
    // would still run as a phone.
    platform::PlatformChecker::Reset();
    auto client = std::make_shared<CountingClient>();
    platform::GameServicesClient::SetInstance(client);
    testsupport::LogCapture log;

    auto* loader = engine::GameObject::Create("Platform")->AddComponent<platform::PluginLoader>();
    EXPECT_FALSE(engine::SceneManager::FindObjectOfType<platform::PluginManager>(true));
    EXPECT_FALSE(AnalyticsManager::initialized);
    engine_.Step();
    // An ASSERT, because the end of the round dereferences the manager's instance.
    ASSERT_TRUE(engine::SceneManager::FindObjectOfType<platform::PluginManager>(true));
    EXPECT_EQ(client->authentications, c.signsIn ? 1 : 0);
    EXPECT_TRUE(AnalyticsManager::initialized);
    EXPECT_EQ(AdvertManager::adSdkAppKey, c.ads ? platform::PluginLoader::adSdkAppKey() : "");
    EXPECT_EQ(AdvertManager::rewardVideoPlacement, c.ads ? "rewardedVideoZone" : "");
    EXPECT_EQ(AdvertManager::interstitialAdUnitId,
              c.ads ? platform::PluginLoader::interstitialAdUnitId() : "");
    EXPECT_EQ(AdvertManager::adUserId, c.ads ? platform::DeviceIdentity::UniqueIdentifier() : "");
    // The comparison above would also pass with both sides empty; the length rules that out.
    if (c.ads) EXPECT_EQ(AdvertManager::adSdkAppKey.size(), 8u);

    engine_.StepFrames(290);  // 4.83 s: not yet
    EXPECT_FALSE(log.Contains("AdvertManager.LoadRewardVideo"));
    // Twelve more frames make 1 + 290 + 12 = 303 since the loader was added, 5.05 s at 60 frames a
    // second, so the five-second preload falls between the two looks at the log.
    engine_.StepFrames(12);
    EXPECT_EQ(log.Contains("AdvertManager.LoadRewardVideo"), c.ads);
    EXPECT_EQ(client->authentications, c.signsIn ? 1 : 0) << "the loader runs once";

    // The next round expects no PluginManager and empty settings again, so both objects are
    // destroyed at once and the statics cleared by hand.
    engine::GameObject::DestroyImmediate(loader->gameObject());
    engine::GameObject::DestroyImmediate(platform::PluginManager::Instance()->gameObject());
    AnalyticsManager::initialized = false;
    for (auto* field : AdSettings()) field->clear();
  }
}

TEST_F(PlatformStartTest, TheInstallIsReportedOnceAndEveryLaunchWithTheSessionStarted) {
  platform::AnalyticsRecorder::Install();
  auto* manager = engine::GameObject::Create("Plugins")->AddComponent<platform::PluginManager>();
  auto analytics = std::make_shared<SessionCount>();
  manager->Analytics(analytics);
  for (int start = 0; start < 2; ++start) {
    auto* reporter = engine::GameObject::Create("App")->AddComponent<platform::ApplicationController>();
    engine_.StepFrames(2);
    // The session waits for the third frame at each start: with start 1 the count is still 1 after
    // two frames and becomes 2 on the next.
    EXPECT_EQ(analytics->sessions, start) << "two frames after the first scene";
    engine_.Step();
    EXPECT_EQ(analytics->sessions, start + 1);
    engine::GameObject::DestroyImmediate(reporter->gameObject());
    // The next start reads the settings from the file.
    engine::Settings::Flush();
    // The flush has to come first: the install mark must be in the file for the second start to
    // find it and skip the install event.
    engine::Settings::Reload();
  }
  EXPECT_EQ(engine::Settings::GetString("Analytics_InstalledOn", ""), "EXISTS");
  std::ifstream in(platform::AnalyticsRecorder::File());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One install and two launches: the first start writes the first two lines, the second start
  // adds the last.
  EXPECT_EQ(lines,
            (std::vector<std::string>{R"({"event":"InstalledOn","parameters":{"platform":"ANDROID"}})",
                                      R"({"event":"LaunchedOn","parameters":{"platform":"ANDROID"}})",
                                      R"({"event":"LaunchedOn","parameters":{"platform":"ANDROID"}})"}));
}

}  // namespace
