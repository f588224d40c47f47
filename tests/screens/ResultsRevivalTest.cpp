// The results screen's revival from the last checkpoint for coins: the price by the checkpoint's
// value, the free right, the refusal when the coins run short (nothing taken, the popup told the
// shortfall) and no revival where none can happen.
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "core/language/LocalizedText.h"
#include "core/registries/ConfigDatabase.h"
#include "engine/Layouts.h"
#include "engine/Resources.h"
#include "gameplay/PlayStatsController.h"
#include "screens/GameScreenServices.h"
#include "screens/ResultsGuiFixture.h"

namespace {

using resultstest::kSpiked;
using resultstest::ResultsGuiTest;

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
