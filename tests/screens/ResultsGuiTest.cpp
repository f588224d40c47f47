// The results screen: what each kind of run shows (stars, tips, buttons), the checkpoint revival
// with its prices and its refusal, the daily count-up with the character bonus, and the video
// rewards granted only while their video is awaited.
#include <algorithm>
#include <map>
#include <optional>

#include "core/language/LocalizedText.h"
#include "core/levels/LaneCalculator.h"
#include "core/registries/ConfigDatabase.h"
#include "engine/Layouts.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Ball.h"
#include "platform/ADMgr.h"
#include "platform/PlatformChecker.h"
#include "platform/Plugin_Fenwo.h"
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

// On a TV the remote needs the focus on the offer the player most likely wants: the revival
// after a death past a checkpoint, else the next stage or the restart.
class ResultsTvFocusTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    engine::Settings::SetString("PlatformType", "ANDROID_TV");
    platform::PlatformChecker::Reset();
  }
  static engine::GameObject* Focused() {
    auto* events = engine::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
  }
};

TEST_F(ResultsTvFocusTest, TheFocusRestsOnTheRevivalWhenOneIsOffered) {
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(100)));
  ASSERT_TRUE(Checkpoint()->activeSelf());
  EXPECT_EQ(Focused(), Results()->checkCoinBtn->gameObject());
}

TEST_F(ResultsTvFocusTest, WithoutARevivalTheFocusRestsOnTheNextStageOrTheRestart) {
  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_FALSE(Checkpoint()->activeSelf());
  auto* next = Results()->nextButon->gameObject();
  EXPECT_EQ(Focused(), next->activeSelf() ? next : Results()->restartButton->gameObject());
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

// The publisher's layer, as far as the bridge's videos reach it.
struct ScriptedVideos : platform::PublisherActivity {
  std::vector<std::string> shown;
  void showVideoAd(const std::string& adCode) override { shown.push_back(adCode); }
};

class ResultsAdsTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    platform::PublisherActivity::SetInstance(videos);
    platform::Plugin_Fenwo::CreateObject();
  }
  void TearDown() override {
    platform::PublisherActivity::SetInstance(nullptr);
    platform::Plugin_Fenwo::ResetState();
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

namespace {

// A course of `below` full rows under the path, so the path runs in a chosen lane (eight rows a
// lane in the shipped tuning: Easy from row 0, Medium from 8, Hard from 16, Bonus from 24).
std::vector<std::string> Raised(const std::string& path, int below) {
  std::vector<std::string> rows{path};
  rows.insert(rows.end(), static_cast<size_t>(below), std::string(path.size(), '#'));
  return rows;
}

enum class Kind { Stage, Daily, Tutorial };

class ResultsTipsTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    AddLevel("short", {"S#####E", "#######"});
    AddLevel("medium", Raised("S#p#c#p#^#p###E", 8));
    AddLevel("hard", Raised("S#p#c#p#^#p###E", 16));
    AddLevel("bonus", Raised("S#p#c#p#^#p###E", 24));
    TwinEveryTip();
  }
  void TearDown() override {
    platform::PlatformChecker::Reset();
    engine::Localization::Reset();
    ResultsGuiTest::TearDown();
  }
  // Every tip key gets a ".TV" twin in every table (the shipped twins kept), so which keys take
  // the TV rule shows on each of them.
  void TwinEveryTip() {
    std::filesystem::create_directories(assets_.path() / "localization");
    for (const auto& code : engine::Localization::SupportedLanguages()) {
      auto table = engine::Resources::LoadJson("localization/" + code);
      ASSERT_TRUE(table) << code;
      auto twinned = *table;
      for (const auto& [key, text] : table->items()) {
        const bool tip = key.starts_with("Tip.") || key.starts_with("Tutorial.Tip.");
        if (tip && !key.ends_with(".TV") && !table->contains(key + ".TV"))
          twinned[key + ".TV"] = "[TV] " + text.get<std::string>();
      }
      std::ofstream(assets_.path() / "localization" / (code + ".json")) << twinned.dump();
    }
    engine::Resources::ClearCache();
    engine::Localization::Reset();
  }
  static void UsePlatform(bool tv) {
    engine::Settings::SetString("PlatformType", tv ? "ANDROID_TV" : "ANDROID");
    platform::PlatformChecker::Reset();
  }
  // Plays a run of the kind to its results: a stage on its course without a tap, a daily run
  // ended by a win or a death, a tutorial section on its course.
  bool Play(Kind kind, const std::string& course, bool win, int32_t section) {
    if (kind == Kind::Stage) {
      if (!LoadStage(course)) return false;
      Press(Ingame(), "ButtonPlayGame");
      return RunToResults();
    }
    core::HandOffTable t;
    if (kind == Kind::Daily) {
      gameplay::DailyChallengeData daily;
      daily.difficulty = core::DailyChallengeDifficulty::Easy;
      daily.numberOfTiles = 40;
      daily.easyWeight = 1;
      t[gameplay::GameController::DailyChallengeDataKey] = daily;
      if (!Load(t)) return false;
      Press(Ingame(), "ButtonPlayGame");
      Step(20);
      if (win)
        game().FinishGame();
      else
        game().KillBall();
      return RunToResults();
    }
    gameplay::TutorialData data(section);
    data.levelResource = course;
    t[gameplay::GameController::TutorialDataKey] = data;
    if (!Load(t)) return false;
    // The section's popup holds game time until its OK.
    if (!StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60)) return false;
    Press(Root().popupPanelManager->CurrentlyOpen(), "ButtonOkPressed");
    Step(40);
    Press(Ingame(), "ButtonPlayGame");
    return RunToResults();
  }
};

