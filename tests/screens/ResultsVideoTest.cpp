// The results screen's revival for a video: through the bridge only while its video is awaited
// and once, a video that cannot load or still loads said in its popup, and through the ad facade
// with the ad gate open only when the video ends.
#include <algorithm>
#include <memory>

#include "gameplay/GameManager.h"
#include "platform/ADMgr.h"
#include "screens/ResultsGuiFixture.h"

namespace {

using resultstest::Bridge;
using resultstest::ResultsAdsTest;
using resultstest::ResultsGuiTest;

TEST_F(ResultsGuiTest, ABridgeRevivalIsGrantedOnlyWhileItsVideoIsAwaitedAndOnce) {
  ASSERT_TRUE(DieAfterTheCheckpoint());
  auto* results = Results();
  results->GoOn();  // no revival video was asked for
  Step(5);
  EXPECT_FALSE(game().IsRestarted());
  auto bridge = std::make_shared<Bridge>();
  screens::MenuServices::bridge = bridge;
  Press(results, "ButtonCheckpointRewardVideo");
  EXPECT_EQ(bridge->asked, std::vector<std::string>{"fuhuo"});
  results->GoOn();
  results->GoOn();
  ASSERT_TRUE(StepUntil([&] { return game().IsRestarted(); }));
  screens::MenuServices::bridge.reset();
}

TEST_F(ResultsGuiTest, AVideoThatCannotLoadOrIsStillLoadingSaysSoInItsPopup) {
  ASSERT_TRUE(DieAfterTheCheckpoint());
  auto* results = Results();
  auto* popups = results->GetMenuSystem()->popupLayer.get();
  // No bridge is reachable: the revival video cannot load, and nothing revives later.
  Press(results, "ButtonCheckpointRewardVideo");
  ASSERT_TRUE(
      StepUntil([&] { return popups->CurrentlyOpen() == popups->InstanceOf("popups/LoadAdFailed"); }));
  EXPECT_NE(popups->CurrentlyOpen(), nullptr);
  results->GoOn();
  Step(5);
  EXPECT_FALSE(game().IsRestarted());
  popups->CloseCurrent();
  Step(60);
  results->NoAd();
  ASSERT_TRUE(StepUntil([&] { return popups->CurrentlyOpen() == popups->InstanceOf("popups/WaitLoadAd"); }));
  EXPECT_NE(popups->CurrentlyOpen(), nullptr);
}

TEST_F(ResultsAdsTest, WithTheAdGateOpenAVideoRevivesOnlyWhenItEnds) {
  gameplay::GameManager::Create(true);
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(0)));
  auto* results = Results();
  EXPECT_FALSE(results->checkCoinBtn->gameObject()->activeSelf());
  EXPECT_FALSE(results->adCheckCoinBtn->gameObject()->activeSelf());
  // A video becomes available: the revival by video is offered.
  auto* ads = platform::ADMgr::Instance();
  ads->onLoadVideoOk("");
  EXPECT_TRUE(results->adCheckCoinBtn->gameObject()->activeSelf());
  results->adCheckCoinBtn->onClick.Raise();
  EXPECT_EQ(videos->shown, std::vector<std::string>{"jinbi"});
  Step(10);
  EXPECT_FALSE(game().IsRestarted());
  ads->onVideoCompleted("");
  EXPECT_TRUE(StepUntil([&] { return game().IsRestarted(); }));
  EXPECT_EQ(save().GetTotalCollectedCoins(), 0);
  for (const char* title :
       {"brq_ad_bringback_canSee:无", "brq_ad_bringback_click:无", "brq_ad_bringback_getAward:无"})
    EXPECT_NE(std::find(tracking->titles.begin(), tracking->titles.end(), title), tracking->titles.end())
        << title;
}

}  // namespace
