// The rewarded-video manager over the bridge: the reward runs at once without a cached video,
// only at a video's completion with one, once, and never for a video that failed, closed early
// or could not be asked for; with the desktop layer behind the bridge the whole round trip runs
// on its delays.
#include <gtest/gtest.h>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "platform/ADMgr.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/PublisherActivity.h"
#include "support/TempFolder.h"

namespace {

using platform::ADMgr;
using platform::Plugin_Fenwo;

struct ScriptedLayer : platform::PublisherActivity {
  int loads = 0;
  bool throws = false;
  std::vector<std::string> shown;
  void loadVideoAd() override { ++loads; }
  void showVideoAd(const std::string& adCode) override {
    if (throws) throw std::runtime_error("no activity");
    shown.push_back(adCode);
  }
};

class ADMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PublisherActivity::SetInstance(layer);
    Plugin_Fenwo::CreateObject();
  }
  void TearDown() override {
    platform::PublisherActivity::SetInstance(nullptr);
    Plugin_Fenwo::ResetState();
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  std::shared_ptr<ScriptedLayer> layer = std::make_shared<ScriptedLayer>();
};

TEST_F(ADMgrTest, WithoutACachedVideoTheRewardComesAtOnceAndALoadIsAsked) {
  auto* ads = ADMgr::Instance();
  int rewards = 0;
  ads->ShowVideoAd([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->cacheHasVideo);
  EXPECT_TRUE(layer->shown.empty());
  EXPECT_EQ(layer->loads, 1);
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
  EXPECT_EQ(layer->loads, 1);
  int rewards = 0;
  ads->ShowVideoAd([&] { ++rewards; });
  EXPECT_EQ(layer->shown, std::vector<std::string>{"jinbi"});
  EXPECT_EQ(rewards, 0);
  ads->onVideoCompleted("");
  ads->onVideoCompleted("");  // a second report grants nothing
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->cacheHasVideo);
  EXPECT_EQ(layer->loads, 2);
  // A newer request replaces one the layer left unanswered: the next completion pays it alone.
  ads->onLoadVideoOk("");
  int unanswered = 0;
  ads->ShowVideoAd([&] { ++unanswered; });
  ads->ShowVideoAd([&] { ++rewards; });
  ads->onVideoCompleted("");
  EXPECT_EQ(unanswered, 0);
  EXPECT_EQ(rewards, 2);
}

TEST_F(ADMgrTest, AFailedClosedOrUnaskedVideoDropsItsRewardForGood) {
  auto* ads = ADMgr::Instance();
  auto* bridge = Plugin_Fenwo::Instance();
  using End = void (*)(Plugin_Fenwo&, ScriptedLayer&);
  const std::pair<const char*, End> ends[] = {
      {"failed", [](Plugin_Fenwo& b, ScriptedLayer&) { b.Receive("onVideoFailed", "x"); }},
      {"closed", [](Plugin_Fenwo& b, ScriptedLayer&) { b.Receive("onClosedVideoView", "x"); }},
      {"the Java call throws", [](Plugin_Fenwo&, ScriptedLayer& l) { l.throws = true; }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    layer->throws = false;
    ads->onLoadVideoOk("");
    int rewards = 0;
    const bool before = std::string(name) == "the Java call throws";
    if (before) end(*bridge, *layer);
    ads->ShowVideoAd([&] { ++rewards; });
    if (!before) end(*bridge, *layer);
    // A completion that arrives later (another video's, say) pays nothing.
    bridge->Receive("onVideoCompleted", "");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads->IsShowingVideo());
  }
}

TEST(ADMgrDesktop, TheDesktopLayerCachesAndPlaysAVideoAfterItsDelays) {
  testsupport::TempFolder data;
  const auto saved = engine::AppPaths::DataFolder();
  engine::AppPaths::SetDataFolder(data.path());
  engine::Settings::Reload();
  {
    engine::Engine engine{engine::EngineOptions{.render = false}};
    engine::Settings::SetInt("Publisher.Login", 0);
    engine::Settings::SetFloat("Ads.LoadSeconds", 0.5f);
    engine::Settings::SetFloat("Ads.VideoSeconds", 1.0f);
    platform::PublisherActivity::SetInstance(nullptr);
    Plugin_Fenwo::CreateObject();  // the layer starts and caches its first video
    auto* ads = ADMgr::Instance();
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
    for (const char* outcome : {"failed", "closed"}) {
      engine::Settings::SetString("Ads.VideoOutcome", outcome);
      engine.StepFrames(60);  // the next video is cached
      ASSERT_TRUE(ads->cacheHasVideo);
      ads->ShowVideoAd([&] { ++rewards; });
      engine.StepFrames(90);
      EXPECT_EQ(rewards, 1) << outcome;
      EXPECT_FALSE(ads->IsShowingVideo()) << outcome;
    }
    engine::Settings::DeleteAll();
  }
  platform::PublisherActivity::SetInstance(nullptr);
  Plugin_Fenwo::ResetState();
  engine::AppPaths::SetDataFolder(saved);
  engine::Settings::Reload();
}

}  // namespace
