// The game scene's not-enough-coins popup: a shield pack the player cannot pay opens it with the
// missing coins, the play button waits while it is up, and its two ways to earn coins (the daily
// run, the store) lead somewhere from the game scene too.
#include "gameplay/RunServices.h"
#include "meta/CoinPopups.h"
#include "meta/MetaSetup.h"
#include "screens/GameScreensFixture.h"
#include "screens/ScreensSetup.h"

namespace {

class GameCoinPopupTest : public screenstest::GameScreensTest {
 protected:
  void SetUp() override {
    screens::Install();
    meta::Install();
    AddLevel("flat", {"S#########E", "###########"});
  }
  void TearDown() override { meta::NotEnoughCoinsPopup::isNotEnoughOpen = false; }
  // A stage run whose shield pack could not be paid: the popup up in front of play.
  meta::NotEnoughCoinsPopup* PopupOverAStage() {
    if (!LoadStage("flat")) return nullptr;
    gameplay::RunServices::openNotEnoughCoinsPopup(12);
    if (!StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60)) return nullptr;
    Step(30);
    return dynamic_cast<meta::NotEnoughCoinsPopup*>(Root().popupPanelManager->CurrentlyOpen());
  }
  core::MenuPanel* Screen() { return Root().gameGuiPanelManager->CurrentlyOpen(); }
  bool Dimmed() { return Root().backgroundObject->activeSelf(); }
};

TEST_F(GameCoinPopupTest, AnUnaffordablePackOpensThePopupAndHoldsPlay) {
  ASSERT_TRUE(LoadStage("flat"));
  ASSERT_TRUE(gameplay::RunServices::openNotEnoughCoinsPopup);
  gameplay::RunServices::openNotEnoughCoinsPopup(12);
  ASSERT_TRUE(StepUntil([&] { return Root().popupPanelManager->CurrentlyOpen() != nullptr; }, 60));
  auto* popup = dynamic_cast<meta::NotEnoughCoinsPopup*>(Root().popupPanelManager->CurrentlyOpen());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
  EXPECT_NE(popup->messageText->text().find("12"), std::string::npos);
  Press(Ingame(), "ButtonPlayGame");
  EXPECT_EQ(game().state, gameplay::GameState::BallAppeared);
  Root().popupPanelManager->CloseCurrent();
  Step(30);
  EXPECT_FALSE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
  Press(Ingame(), "ButtonPlayGame");
  EXPECT_EQ(game().state, gameplay::GameState::Playing);
}

// With today's difficulty chosen the popup's daily button starts the daily run, and that run can
// be played: its set-up clears the popup's open flag, which the scene left behind did not.
TEST_F(GameCoinPopupTest, ADailyRunStartedFromThePopupCanBePlayed) {
  auto* popup = PopupOverAStage();
  ASSERT_NE(popup, nullptr);
  save().SetDailyChallengeDifficulty(core::DailyChallengeDifficulty::Easy);
  Press(popup, "ButtonDailyChallengePressed");
  ASSERT_TRUE(StepUntil(
      [&] {
        auto* g = gameplay::GameController::Instance();
        return g && g->IsDailyChallenge() && g->state == gameplay::GameState::BallAppeared && Ingame() &&
               Ingame()->isActiveAndEnabled();
      },
      900));
  EXPECT_FALSE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
  Press(Ingame(), "ButtonPlayGame");
  EXPECT_EQ(game().state, gameplay::GameState::Playing);
}

// Without a difficulty chosen today the daily button opens the difficulty screen, and the store
// button the store, over the run; leaving either brings the run back undimmed and playable.
TEST_F(GameCoinPopupTest, TheDifficultyScreenAndTheStoreOpenOverTheRunAndLeaveIt) {
  for (const char* button : {"ButtonDailyChallengePressed", "ButtonStorePressed"}) {
    SCOPED_TRACE(button);
    auto* popup = PopupOverAStage();
    ASSERT_NE(popup, nullptr);
    const std::string opened =
        std::string(button) == "ButtonStorePressed" ? "panels/StoreGui" : "panels/DifficutlySelectGui";
    Press(popup, button);
    ASSERT_TRUE(StepUntil(
        [&] { return Screen() && Screen() == Root().gameGuiPanelManager->InstanceOf(opened); }, 120));
    Step(60);
    EXPECT_TRUE(Dimmed());
    EXPECT_FALSE(meta::NotEnoughCoinsPopup::isNotEnoughOpen);
    Screen()->ButtonBackToPreviousScreen();
    ASSERT_TRUE(StepUntil([&] { return Screen() == Ingame(); }, 120));
    Step(60);
    EXPECT_FALSE(Dimmed());
    Press(Ingame(), "ButtonPlayGame");
    EXPECT_EQ(game().state, gameplay::GameState::Playing);
  }
}

}  // namespace
