#include <gtest/gtest.h>

#include "engine/Random.h"
#include "meta/ScreensFixture.h"
#include "screens/DifficutlySelectGui.h"

namespace {
using core::DailyChallengeDifficulty;
using screentest::GameSceneRecorder;
using screentest::Local;

class MainMenuTest : public screentest::ScreensFixture {
 protected:
  std::string HubText(const std::string& path) { return TextAt(Hub()->gameObject(), path); }
  bool Shown(const std::string& path) { return Find(Hub()->gameObject(), path)->activeSelf(); }
};

// A bridge that records the videos asked for.
struct Bridge : screens::IMenuBridge {
  std::string AdLock() const override { return adLock; }
  std::string InterProbability() const override { return "0"; }
  std::string GetChannelID() const override { return channel; }
  void ShowVideoAd(const std::string& code) override { videos.push_back(code); }
  void Exit(bool) override { ++exits; }
  std::string adLock, channel;
  std::vector<std::string> videos;
  int exits = 0;
};

TEST_F(MainMenuTest, CoinsDailyPercentageAndTheCountdown) {
  CompleteTutorial();
  save_->AddCoinsOutsideOfStage(345 - save_->GetTotalCollectedCoins());
  save_->BallKilledOnDaily(DailyChallengeDifficulty::Easy, {10, 0}, 40);
  now_ = Local(2024, 3, 10, 21, 15, 30);
  OpenMainMenu();
  EXPECT_EQ(HubText("Coins/CoinText"), "345");
  EXPECT_EQ(HubText("Daily/Percent"), "40%");
  EXPECT_EQ(HubText("Daily/Countdown"), "02:44:30");
  EXPECT_EQ(HubText("NextDay/Time"), "02:44:30");
  now_ = Local(2024, 3, 10, 23, 59, 59);
  Steps(1);
  EXPECT_EQ(HubText("Daily/Countdown"), "00:00:01");
  // The daily button is open once the tutorial is done.
  EXPECT_TRUE(Hub()->dailyChallangeButton->interactable);
  EXPECT_FLOAT_EQ(Hub()->dailyChallangeButton->alpha, 1.0f);
}

TEST_F(MainMenuTest, TheDailyButtonAsksForADifficultyOnlyOnceADay) {
  CompleteTutorial();
  OpenMainMenu();
  Click(Find(Hub()->gameObject(), "Daily"));
  ASSERT_TRUE(
      StepUntil([&] { return Gui().CurrentlyOpen() == Gui().InstanceOf("panels/DifficutlySelectGui"); }));
  EXPECT_TRUE(GameSceneRecorder::runs.empty());

  // With today's difficulty chosen the run starts once the hub's close animation has played.
  engine::GameObject::DestroyImmediate(root_);
  save_->SetDailyChallengeDifficulty(DailyChallengeDifficulty::Hard);
  OpenMainMenu();
  Click(Find(Hub()->gameObject(), "Daily"));
  ASSERT_TRUE(WaitForRun());
  const auto* daily =
      core::HandOffValue<gameplay::DailyChallengeData>(GameSceneRecorder::runs[0], "dailyChallenge");
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->difficulty, DailyChallengeDifficulty::Hard);
  EXPECT_EQ(daily->numberOfCoins, 40);
}

TEST_F(MainMenuTest, FreeCoinVideos) {
  CompleteTutorial();
  auto bridge = std::make_shared<Bridge>();
  bridge->adLock = "1";
  screens::MenuServices::bridge = bridge;
  OpenMainMenu();
  EXPECT_TRUE(Shown("VideoButton"));
  Click(Find(Hub()->gameObject(), "VideoButton"));
  EXPECT_EQ(bridge->videos, std::vector<std::string>{"jinbi"});

  // The first reward of a save is 50 coins, then 5 to 20 (or 20 to 50 on one draw in ten).
  const int start = save_->GetTotalCollectedCoins();
  Hub()->videosuccessGetCoins();
  EXPECT_EQ(save_->GetTotalCollectedCoins() - start, 50);
  EXPECT_EQ(save_->ExpandSave_Get_firstGetCoinsForAD(), 1);
  EXPECT_EQ(Hub()->tadayVideoCoinsGetCount(), 9);
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popup<meta::DailyGetCoins>("popups/DailyGetCoins"); }));
  for (int i = 0; i < 8; ++i) {
    const int before = save_->GetTotalCollectedCoins();
    Hub()->videosuccessGetCoins();
    const int granted = save_->GetTotalCollectedCoins() - before;
    EXPECT_GE(granted, 5);
    EXPECT_LE(granted, 50);
  }
  EXPECT_EQ(Hub()->tadayVideoCoinsGetCount(), 1);
  Hub()->videosuccessGetCoins();

  // None left today: the popup tells so and no video is asked for.
  bridge->videos.clear();
  Popups().CloseCurrent();
  Steps(60);
  Click(Find(Hub()->gameObject(), "VideoButton"));
  EXPECT_TRUE(bridge->videos.empty());
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popup<meta::DailyGetCoins>("popups/DailyGetCoins"); }));
  EXPECT_EQ(TextAt(OpenPopup()->gameObject(), "Window/Message"),
            core::Localized::Text("DailyChallenge.GetCoinsUpper"));
  // A new day gives ten again.
  now_ = Local(2024, 3, 11, 8);
  meta::DailyEventController::ClearOldDailyChallengeProgress();
  EXPECT_EQ(Hub()->tadayVideoCoinsGetCount(), 10);
}

