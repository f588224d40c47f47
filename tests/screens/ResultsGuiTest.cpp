// The results screen: what each kind of run shows (stars, tips, buttons), the checkpoint revival
// with its prices and its refusal, the daily count-up with the character bonus, and the video
// rewards granted only while their video is awaited.
#include <algorithm>
#include <map>

#include "core/language/LocalizedText.h"
#include "engine/Random.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunServices.h"
#include "platform/standin/ADMgr.h"
#include "screens/CheckGameStatus.h"
#include "screens/GameScreenServices.h"
#include "screens/GameScreensFixture.h"
#include "screens/MenuServices.h"

namespace {

using screenstest::GameScreensTest;

// Points every other column, a checkpoint at column 4, spikes at 8 (a death without a tap).
const std::vector<std::string> kSpiked = {"S#p#c#p#^#p###E", "###############"};
const std::vector<std::string> kPoints = {"Sppppppppppppppppppppppppp##E", "#############################"};

struct Tracking : gameplay::ITrackingPoints {
  std::vector<std::string> titles;
  void TriggerManDian(const std::string& title, const std::string&, const std::string& value) override {
    titles.push_back(title + ":" + value);
  }
};

struct Bridge : screens::IMenuBridge {
  std::vector<std::string> asked;
  std::string AdLock() const override { return "2"; }
  std::string InterProbability() const override { return "0"; }
  std::string GetChannelID() const override { return ""; }
  void ShowVideoAd(const std::string& code) override { asked.push_back(code); }
  void Exit(bool) override {}
};

class ResultsGuiTest : public GameScreensTest {
 protected:
  void SetUp() override {
    AddLevel("spiked", kSpiked);
    AddLevel("points", kPoints);
    gameplay::RunServices::tracking = tracking;
  }
  void TearDown() override { gameplay::RunServices::tracking.reset(); }
  static std::function<void(core::SaveManager&)> Coins(int32_t coins) {
    return [coins](core::SaveManager& s) { s.AddCoinsOutsideOfStage(coins - s.GetTotalCollectedCoins()); };
  }
  bool DieAfterTheCheckpoint(std::function<void(core::SaveManager&)> before = {}) {
    if (!LoadStage("spiked", std::move(before))) return false;
    Press(Ingame(), "ButtonPlayGame");
    return RunToResults() && game().state == gameplay::GameState::FinishedFailed;
  }
  engine::GameObject* Checkpoint() { return Results()->checkpointButtonReference->gameObject(); }
  std::shared_ptr<Tracking> tracking = std::make_shared<Tracking>();
};

TEST_F(ResultsGuiTest, AFailedRunAfterACheckpointOffersTheRevivalAtItsPrice) {
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(100)));
  auto* results = Results();
  ASSERT_TRUE(results->checkpointButtonReference);
  EXPECT_TRUE(Checkpoint()->activeSelf());
  // A checkpoint without a value costs the default price.
  EXPECT_EQ(results->checkpointButtonReference->checkpointCostText->text(), "30");
  EXPECT_TRUE(results->checkpointButtonReference->costObject->activeSelf());
  EXPECT_FALSE(results->checkpointButtonReference->freeObject->activeSelf());
  EXPECT_TRUE(results->checkCoinBtn->gameObject()->activeSelf());
  // The failed stage gets a tip of those who died outside the hard lane, and no star.
  bool elsewhere = false;
  for (int n = 1; n <= 4; ++n)
    elsewhere |= results->hintText->text() == core::Localized::Text("Tip.DiedElsewhere." + std::to_string(n));
  EXPECT_TRUE(elsewhere) << results->hintText->text();
  for (const char* lit : {"Card/Stage/Points/Star0/Handle Area/Handle/Lit"})
    EXPECT_FALSE(results->gameObject()->FindChild(lit)->activeSelf());
}

TEST_F(ResultsGuiTest, CoinsEqualToThePriceReviveAndLeaveNothing) {
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(30)));
  Press(Results(), "ButtonCheckpointPressed");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 0);
  EXPECT_EQ(tracking->titles, std::vector<std::string>{"brq_useCoin_bringBack:无"});
  // The scene comes back from the checkpoint with the level kept.
  ASSERT_TRUE(
      StepUntil([&] { return game().IsRestarted() && game().state == gameplay::GameState::BallAppeared; }));
  ASSERT_NE(game().checkpointData, nullptr);
  EXPECT_EQ(game().checkpointData->shields, 0);
  EXPECT_EQ(game().ballController->initialStartPosition.index, 4);
}

