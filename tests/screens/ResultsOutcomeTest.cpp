// What the results screen shows for each kind of run and outcome: the stars lit by the points,
// the tip by the run's kind, outcome, lane and platform, and the ways on.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/language/LocalizedText.h"
#include "core/levels/LaneCalculator.h"
#include "core/ui/MessagePopup.h"
#include "core/ui/WaitingBlocker.h"
#include "core/util/InternetChecker.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/view/Ball.h"
#include "platform/PlatformChecker.h"
#include "screens/GameScreenServices.h"
#include "screens/ResultsGuiFixture.h"

namespace {

using resultstest::ResultsGuiTest;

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

// The game scene has no connectivity test of its own: the screen's check brings one, so the share
// acts when the network answers and the no-connection dialog comes when it does not.
TEST_F(ResultsGuiTest, TheShareAsksTheNetworkAndActsOnlyWhenConnected) {
  int shared = 0;
  screens::GameScreenServices::share = [&] { ++shared; };
  ASSERT_TRUE(LoadStage("points"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  auto* popups = Root().popupPanelManager.get();
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "connected" : "offline");
    shared = 0;
    core::InternetChecker::SetResolver([online](const std::string&) { return online; });
    ASSERT_NE(core::InternetChecker::Instance(), nullptr);
    core::InternetChecker::Instance()->timeoutSeconds = 1e6;  // the worker's answer, not the time-out
    Press(Results(), "ButtonFacebookPressed");
    ASSERT_TRUE(StepUntil([] { return !core::WaitingBlocker::Instance()->IsWaiting(); }, 6000));
    Step(30);
    EXPECT_EQ(shared, online ? 1 : 0);
    auto* dialog = dynamic_cast<core::MessagePopup*>(popups->CurrentlyOpen());
    EXPECT_EQ(dialog != nullptr, !online);
    if (dialog) popups->CloseCurrent();
    Step(30);
  }
  core::InternetChecker::SetResolver(nullptr);
  screens::GameScreenServices::share = nullptr;
}

TEST_F(ResultsGuiTest, OnlyAFinishedRunShowsAHundredAndInGreen) {
  const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
  // A death a hair before the end.
  ASSERT_TRUE(LoadStage("spiked"));
  auto nearly = game().onBallKilled.Subscribe([this] { game().PlayStats()->progress = 0.996f; });
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  ASSERT_EQ(game().state, gameplay::GameState::FinishedFailed);
  EXPECT_EQ(Results()->percentProgress->text(), "99%");
  EXPECT_EQ(Results()->percentProgress->percentageText->color, red);
  EXPECT_EQ(Results()->bestPercentProgress->text(), "99%");
  nearly.Reset();
  AddLevel("short", {"S#####E", "#######"});
  ASSERT_TRUE(LoadStage("short"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  EXPECT_EQ(Results()->percentProgress->text(), "100%");
  EXPECT_EQ(Results()->percentProgress->percentageText->color, green);
}

TEST_F(ResultsGuiTest, TheCardStandsInTheMiddleAloneAndBesideTheRevivalAsAPair) {
  // Finished: no revival panel, the card alone in the middle.
  AddLevel("short", {"S#####E", "#######"});
  ASSERT_TRUE(LoadStage("short"));
  Press(Ingame(), "ButtonPlayGame");
  ASSERT_TRUE(RunToResults());
  const auto screen = engine::RectTransform::Of(Results()->gameObject())->worldRect();
  const float middle = screen.x + screen.width / 2;
  const auto alone = Results()->card->worldRect();
  EXPECT_NEAR(alone.x + alone.width / 2, middle, 1);
  // Died past the checkpoint: the card and the panel beside it, the two of them in the middle.
  ASSERT_TRUE(DieAfterTheCheckpoint(Coins(100)));
  ASSERT_TRUE(Checkpoint()->activeSelf());
  const auto card = Results()->card->worldRect();
  const auto panel = engine::RectTransform::Of(Checkpoint())->worldRect();
  EXPECT_GT(panel.x, card.x + card.width) << "beside the card, not over it";
  EXPECT_NEAR((card.x + panel.x + panel.width) / 2, middle, 1);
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