TEST_F(MainMenuTest, WhatTheHubShowsOnOpening) {
  struct Case {
    const char* what;
    std::function<void(core::SaveManager&, Bridge&)> setup;
    std::function<void()> check;
  } cases[] = {
      {"two gifts taken: the gift button stays",
       [](core::SaveManager& s, Bridge&) {
         s.GetExpandSave().GIFT = 1;
         s.GetExpandSave().GIFT_1 = 1;
       },
       [this] { EXPECT_TRUE(Shown("GiftButton")); }},
      {"all three gifts taken: hidden",
       [](core::SaveManager& s, Bridge&) {
         s.GetExpandSave().GIFT = s.GetExpandSave().GIFT_1 = s.GetExpandSave().GIFT_2 = 1;
       },
       [this] { EXPECT_FALSE(Shown("GiftButton")); }},
      {"no event days claimed: a full bar", [](core::SaveManager&, Bridge&) {},
       [this] {
         EXPECT_EQ(HubText("ArtSignInButton/Progress"), "0/7");
         EXPECT_FLOAT_EQ(Hub()->fillImg->fillAmount, 1.0f);
       }},
      {"seven event days: an empty bar",
       [](core::SaveManager& s, Bridge&) { s.ExpandSave_Set_cnActivitySignInDay(7); },
       [this] {
         EXPECT_EQ(HubText("ArtSignInButton/Progress"), "7/7");
         EXPECT_FLOAT_EQ(Hub()->fillImg->fillAmount, 0.0f);
       }},
      {"the huawei channel has no lottery", [](core::SaveManager&, Bridge& b) { b.channel = "huawei"; },
       [this] { EXPECT_FALSE(Shown("LotteryButton")); }},
      {"another channel keeps it", [](core::SaveManager&, Bridge& b) { b.channel = "xiaomi"; },
       [this] { EXPECT_TRUE(Shown("LotteryButton")); }},
      {"no ad lock: no video button", [](core::SaveManager&, Bridge&) {},
       [this] { EXPECT_FALSE(Shown("VideoButton")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bridge = std::make_shared<Bridge>();
    screens::MenuServices::bridge = bridge;
    c.setup(*save_, *bridge);
    save_->Save();
    OpenMainMenu();
    c.check();
    engine::GameObject::DestroyImmediate(root_);
    save_->ResetAllProgress();
  }
}

TEST_F(MainMenuTest, TheEventSignInButtonFollowsTheEventClock) {
  auto& daily = screens::MenuServices::daily;
  const auto saved = daily.eventTime;
  // The window holds both its ends, and a shown button answers its press (the calendar is not in
  // this build, so the press opens the coming-soon popup).
  struct Case {
    core::SaveDateTime clock;
    bool shown;
  } cases[] = {{Local(2021, 6, 11, 0, 0, 0), true},
               {Local(2021, 6, 20, 23, 59, 59), true},
               {Local(2021, 6, 21, 0, 0, 0), false}};
  for (const auto& c : cases) {
    daily.eventTime = [t = c.clock] { return t; };
    OpenMainMenu();
    EXPECT_EQ(Shown("ArtSignInButton"), c.shown) << c.clock.ToRoundTripString();
    Hub()->ButtonToArtSignIn();
    Steps(30);
    EXPECT_EQ(OpenPopup() == Popups().InstanceOf("popups/ComingSoonPopup"), c.shown)
        << c.clock.ToRoundTripString();
    engine::GameObject::DestroyImmediate(root_);
  }
  // Before the event: the info popup.
  daily.eventTime = [] { return Local(2021, 6, 1); };
  OpenMainMenu();
  Hub()->ButtonToArtSignIn();
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf("popups/MessagePopup"); }));
  EXPECT_EQ(TextAt(OpenPopup()->gameObject(), "Window/Message"), "未到活动时间，请耐心等待！");
  daily.eventTime = saved;
}

TEST_F(MainMenuTest, ExitAsksFirstAndTheHubPlaysTheTutorialUntilItIsDone) {
  OpenMainMenu();
  // Without the tutorial the daily button is greyed out and not usable.
  EXPECT_FALSE(Hub()->dailyChallangeButton->interactable);
  EXPECT_FLOAT_EQ(Hub()->dailyChallangeButton->alpha, 0.5f);
  PressBack();  // the exit button takes the back key
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf("popups/MessagePopup"); }));
  EXPECT_EQ(TextAt(OpenPopup()->gameObject(), "Window/Message"),
            core::Localized::Text("Popup.ExitGame.Message"));
  dynamic_cast<core::MessagePopup*>(OpenPopup())->ButtonClicked(1);  // No
  ASSERT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));

  Hub()->ButtonPlayPressed();
  ASSERT_TRUE(WaitForRun());
  const auto* tutorial =
      core::HandOffValue<gameplay::TutorialData>(GameSceneRecorder::runs[0], "tutorialData");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->levelResource, "tutorial1");
}

}  // namespace
