// The free-coins video button on the results screen: hidden on a TV, one load asked while none is
// pending, the offline click's popup, and what a finished video of the facade pays.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/UIButton.h"
#include "platform/PlatformChecker.h"
#include "screens/GameScreenServices.h"
#include "screens/ResultsGuiFixture.h"
#include "screens/RewardVideoButtonController.h"

namespace {

struct Adverts : screens::IMenuAdverts {
  int loads = 0;
  std::function<void(bool)> pending;
  void LoadRewardVideo(std::function<void(bool)> loaded) override {
    ++loads;
    // A request without a callback is still counted but leaves the earlier one in place.
    if (loaded) pending = std::move(loaded);
  }
  bool IsRewardVideoLoaded() override { return false; }
  void ShowRewardVideo(std::function<void(platform::VideoFinishedResult, int32_t)>) override {}
  void LoadInterstitial() override {}
  void LoadOfferWall() override {}
  void LaunchOfferWall(const std::string&) override {}
  void RefreshCoinRewards(const std::function<void(int32_t)>&) override {}
  void LoadVideoAd() override {}
  void ShowVideoAd(std::function<void()>) override {}
};

class RewardVideoButtonTest : public resultstest::ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    // The fixture and the service slot share one object, so the tests read the counts of the very
    // instance the screens call.
    screens::MenuServices::adverts = adverts;
  }
  void TearDown() override {
    // Both slots are static and outlive the fixture, so they are emptied here, which also covers a
    // test that stopped at a failed ASSERT.
    screens::MenuServices::adverts.reset();
    screens::GameScreenServices::networkReachable = nullptr;
    ResultsGuiTest::TearDown();
  }
  // Needs the results screen to be up, so the tests call it only after the death. Every call adds
  // another button object.
  screens::RewardVideoButtonController* Button() {
    auto* object = engine::GameObject::Create("FreeCoins", Results()->gameObject());
    object->AddComponent<engine::UIButton>();
    auto* button = object->AddComponent<screens::RewardVideoButtonController>();
    button->panel = Results();
    return button;
  }
  std::shared_ptr<Adverts> adverts = std::make_shared<Adverts>();
};

TEST_F(RewardVideoButtonTest, OnATvTheButtonHidesItself) {
  engine::Settings::SetString("PlatformType", "ANDROID_TV");
  platform::PlatformChecker::Reset();
  ASSERT_TRUE(DieAfterTheCheckpoint());
  auto* button = Button();
  EXPECT_FALSE(button->gameObject()->activeSelf());
  // Longer than the 310 steps after which the next test sees a first load, so a count of 0 is not
  // just a matter of asking too early.
  Step(400);
  EXPECT_EQ(adverts->loads, 0);
}

TEST_F(RewardVideoButtonTest, ItAsksForOneVideoAtATimeAndSaysWhenOfflineThatNoneCanLoad) {
  ASSERT_TRUE(DieAfterTheCheckpoint());
  auto* button = Button();
  Step(310);
  EXPECT_EQ(adverts->loads, 1);
  Step(620);
  EXPECT_EQ(adverts->loads, 1) << "the load is still pending";
  // Ends the pending load as failed; only then does another wait of 310 steps bring the count from
  // 1 to 2.
  adverts->pending(false);
  Step(310);
  EXPECT_EQ(adverts->loads, 2);

  auto* popups = Results()->GetMenuSystem()->popupLayer.get();
  button->btn->onClick.Raise();  // online: nothing more
  Step(5);
  EXPECT_EQ(popups->CurrentlyOpen(), nullptr);
  screens::GameScreenServices::networkReachable = [] { return false; };
  button->btn->onClick.Raise();
  EXPECT_TRUE(
      StepUntil([&] { return popups->CurrentlyOpen() == popups->InstanceOf("popups/LoadAdFailed"); }));
}

TEST_F(RewardVideoButtonTest, AFinishedVideoPaysItsCoinsOrAsksToWait) {
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(10)));
  auto* button = Button();
  auto* popups = Results()->GetMenuSystem()->popupLayer.get();
  button->VideoShowed(platform::VideoFinishedResult::Dismissed, 5);
  Step(5);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 10);
  EXPECT_EQ(popups->CurrentlyOpen(), nullptr);
  // 10 + 5 = 15 is checked before any step, so the coins must be booked within the call, while the
  // popup may take up to 60 steps.
  button->VideoShowed(platform::VideoFinishedResult::Completed, 5);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 15);
  EXPECT_TRUE(StepUntil([&] { return popups->CurrentlyOpen() != nullptr; }, 60)) << "the coins popup";
  popups->CloseCurrent();
  Step(60);
  button->VideoShowed(platform::VideoFinishedResult::NotLoaded, 0);
  EXPECT_TRUE(StepUntil([&] { return popups->CurrentlyOpen() == popups->InstanceOf("popups/WaitLoadAd"); }));
  EXPECT_EQ(save().GetTotalCollectedCoins(), 15);
}

}  // namespace
