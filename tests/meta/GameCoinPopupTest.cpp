// The game scene's not-enough-coins popup: a shield pack the player cannot pay opens it with the
// missing coins, and the play button waits while it is up.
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

}  // namespace