TEST_F(ResultsGuiTest, OneCoinShortHandsOverToTheNotEnoughCoinsPopupAndTakesNothing) {
  bool popupAsked = false;
  screens::GameScreenServices::setNotEnoughCoinsOpen = [&](bool open) { popupAsked = open; };
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(29)));
  Press(Results(), "ButtonCheckpointPressed");
  EXPECT_TRUE(popupAsked);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 29);
  EXPECT_EQ(tracking->titles, std::vector<std::string>{"brq_leakCoin_bringBack:无"});
  // One press per opening: the second does nothing.
  Press(Results(), "ButtonCheckpointPressed");
  EXPECT_EQ(tracking->titles.size(), 1u);
  screens::GameScreenServices::setNotEnoughCoinsOpen = nullptr;
}

TEST_F(ResultsGuiTest, TheFreeRevivalRightRevivesWithoutPayingOrTracking) {
  ASSERT_TRUE(DieAfterTheCheckpoint([](core::SaveManager& s) {
    s.SetFreeCheckpoints(true);
    s.AddCoinsOutsideOfStage(5 - s.GetTotalCollectedCoins());
  }));
  EXPECT_TRUE(Results()->checkpointButtonReference->freeObject->activeSelf());
  Press(Results(), "ButtonCheckpointPressed");
  EXPECT_EQ(save().GetTotalCollectedCoins(), 5);
  EXPECT_TRUE(tracking->titles.empty());
  EXPECT_TRUE(StepUntil([&] { return game().IsRestarted(); }));
}

TEST_F(ResultsGuiTest, NoCoinsAreTakenWhenNoRevivalCanHappen) {
  // A won run offers no revival; a press that reaches the screen anyway is refused.
  ASSERT_TRUE(LoadStage("points", Coins(100)));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_FALSE(Checkpoint()->activeSelf());
  Press(Results(), "ButtonCheckpointPressed");
  Step(10);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 100 + game().PlayStats()->NumberOfCoinsCollected());
  EXPECT_FALSE(game().IsRestarted());
}

TEST_F(ResultsGuiTest, AWonStageLightsAStarForEachThresholdReached) {
  std::vector<int32_t> lit;
  auto sub = screens::ResultsGui::onLightUpStarsEvent.Subscribe([&](int32_t i) { lit.push_back(i); });
  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  const int32_t p = game().PlayStats()->NumberOfPointsCollected();
  ASSERT_EQ(p, 25);
  Step(static_cast<int>((p + 2) * 0.04 * 60));
  // Ten and thirty points are the first two thresholds (shipped tuning: 10, 30, 50).
  EXPECT_EQ(lit, std::vector<int32_t>{0});
  EXPECT_EQ(Results()->progressBar->progressText->text(), "25/50");
  EXPECT_EQ(Results()->hintText->text().empty(), false);
  EXPECT_TRUE(Results()->nextButon->gameObject()->activeSelf() || !save().IsLevelUnlcokked(0, 1));
}