TEST_F(ResultsTipsTest, TheTipFollowsTheRunsKindOutcomeLaneAndPlatform) {
  struct Case {
    const char* what;
    Kind kind;
    const char* course;
    int32_t section;
    bool win;
    core::LaneType lane;  // of the ball's row at the end (stage runs)
    const char* key;
    int count;    // 0: the key as it stands, else key + "." + 1..count
    bool tvRule;  // the key's ".TV" twin is shown on Android TV
  };
  using core::LaneType;
  const Case cases[] = {
      {"stage won below the first star", Kind::Stage, "short", 0, true, LaneType::Easy,
       "Tip.StageFinished.WithoutStar", 0, false},
      {"stage won with a star", Kind::Stage, "points", 0, true, LaneType::Easy, "Tip.StageFinished", 3, true},
      {"died in the easy lane", Kind::Stage, "spiked", 0, false, LaneType::Easy, "Tip.DiedElsewhere", 4,
       true},
      {"died in the medium lane", Kind::Stage, "medium", 0, false, LaneType::Medium, "Tip.DiedElsewhere", 4,
       true},
      {"died in the hard lane", Kind::Stage, "hard", 0, false, LaneType::Hard, "Tip.DiedOnHard", 3, true},
      {"died in a bonus row", Kind::Stage, "bonus", 0, false, LaneType::Bonus, "Tip.DiedElsewhere", 4, true},
      {"daily won", Kind::Daily, "", 0, true, LaneType::Easy, "Tip.DailyFinished", 2, true},
      {"daily lost", Kind::Daily, "", 0, false, LaneType::Easy, "Tip.DiedOnDaily", 2, true},
      {"tutorial won", Kind::Tutorial, "short", 3, true, LaneType::Easy, "Tutorial.Tip.Finished.3", 0, true},
      {"tutorial lost", Kind::Tutorial, "spiked", 1, false, LaneType::Easy, "Tutorial.Tip.Died.1", 0, true},
  };
  for (const bool tv : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (tv ? " on TV" : " on a phone"));
      UsePlatform(tv);
      ASSERT_TRUE(Play(c.kind, c.course, c.win, c.section));
      ASSERT_EQ(game().state == gameplay::GameState::FinishedSuccess, c.win);
      if (c.kind == Kind::Stage) {
        const auto* ball = game().ballController->ball();
        ASSERT_EQ(core::LaneCalculator::GetDifficultyForHeight(ball->currentPosition.height, 8), c.lane);
      }
      std::vector<std::string> allowed;
      for (int n = c.count ? 1 : 0; n <= c.count; ++n) {
        std::string key = c.count ? std::string(c.key) + "." + std::to_string(n) : c.key;
        if (tv && c.tvRule) key += ".TV";
        allowed.push_back(engine::Localization::GetText(key));
      }
      const std::string shown = Results()->hintText->text();
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), shown), allowed.end()) << shown;
      // A tutorial section shows only one way on: the next section after a win, a retry after a death.
      if (c.kind == Kind::Tutorial) {
        EXPECT_EQ(Results()->nextButon->gameObject()->activeSelf(), c.win);
        EXPECT_EQ(Results()->restartButton->gameObject()->activeSelf(), !c.win);
      }
    }
  }
}

}  // namespace

