#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/ui/MessagePopup.h"
#include "engine/Random.h"
#include "meta/ScreensFixture.h"
#include "screens/DifficutlySelectGui.h"
#include "screens/NoticePicture.h"
#include "support/LoopbackServer.h"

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

// The notice picture is fetched at every start of the menu; its board and button show only with
// a picture on it, and the back key closes whatever is on top: the board, then the exit dialog.
TEST_F(MainMenuTest, TheNoticeIsFetchedAndShownOnlyWithItsPictureAndBackClosesWhatIsOnTop) {
  CompleteTutorial();
  testsupport::LoopbackServer server("not a picture");
  engine::Settings::SetString("NoticeHost", "127.0.0.1:" + std::to_string(server.port()));
  OpenMainMenu();
  auto* picture = Hub()->gameObject()->GetComponent<screens::NoticePicture>();
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 400 && !picture->finished; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Steps(1);
  }
  engine::Settings::DeleteKey("NoticeHost");
  EXPECT_EQ(server.requestLine(), std::string("GET ") + screens::NoticePicture::kPath + " HTTP/1.1");
  // The reply was no picture: no board, no button, and the button's message opens nothing.
  EXPECT_FALSE(picture->hasPicture);
  EXPECT_FALSE(Shown("NoticeButton"));
  Hub()->ReceiveMessage("NoticeButtonEvent", {});
  Hub()->ReceiveMessage("SetupNewYearNotice", {});
  EXPECT_FALSE(Shown("Notice"));

  // A picture arrives (as the download puts it in): the button and the board can show.
  picture->hasPicture = true;
  picture->onPicture();
  EXPECT_TRUE(Shown("NoticeButton"));
  Hub()->ReceiveMessage("NoticeButtonEvent", {});
  ASSERT_TRUE(Shown("Notice"));
  Steps(30);
  PressBack();
  Steps(2);
  EXPECT_FALSE(Shown("Notice"));
  EXPECT_EQ(OpenPopup(), nullptr) << "the back key went past the board";

  // Then the exit dialog, and the no-connection popup: Back answers "no" and "ok".
  for (const bool exitDialog : {true, false}) {
    SCOPED_TRACE(exitDialog ? "exit dialog" : "no connection");
    Steps(30);
    if (exitDialog)
      PressBack();
    else
      menu_->ShowNoConnectionDialog();
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == Popups().InstanceOf("popups/MessagePopup"); }));
    Steps(30);
    PressBack();
    EXPECT_TRUE(StepUntil([&] { return OpenPopup() == nullptr; }));
    EXPECT_FALSE(engine_.quitRequested());
  }
}

}  // namespace
