// The ad facade's fixed answers by device and switches, the interstitial pacing over deaths, the
// coins ladder of a video over a day and the next, and the second ad manager's receivers.
#include <gtest/gtest.h>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "platform/AdmobAdManager.h"
#include "platform/AdvertManager.h"
#include "platform/ChanceAdManager.h"
#include "platform/PlatformChecker.h"
#include "support/TempFolder.h"

namespace {
using platform::AdvertManager;
using platform::ChanceAdManager;
using platform::VideoFinishedResult;

// Each test works on an empty settings store in its own temporary folder and with an engine that
// draws nothing. The hooks that the tests assign are static members of the ad classes and outlive
// the fixture, so what a test sets has to be put back in TearDown.
class AdvertManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder in use is kept before it is replaced, and the reload has to follow the switch:
    // done the other way round, the values of the former folder would stay in memory.
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    platform::PlatformChecker::Reset();
  }
  void TearDown() override {
    // These hooks hold lambdas, and some capture locals of a test body by reference, such as `day`
    // and `music`. Left in place they would be called after those locals are gone.
    AdvertManager::conditions = {};
    ChanceAdManager::dayOfMonth = nullptr;
    ChanceAdManager::pauseMusic = ChanceAdManager::resumeMusic = nullptr;
    platform::PlatformChecker::Reset();
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // Sets the device through the "PlatformType" setting and the two ad switches. The checker is
  // reset after the setting is written, so that it works the platform out anew. Only these two
  // conditions are replaced; the others a test has assigned stay as they are.
  void Device(const char* platform, bool noAds, bool removed = false) {
    engine::Settings::SetString("PlatformType", platform);
    platform::PlatformChecker::Reset();
    AdvertManager::conditions.noAds = [noAds] { return noAds; };
    AdvertManager::conditions.removed = [removed] { return removed; };
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(AdvertManagerTest, TheFacadeAnswersAsThisEditionsTablesSay) {
  struct Case {
    const char* name;
    const char* platform;
    bool noAds, removed;
    VideoFinishedResult video;
    int32_t amount;
    bool offerWall;
  } cases[] = {
      {"a phone with ads on", "ANDROID", false, false, VideoFinishedResult::Completed, 5, true},
      {"ads removed", "ANDROID", false, true, VideoFinishedResult::Completed, 5, true},
      {"Android TV", "ANDROID_TV", false, false, VideoFinishedResult::Dismissed, 0, false},
      {"the no-ads switch", "ANDROID", true, false, VideoFinishedResult::Dismissed, 0, false},
  };
  auto* ads = AdvertManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Device(c.platform, c.noAds, c.removed);
    std::vector<std::pair<VideoFinishedResult, int32_t>> answers;
    ads->ShowRewardVideo([&](VideoFinishedResult r, int32_t amount) { answers.push_back({r, amount}); });
    // The whole list is compared without a frame being stepped, so this holds the facade to one
    // answer, given before ShowRewardVideo returns.
    EXPECT_EQ(answers, (std::vector<std::pair<VideoFinishedResult, int32_t>>{{c.video, c.amount}}));
    ads->ShowRewardVideo({});  // nothing to answer
    bool loaded = false;
    ads->LoadRewardVideo([&](bool) { loaded = true; });
    EXPECT_FALSE(loaded) << "no load ever answers";
    EXPECT_FALSE(ads->IsRewardVideoLoaded());
    EXPECT_EQ(ads->LaunchOfferWall("coin"), c.offerWall);
    EXPECT_FALSE(ads->IsLoadedInterstitial());
    // Removing ads takes away the interstitials alone. In the "ads removed" row this is true &&
    // false, so no interstitial is launched, while the same row still expects a completed video of
    // 5 and an offer wall.
    const bool interstitials = !c.noAds && !c.removed && std::string(c.platform) != "ANDROID_TV";
    EXPECT_EQ(ads->LaunchInterstitial(), interstitials);
    EXPECT_TRUE(ads->isChinaAd());
  }
}

TEST_F(AdvertManagerTest, DeathsOfStageAndDailyRunsCountAndNoInterstitialEverResetsThem) {
  struct Case {
    const char* name;
    const char* platform;
    bool noAds, removed, counts;
    std::vector<int> after;  // "BallKilled" after each death
  } cases[] = {
      {"a stage run", "ANDROID", false, false, true, {1, 2, 3, 4, 5}},
      {"a run on a TV", "ANDROID_TV", false, false, true, {1, 2, 3}},
      {"a tutorial", "ANDROID", false, false, false, {0, 0}},
      {"ads removed", "ANDROID", false, true, true, {0, 0}},
      {"the no-ads switch", "ANDROID", true, false, true, {0, 0}},
  };
  auto* ads = AdvertManager::Instance();
  // Set once for all rows, because Device leaves this condition alone. The first row runs on to
  // five deaths, past the threshold of 3, to show that the count goes from 3 to 4 and does not
  // fall back to zero.
  AdvertManager::conditions.howManyDeathForInterstitial = [] { return 3; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the TV row would start from the 5 deaths left by the stage run and read 6
    // first.
    engine::Settings::DeleteKey(AdvertManager::deathCountKey);
    Device(c.platform, c.noAds, c.removed);
    AdvertManager::conditions.runCountsDeaths = [counts = c.counts] { return counts; };
    for (int expected : c.after) {
      ads->OnBallKilled();
      // The default of 0 makes a missing key and a stored zero read alike, so the {0, 0} rows do
      // not settle which of the two it is.
      EXPECT_EQ(engine::Settings::GetInt(AdvertManager::deathCountKey, 0), expected);
    }
  }
}

TEST_F(AdvertManagerTest, TheInterstitialManagerReportsOpeningAndClosing) {
  auto* admob = platform::AdmobAdManager::Instance();
  EXPECT_TRUE(platform::AdmobAdManager::pluginInitialised);
  EXPECT_EQ(admob, &AdvertManager::Instance()->interstitialManager());
  std::vector<bool> opened;
  auto sub = AdvertManager::onInterstitalOpened.Subscribe([&](bool open) { opened.push_back(open); });
  admob->HandleInterstitialOpening();
  admob->HandleInterstitialClosed();
  EXPECT_EQ(opened, (std::vector<bool>{true, false}));
  EXPECT_FALSE(admob->LaunchInterstitial());
}

TEST_F(AdvertManagerTest, AVideosCoinsClimbByThreeToTwentyOverADayAndStartAgainOnANewDayNumber) {
  int day = 14;
  ChanceAdManager::dayOfMonth = [&] { return day; };
  auto* chance = ChanceAdManager::Instance();
  std::vector<int32_t> coins;
  // Coins() is no plain getter: each call moves the ladder on by a step. From 5 the sixth call
  // gives 5 + 5 * 3 = 20, and the seventh, which would be 23, is held at 20.
  for (int i = 0; i < 7; ++i) coins.push_back(chance->Coins());
  EXPECT_EQ(coins, (std::vector<int32_t>{5, 8, 11, 14, 17, 20, 20}));
  day = 15;
  EXPECT_EQ(chance->Coins(), 5);
  // A day is known by its number alone: the same number a month later goes on climbing.
  EXPECT_EQ(chance->Coins(), 8);
  engine::Settings::Reload();
  // 11 is the 8 of the last call plus 3, so the reload has lost neither the day nor the step.
  EXPECT_EQ(chance->Coins(), 11) << "the ladder is kept in the settings store";
}

TEST_F(AdvertManagerTest, TheSecondManagersReceiversKeepItsVideoAndTheMusic) {
  // A fixed day and an empty store put the ladder on its first step, hence the 5 paid below.
  ChanceAdManager::dayOfMonth = [] { return 3; };
  std::vector<std::string> music;
  ChanceAdManager::pauseMusic = [&] { music.push_back("pause"); };
  ChanceAdManager::resumeMusic = [&] { music.push_back("resume"); };
  auto* chance = ChanceAdManager::Instance();
  EXPECT_EQ(chance->gameObject()->name(), "ChanceAd");
  std::vector<std::pair<VideoFinishedResult, int32_t>> shown;
  auto record = [&](VideoFinishedResult r, int32_t amount) { shown.push_back({r, amount}); };
  // Nothing has been loaded yet, so this request is answered with NotLoaded and 0. It uses up no
  // step of the ladder: the next video still pays 5.
  chance->ShowRewardVideo(record);
  // Receivers are found by their name as text, so a renamed one is not caught by the compiler but
  // only here.
  chance->gameObject()->SendMessage("OnLoadVideoAdSuccess", std::string());
  EXPECT_TRUE(chance->videoAvailable);
  chance->gameObject()->SendMessage("OnStartShowVideoAd", std::string());
  chance->ShowRewardVideo(record);
  chance->gameObject()->SendMessage("OnVideoAdClosed", std::string());  // answered already: pays once
  EXPECT_EQ(shown, (std::vector<std::pair<VideoFinishedResult, int32_t>>{
                       {VideoFinishedResult::NotLoaded, 0}, {VideoFinishedResult::Completed, 5}}));
  EXPECT_FALSE(chance->videoAvailable);
  EXPECT_EQ(music, (std::vector<std::string>{"pause", "resume"}));
  bool available = false;
  chance->isAvailable([&](bool yes) { available = yes; });
  // isAvailable answers yes although videoAvailable is false by now; the two must not be taken for
  // the same thing. Its callback runs before the call returns.
  EXPECT_TRUE(available);
  EXPECT_FALSE(chance->loadResult);
}

}  // namespace