namespace {

struct PlatformEvents : gameplay::IGamePlatform {
  std::vector<std::pair<std::string, int32_t>> increments;
  void SubmitScore(const std::string&, int64_t, std::function<void(bool, const std::string&)>) override {}
  void IncrementAchievement(const std::string&, int32_t, int32_t) override {}
  void UnlockAchievement(const std::string&) override {}
  void IncrementEvent(const std::string& name, int32_t increment) override {
    increments.emplace_back(name, increment);
  }
};

class ResultsPricesTest : public ResultsGuiTest {
 protected:
  void SetUp() override {
    ResultsGuiTest::SetUp();
    gameplay::RunServices::gamePlatform = events;
    // The popup itself belongs to the meta-game; a plain panel in its place keeps what it was
    // opened with in the layer's history.
    std::filesystem::create_directories(assets_.path() / "ui" / "popups");
    std::ofstream(assets_.path() / "ui" / "popups" / "NotEnoughCoinsPopup.json")
        << R"({"name": "NotEnoughCoinsPopup", "rect": {"stretch": true},
              "components": [{"type": "CanvasGroup"}, {"type": "MenuPanel"}]})";
    engine::Resources::ClearCache();
    engine::Layouts::ClearCache();
  }
  void TearDown() override {
    engine::Layouts::ClearCache();
    gameplay::RunServices::gamePlatform.reset();
    ResultsGuiTest::TearDown();
  }
  // The spiked course with a value on its checkpoint (column 4 of the path row), or none.
  void AddValued(const std::string& name, std::optional<int32_t> value) {
    auto level = screenstest::Course(kSpiked);
    if (value) level->checkpointValues.Set(core::Position(4, 1), *value);
    AddLevel(name, *level);
  }
  bool DieOn(const std::string& course, std::function<void(core::SaveManager&)> before) {
    if (!LoadStage(course, std::move(before))) return false;
    Press(Ingame(), "ButtonPlayGame");
    return RunToResults() && game().state == gameplay::GameState::FinishedFailed;
  }
  // The shortfall the not-enough-coins popup was opened with, or -1 when it was not opened.
  int32_t Shortfall() {
    auto* layer = Results()->GetMenuSystem()->popupLayer.get();
    auto* popup = layer->InstanceOf(Results()->coinPopup);
    for (auto it = layer->panelHistory.rbegin(); it != layer->panelHistory.rend(); ++it)
      if (popup && it->panelInstance.get() == popup && it->panelData) {
        EXPECT_NE(core::HandOffValue<bool>(*it->panelData, "EnableBackground"), nullptr);
        const auto* d = core::HandOffValue<int32_t>(*it->panelData, "difference");
        return d ? *d : -2;
      }
    return -1;
  }
  bool Revived() {
    return StepUntil(
        [&] { return game().IsRestarted() && game().state == gameplay::GameState::BallAppeared; }, 600);
  }
  std::shared_ptr<PlatformEvents> events = std::make_shared<PlatformEvents>();
};

