// The daily run's coins on the results screen: the count-up with the character's bonus, and the
// doubling paid once, for its own video.
#include "gameplay/PlayStatsController.h"
#include "platform/ADMgr.h"
#include "screens/ResultsGuiFixture.h"

namespace {

using resultstest::ResultsAdsTest;
using resultstest::ResultsGuiTest;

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
