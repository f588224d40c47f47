// A run revived through the bridge's video as the game wires it: the results screen asks the
// bridge for its "fuhuo" video (or, with the ad gate open, the rewarded-video manager for its
// own), the desktop layer plays it for its seconds and answers by its setting, and only a
// completed video revives, once.
#include <memory>

#include "app/PlatformWiringReset.h"
#include "engine/Settings.h"
#include "gameplay/GameManager.h"
#include "platform/ADMgr.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/standin/JavaMessages.h"
#include "screens/ResultsGuiFixture.h"

namespace {

class BridgeRevivalTest : public resultstest::ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    apptest::WireDesktopPublisherLayer();
  }
  void TearDown() override {
    apptest::UnwireDesktopPublisherLayer();
    ResultsGuiTest::TearDown();
  }
  void Watch(const char* outcome) {
    engine::Settings::SetString("Ads.VideoOutcome", outcome);
    Press(Results(), "ButtonCheckpointRewardVideo");
    Step(60);  // the video plays, and the layer caches the next one
  }
};

TEST_F(BridgeRevivalTest, OnlyACompletedVideoRevivesTheRunAndOnlyOnce) {
  ASSERT_TRUE(DieAfterTheCheckpoint());
  EXPECT_EQ(screens::MenuServices::AdLock(), "2");
  ASSERT_TRUE(Results()->videoRewardButton->gameObject()->activeSelf());
  for (const char* outcome : {"failed", "closed"}) {
    Watch(outcome);
    EXPECT_FALSE(game().IsRestarted()) << outcome;
    // A reward arriving after the failure pays nothing.
    platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "Continues", "");
    Step(3);
    EXPECT_FALSE(game().IsRestarted()) << outcome;
  }
  Watch("completed");
  ASSERT_TRUE(StepUntil([&] { return game().IsRestarted(); }));
  EXPECT_EQ(platform::Plugin_Fenwo::AwaitedReward(), platform::Plugin_Fenwo::Awaited::None);
  // The revived run's results screen is not revived again by a second report.
  platform::JavaMessages::Send(platform::PublisherActivity::gameObjectName, "Continues", "");
  Step(3);
  EXPECT_EQ(platform::Plugin_Fenwo::AwaitedReward(), platform::Plugin_Fenwo::Awaited::None);
}

TEST_F(BridgeRevivalTest, WithTheAdGateOpenTheManagersVideoRevivesOnlyWhenCompleted) {
  gameplay::GameManager::Create(true);
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(0)));
  auto* ads = platform::ADMgr::Instance();
  for (const char* outcome : {"failed", "closed", "completed"}) {
    SCOPED_TRACE(outcome);
    engine::Settings::SetString("Ads.VideoOutcome", outcome);
    // The layer has its next video cached, so the offer plays one instead of reviving at once.
    ASSERT_TRUE(StepUntil([&] { return ads->cacheHasVideo && !ads->IsShowingVideo(); }));
    ASSERT_TRUE(Results()->adCheckCoinBtn->gameObject()->activeSelf());
    Results()->adCheckCoinBtn->onClick.Raise();
    EXPECT_TRUE(ads->IsShowingVideo());
    Step(60);
    EXPECT_EQ(game().IsRestarted(), std::string(outcome) == "completed");
  }
  EXPECT_EQ(save().GetTotalCollectedCoins(), 0);
}

}  // namespace