TEST_F(ResultsPricesTest, TheCheckpointsValuePricesTheRevivalAndOnlyAPaidRevivalTakesCoins) {
  // Shipped tuning: costs 10, 20, 30, 50 by value, 30 otherwise.
  struct Case {
    const char* what;
    std::optional<int32_t> value;
    int32_t coins;
    bool freeRight;
    bool zeroPriced;    // the value's table entry set to 0 coins
    const char* price;  // the price shown, or nullptr for the free look
    bool revives;
    int32_t left;         // coins after the press
    int32_t shortfall;    // of the not-enough-coins popup, -1 for none
    const char* tracked;  // the tracking point, or nullptr
  };
  const Case cases[] = {
      {"the first entry, paid exactly", 0, 10, false, false, "10", true, 0, -1, "brq_useCoin_bringBack:无"},
      {"the last entry", 3, 120, false, false, "50", true, 70, -1, "brq_useCoin_bringBack:无"},
      {"one coin short of the last entry", 3, 49, false, false, "50", false, 49, 1,
       "brq_leakCoin_bringBack:无"},
      {"no coins at all", 1, 0, false, false, "20", false, 0, 20, "brq_leakCoin_bringBack:无"},
      {"a value beyond the table", 4, 12, false, false, "30", false, 12, 18, "brq_leakCoin_bringBack:无"},
      {"no value", std::nullopt, 100, false, false, "30", true, 70, -1, "brq_useCoin_bringBack:无"},
      {"an entry of no coins", 2, 5, false, true, nullptr, true, 5, -1, "brq_useCoin_bringBack:无"},
      {"the free right over a price", 3, 5, true, false, nullptr, true, 5, -1, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string course = "valued" + std::to_string(n++);
    AddValued(course, c.value);
    tracking->titles.clear();
    events->increments.clear();
    std::function<void()> restore = [] {};
    ASSERT_TRUE(DieOn(course, [&](core::SaveManager& s) {
      s.SetFreeCheckpoints(c.freeRight);
      s.AddCoinsOutsideOfStage(c.coins - s.GetTotalCollectedCoins());
      if (c.zeroPriced) {
        auto& costs = core::ConfigDatabase::Instance()->checkpointConfig.checkpointCosts;
        restore = [i = *c.value, was = costs.at(*c.value)] {
          core::ConfigDatabase::Instance()->checkpointConfig.checkpointCosts.at(i) = was;
        };
        costs.at(*c.value) = 0;
      }
    }));
    ASSERT_EQ(game().PlayStats()->lastCheckpointValue, c.value.value_or(-1));
    auto& variant = *Results()->checkpointButtonReference;
    ASSERT_TRUE(variant.gameObject()->activeSelf());
    EXPECT_EQ(variant.costObject->activeSelf(), c.price != nullptr);
    EXPECT_EQ(variant.freeObject->activeSelf(), c.price == nullptr);
    if (c.price) EXPECT_EQ(variant.checkpointCostText->text(), c.price);

    Press(Results(), "ButtonCheckpointPressed");
    EXPECT_EQ(save().GetTotalCollectedCoins(), c.left);
    EXPECT_EQ(tracking->titles, c.tracked ? std::vector<std::string>{c.tracked} : std::vector<std::string>{});
    // The platform counts a paid revival by its price; a free right or a refusal counts nothing.
    const int32_t paid = c.coins - c.left;
    const bool counted = c.revives && !c.freeRight;
    using Increments = std::vector<std::pair<std::string, int32_t>>;
    const Increments expected =
        counted
            ? Increments{{gameplay::GooglePlayEventName(gameplay::GooglePlayEvents::CheckpointUsed), paid}}
            : Increments{};
    EXPECT_EQ(events->increments, expected);
    if (c.revives) {
      EXPECT_TRUE(Revived());
      EXPECT_EQ(game().ballController->initialStartPosition.index, 4);
    } else {
      // A refusal changes nothing but the popup: same coins, same screen, same offer.
      Step(60);
      EXPECT_EQ(Shortfall(), c.shortfall);
      EXPECT_FALSE(game().IsRestarted());
      EXPECT_EQ(save().GetTotalCollectedCoins(), c.left);
      EXPECT_EQ(Root().gameGuiPanelManager->CurrentlyOpen(), Results());
      EXPECT_TRUE(variant.gameObject()->activeSelf());
    }
    EXPECT_GE(save().GetTotalCollectedCoins(), 0);
    restore();
  }
}

TEST_F(ResultsPricesTest, EachRevivalOfARunCostsTheSamePriceUntilTheCoinsRunShort) {
  AddValued("valued", 1);  // 20 coins
  ASSERT_TRUE(DieOn("valued", Coins(45)));
  for (const int32_t left : {25, 5}) {
    SCOPED_TRACE(left);
    EXPECT_EQ(Results()->checkpointButtonReference->checkpointCostText->text(), "20");
    Press(Results(), "ButtonCheckpointPressed");
    EXPECT_EQ(save().GetTotalCollectedCoins(), left);
    ASSERT_TRUE(Revived());
    // The revived run dies at the same spike after the same checkpoint.
    Press(Ingame(), "ButtonPlayGame");
    ASSERT_TRUE(RunToResults());
    ASSERT_EQ(game().state, gameplay::GameState::FinishedFailed);
    EXPECT_EQ(game().PlayStats()->lastCheckpointValue, 1);
  }
  Press(Results(), "ButtonCheckpointPressed");
  Step(30);
  EXPECT_EQ(Shortfall(), 15);
  EXPECT_EQ(save().GetTotalCollectedCoins(), 5);
  EXPECT_EQ(tracking->titles,
            (std::vector<std::string>{"brq_useCoin_bringBack:无", "brq_useCoin_bringBack:无",
                                      "brq_leakCoin_bringBack:无"}));
}

}  // namespace
