// The after-run rewards: the free level reward once per stage index, the passed-tutorial gift once
// per save, the daily shield offer, and next-run shields moving only into ordinary stage runs.
#include "core/ui/ButtonController.h"
#include "engine/Random.h"
#include "meta/AfterRunRewards.h"
#include "meta/MetaSetup.h"
#include "screens/CheckGameStatus.h"
#include "screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensTest;

class AfterRunRewardsTest : public GameScreensTest {
 protected:
  void SetUp() override {
    meta::RegisterAfterRunRewardKinds();
    AddLevel("short", {"S####E", "######"});
  }
  // Wins the stage at index k of its pack; the name of the popup that opened, or "".
  std::string WinStage(int32_t k, std::function<void(core::SaveManager&)> before = {}) {
    core::HandOffTable t;
    t[gameplay::GameController::StageDataKey] = gameplay::StageData("short", 0, k);
    if (!Load(t, std::move(before))) return "<no run>";
    Press(Ingame(), "ButtonPlayGame");
    if (!RunToResults() || game().state != gameplay::GameState::FinishedSuccess) return "<lost>";
    auto* popup = Root().popupPanelManager->CurrentlyOpen();
    return popup ? popup->gameObject()->name() : "";
  }
};

TEST_F(AfterRunRewardsTest, TheFreeRewardOpensOncePerStageIndexSharedAcrossPacks) {
  EXPECT_EQ(WinStage(1), "FreeRewardPopup");
  auto* popup = Root().popupPanelManager->CurrentlyOpen();
  // Taking it: 20 coins, and the next-run shields set (not added) to one.
  save().SetPlayerNextLevelShieldCount(3);
  const int32_t coins = save().GetTotalCollectedCoins();
  auto* take = popup->gameObject()->FindChild("Window/Take")->GetComponent<engine::UIButton>();
  take->onClick.Raise();
  EXPECT_EQ(save().GetTotalCollectedCoins(), coins + 20);
  EXPECT_EQ(save().GetPlayerNextLevelShieldCount(), 1);
  // The same index again (in any pack) opens nothing.
  EXPECT_EQ(WinStage(1), "");
}

TEST_F(AfterRunRewardsTest, FromTheFourthStageOfAPackTheGiftIsDrawnAndMarkedTakenEitherWay) {
  // The first three stages always offer it; from index 3 a draw below 15 of 1..99 does. A draw
  // that keeps the popup closed still marks the gift taken.
  struct Case {
    int32_t index;
    uint32_t draw;  // what every 1..99 draw gives (other draws still vary)
    bool popup;
  } cases[] = {{2, 91, true}, {3, 91, false}, {3, 1, true}, {7, 91, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.index) + " drawing " + std::to_string(c.draw));
    engine::Random::SetSource([n = uint32_t{0}, d = c.draw]() mutable { return 99 * ++n + d - 1; });
    const auto open = [&](core::SaveManager& s) { s.GetLevelGiftDict().Set(c.index, false); };
    EXPECT_EQ(WinStage(c.index, open), c.popup ? "FreeRewardPopup" : "");
    engine::Random::SetSource(nullptr);
    EXPECT_FALSE(save().CanGetWinLevelGift(c.index));
  }
}

TEST_F(AfterRunRewardsTest, ThePassedTutorialGiftOpensOncePerSave) {
  AddLevel("tutorial4", {"S####E", "######"});
  auto winSection = [&] {
    gameplay::TutorialData data(4);
    core::HandOffTable t;
    t[gameplay::GameController::TutorialDataKey] = data;
    if (!Load(t)) return std::string("<no run>");
    StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60);
    Press(Root().popupPanelManager->CurrentlyOpen(), "ButtonOkPressed");
    Step(40);
    Press(Ingame(), "ButtonPlayGame");
    if (!RunToResults()) return std::string("<no end>");
    auto* popup = Root().popupPanelManager->CurrentlyOpen();
    return popup ? popup->gameObject()->name() : std::string();
  };
  EXPECT_EQ(winSection(), "PassTutorialPopup");
  EXPECT_EQ(screens::CheckGameStatus::TutorialPanelStatus(), 1);
  // Taken once: the spent gain button stays spent through the unlock that any other tap is.
  auto* gain = Root().popupPanelManager->CurrentlyOpen()->gameObject()->FindChild("Window/Interact/Gain");
  ASSERT_NE(gain, nullptr);
  const int32_t coins = save().GetTotalCollectedCoins();
  gain->GetComponent<engine::UIButton>()->onClick.Raise();
  EXPECT_EQ(save().GetTotalCollectedCoins(), coins + 100);
  core::ButtonController::onClickEvent.Raise(false);
  EXPECT_FALSE(gain->GetComponent<engine::UIButton>()->IsInteractable());
  EXPECT_EQ(winSection(), "");
}

TEST_F(AfterRunRewardsTest, TheDailyShieldOfferNeedsItsPriceAndIsTakenOnce) {
  ASSERT_TRUE(LoadStage(
      "short", [](core::SaveManager& s) { s.AddCoinsOutsideOfStage(29 - s.GetTotalCollectedCoins()); }));
  auto* object = engine::GameObject::Create("Offer", Root().gameObject());
  engine::Ref<meta::BuyDailyShiled> offer = object->AddComponent<meta::BuyDailyShiled>();
  offer->Buy();
  EXPECT_EQ(save().GetTotalCollectedCoins(), 29);
  EXPECT_EQ(save().GetPlayerNextLevelDailyShieldCount(), 0);
  save().AddCoinsOutsideOfStage(1);
  offer->Buy();
  offer->Buy();
  EXPECT_EQ(save().GetTotalCollectedCoins(), 0);
  EXPECT_EQ(save().GetPlayerNextLevelDailyShieldCount(), 3);
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->IsPurchased);
}

TEST_F(AfterRunRewardsTest, NextRunShieldsWaitForAnOrdinaryStage) {
  // A permanent-shield stage keeps its three; the stored ones stay for later.
  ASSERT_TRUE(LoadStage("short", [](core::SaveManager& s) {
    s.ExpandSave_Set_PermanentShield(1);
    s.SetPlayerNextLevelShieldCount(2);
  }));
  Press(Ingame(), "ButtonPlayGame");
  Step(2);
  EXPECT_EQ(game().PlayStats()->shields, 3);
  EXPECT_EQ(save().GetPlayerNextLevelShieldCount(), 2);
}

}  // namespace
