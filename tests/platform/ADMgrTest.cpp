// The rewarded-video manager: the reward runs at once without a cached video, only at a video's
// completion with one, once, and never for a video that failed or closed early; the desktop
// stand-in answers after its configured delays.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Settings.h"
#include "platform/standin/ADMgr.h"

namespace {

using platform::ADMgr;

struct ScriptedSource : platform::VideoAdSource {
  int loads = 0;
  std::vector<std::string> shown;
  void LoadVideoAd() override { ++loads; }
  void ShowVideoAd(const std::string& adCode) override { shown.push_back(adCode); }
};

class ADMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { ADMgr::SetSource(source); }
  void TearDown() override { ADMgr::SetSource(nullptr); }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
};

TEST_F(ADMgrTest, WithoutACachedVideoTheRewardComesAtOnceAndALoadIsAsked) {
  auto* ads = ADMgr::Instance();
  int rewards = 0;
  ads->ShowVideoAd([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->cacheHasVideo);
  EXPECT_TRUE(source->shown.empty());
  EXPECT_EQ(source->loads, 1);
}

TEST_F(ADMgrTest, ACachedVideoRewardsOnceAtItsCompletion) {
  auto* ads = ADMgr::Instance();
  int shows = 0;
  auto sub = ads->onViewShow.Subscribe([&] { ++shows; });
  ads->LoadVideoAd();
  ads->onLoadVideoOk("");
  EXPECT_TRUE(ads->cacheHasVideo);
  EXPECT_EQ(shows, 1);
  ads->LoadVideoAd();  // cached: no second request
  EXPECT_EQ(source->loads, 1);
  int rewards = 0;
  ads->ShowVideoAd([&] { ++rewards; });
  EXPECT_EQ(source->shown, std::vector<std::string>{"jinbi"});
  EXPECT_EQ(rewards, 0);
  ads->onVideoCompleted("");
  ads->onVideoCompleted("");  // a second report grants nothing
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->cacheHasVideo);
  EXPECT_EQ(source->loads, 2);
}

TEST_F(ADMgrTest, AFailedOrClosedVideoDropsItsRewardForGood) {
  auto* ads = ADMgr::Instance();
  for (auto end : {&ADMgr::onVideoFailed, &ADMgr::onClosedVideoView}) {
    ads->onLoadVideoOk("");
    int rewards = 0;
    ads->ShowVideoAd([&] { ++rewards; });
    (ads->*end)("");
    // A completion that arrives later (another video's, say) pays nothing.
    ads->onVideoCompleted("");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->IsShowingVideo());
  }
}

TEST(ADMgrDesktop, TheStandInCachesAndPlaysAVideoAfterItsDelays) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  engine::Settings::SetFloat("Ads.LoadSeconds", 0.5f);
  engine::Settings::SetFloat("Ads.VideoSeconds", 1.0f);
  ADMgr::SetSource(nullptr);
  auto* ads = ADMgr::Instance();
  ads->LoadVideoAd();
  engine.StepFrames(20);
  EXPECT_FALSE(ads->cacheHasVideo);
  engine.StepFrames(30);
  EXPECT_TRUE(ads->cacheHasVideo);
  int rewards = 0;
  ads->ShowVideoAd([&] { ++rewards; });
  engine.StepFrames(40);
  EXPECT_EQ(rewards, 0);
  engine.StepFrames(40);
  EXPECT_EQ(rewards, 1);
  engine::Settings::SetString("Ads.VideoOutcome", "failed");
  engine.StepFrames(60);  // the next video is loaded
  ads->ShowVideoAd([&] { ++rewards; });
  engine.StepFrames(90);
  EXPECT_EQ(rewards, 1);
  engine::Settings::DeleteAll();
}

}  // namespace
