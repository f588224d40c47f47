/*
 * Checks how a calendar date becomes a day number and how that number, used as the seed, picks the
 * day's setting and coin count. The expected picks rest on the first draw of the generator seeded
 * with 738885.
 */
#include <gtest/gtest.h>

#include "core/util/SeededRandom.h"
#include "gameplay/DailyChallengeDay.h"

namespace {

using gameplay::DailyChallengeDay;

TEST(DailyChallengeDayTest, DayNumbersCountFromTheFirstCalendarDay) {
  EXPECT_EQ(DailyChallengeDay::DayNumber(1, 1, 1), 0);
  EXPECT_EQ(DailyChallengeDay::DayNumber(2021, 6, 11), 737951);
  EXPECT_EQ(DailyChallengeDay::DayNumber(2024, 1, 1), 738885);
  // 31 days of January, then 28 more from 1 to 29 February.
  EXPECT_EQ(DailyChallengeDay::DayNumber(2024, 2, 29), 738885 + 31 + 28);
  EXPECT_EQ(DailyChallengeDay::ParseDate("2024-01-01"), 738885);
  // Several of these have the right length of ten characters, so the dashes, each digit and the
  // month's real length must be checked too.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "20240101xx", "0000-01-01", "2024-01-3a"})
    EXPECT_FALSE(DailyChallengeDay::ParseDate(bad)) << bad;
}

TEST(DailyChallengeDayTest, TheDaysSettingAndCoins) {
  DailyChallengeDay::Settings settings;
  // Both lists have four entries, so the same first draw picks index 3 in each: 103 tiles from
  // hard, 13 from easy.
  for (int i = 0; i < 4; ++i) {
    settings.hardSettings.push_back({0.1f * i, 0.2f, 0.7f, 100 + i});
    settings.easySettings.push_back({1, 0, 0, 10 + i});
  }
  settings.mediumSettings.push_back({0, 1, 0, 50});
  core::SeededRandom random(738885);
  EXPECT_EQ(DailyChallengeDay::GetRandomSetting(random, core::DailyChallengeDifficulty::Hard, settings)
                .numberOfTiles,
            103);  // the first draw below four is 3
  const core::DailyCoinsConfig coins{10, 20, 40};
  const auto hard = DailyChallengeDay::ForDay(738885, core::DailyChallengeDifficulty::Hard, settings, coins);
  EXPECT_EQ(hard.seed, 738885);
  EXPECT_EQ(hard.numberOfTiles, 103);
  // The weight of entry 3, 0.1 * 3, shows that the whole setting was taken and not just its tile
  // count.
  EXPECT_FLOAT_EQ(hard.easyWeight, 0.3f);
  EXPECT_EQ(hard.numberOfCoins, 40);
  EXPECT_EQ(hard.difficulty, core::DailyChallengeDifficulty::Hard);
  // Unselected draws from the easy settings and offers no coins.
  const auto none =
      DailyChallengeDay::ForDay(738885, core::DailyChallengeDifficulty::Unselected, settings, coins);
  EXPECT_EQ(none.numberOfTiles, 13);
  EXPECT_EQ(none.numberOfCoins, 0);
}

}  // namespace