TEST_F(ResultsGuiTest, TipsFollowTheRunsKindAndOutcome) {
  // Completed with fewer points than the first star.
  AddLevel("short", {"S#####E", "#######"});
  ASSERT_TRUE(LoadStage("short"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_EQ(Results()->hintText->text(), core::Localized::Text("Tip.StageFinished.WithoutStar"));
  // A tutorial section that failed: only the restart button, and the section's died tip.
  core::HandOffTable tutorial;
  gameplay::TutorialData section(2);
  section.levelResource = "spiked";
  tutorial[gameplay::GameController::TutorialDataKey] = section;
  ASSERT_TRUE(Load(tutorial));
  // The section's popup holds game time until its OK.
  ASSERT_TRUE(StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60));
  Press(Root().popupPanelManager->CurrentlyOpen(), "ButtonOkPressed");
  Step(40);
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_EQ(Results()->hintText->text(), core::Localized::Text("Tutorial.Tip.Died.2"));
  EXPECT_TRUE(Results()->restartButton->gameObject()->activeSelf());
  EXPECT_FALSE(Results()->nextButon->gameObject()->activeSelf());
}

TEST_F(ResultsGuiTest, TheDailyCountUpAddsTheCharactersBonus) {
  std::vector<int32_t> counted;
  auto sub =
      screens::ResultsGui::onCoinAnimationFinishedEvent.Subscribe([&](int32_t c) { counted.push_back(c); });
  gameplay::DailyChallengeData daily;
  daily.difficulty = core::DailyChallengeDifficulty::Easy;
  daily.numberOfTiles = 40;
  daily.numberOfCoins = 7;
  daily.easyWeight = 1;
  core::HandOffTable t;
  t[gameplay::GameController::DailyChallengeDataKey] = daily;
  ASSERT_TRUE(Load(t, [](core::SaveManager& s) { s.SetUsedCharacter(core::CharacterId::GodOfWealth); }));
  const int32_t before = save().GetTotalCollectedCoins();
  Press(Ingame(), "ButtonPlayGame");
  // Seven coins picked up (the balance already holds them when the screen opens).
  for (int i = 0; i < 7; ++i) game().PlayStats()->coinsCollected.push_back({i, 0});
  save().AddCoinsOutsideOfStage(7);
  ASSERT_TRUE(RunToResults());
  const int32_t c = game().PlayStats()->NumberOfCoinsCollected();
  ASSERT_EQ(c, 7);
  const int32_t bonus = 2;  // ceil(7 x 0.15)
  ASSERT_TRUE(StepUntil([&] { return !counted.empty(); }, 600));
  EXPECT_EQ(counted.front(), c + bonus);
  EXPECT_EQ(Results()->nowCoinsText->text(), "+9");
  ASSERT_TRUE(StepUntil([&] { return Results()->dailyShieldObj.get() != nullptr; }, 1200));
  EXPECT_EQ(save().GetTotalCollectedCoins(), before + c + bonus);
  EXPECT_EQ(Results()->coinsText->text(), std::to_string(before + c + bonus));
}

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

}  // namespace

namespace {

struct ScriptedVideos : platform::VideoAdSource {
  std::vector<std::string> shown;
  void LoadVideoAd() override {}
  void ShowVideoAd(const std::string& adCode) override { shown.push_back(adCode); }
};

class ResultsAdsTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    platform::ADMgr::SetSource(videos);
  }
  void TearDown() override {
    platform::ADMgr::SetSource(nullptr);
    engine::Random::SetSource(nullptr);
    ResultsGuiTest::TearDown();
  }
  std::shared_ptr<ScriptedVideos> videos = std::make_shared<ScriptedVideos>();
};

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

TEST_F(ResultsAdsTest, DoubledDailyCoinsArePaidOnceForTheirOwnVideo) {
  gameplay::DailyChallengeData daily;
  daily.difficulty = core::DailyChallengeDifficulty::Easy;
  daily.numberOfTiles = 40;
  daily.numberOfCoins = 7;
  daily.easyWeight = 1;
  core::HandOffTable t;
  t[gameplay::GameController::DailyChallengeDataKey] = daily;
  ASSERT_TRUE(Load(t));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  for (int i = 0; i < 4; ++i) game().PlayStats()->coinsCollected.push_back({i, 0});
  const int32_t c = game().PlayStats()->NumberOfCoinsCollected();
  Step(400);  // the count-up
  const int32_t balance = save().GetTotalCollectedCoins();
  Results()->DoubleAdSuccess();  // no video was asked for
  EXPECT_EQ(save().GetTotalCollectedCoins(), balance);
  platform::ADMgr::Instance()->onLoadVideoOk("");
  Press(Results(), "ButtonDoubleCoins");
  platform::ADMgr::Instance()->onVideoCompleted("");
  Results()->DoubleAdSuccess();  // a second report of the same reward
  EXPECT_EQ(save().GetTotalCollectedCoins(), balance + c);
  EXPECT_TRUE(game().PlayStats()->dailyCoinsDoubled);
}

}  // namespace
