// The daily run's coins on the results screen: the count-up with the character's bonus, and the
// doubling paid once, for its own video.
#include "engine/ui/RectTransform.h"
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
  // The next-run shield offer covers none of the screen's texts and stays on its card.
  const auto offer = engine::RectTransform::Of(Results()->dailyShieldObj.get())->worldRect();
  const auto overlaps = [&](engine::GameObject* o) {
    const auto r = engine::RectTransform::Of(o)->worldRect();
    return offer.x < r.x + r.width && r.x < offer.x + offer.width && offer.y < r.y + r.height &&
           r.y < offer.y + offer.height;
  };
  for (engine::GameObject* text : {Results()->bestDailyPercentProgress->gameObject(),
                                   Results()->dailyProgress->gameObject(), Results()->hintText->gameObject()})
    EXPECT_FALSE(overlaps(text)) << text->name();
  // Above the card's lip and shadow, which take the last 50 of its 800 units.
  const auto card = Results()->card->worldRect();
  EXPECT_GE(offer.y, card.y + card.height * 50 / 800);
  EXPECT_LE(offer.x + offer.width, card.x + card.width);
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
