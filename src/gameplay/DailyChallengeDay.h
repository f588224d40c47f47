#pragma once
// The day's daily-challenge data as the daily-event service makes it: the seed is the day's
// number, and the weights and length come from one of the settings of the chosen difficulty,
// picked with the generator seeded by the same number; the coins come from the tuning registry.
// The settings are packaged data ("registries/dailyEvents").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/registries/ConfigRecords.h"
#include "core/util/SeededRandom.h"
#include "gameplay/RunRecords.h"

namespace gameplay {

class DailyChallengeDay {
 public:
  static constexpr const char* kDataResource = "registries/dailyEvents";

  struct Setting {
    float easyWeight = 1, mediumWeight = 0, hardWeight = 0;
    int32_t numberOfTiles = 0;
  };
  struct Settings {
    std::vector<Setting> easySettings, mediumSettings, hardSettings;
  };

  // The packaged settings; one default setting per difficulty when the data is missing (logged).
  static Settings LoadSettings();
  // Whole days from 0001-01-01 to the date (the proleptic Gregorian calendar); nothing for a
  // date that does not exist.
  static std::optional<int32_t> DayNumber(int32_t year, int32_t month, int32_t day);
  // "YYYY-MM-DD" to its day number.
  static std::optional<int32_t> ParseDate(const std::string& text);
  // The setting of a difficulty: the first draw of the generator below the number of settings.
  static Setting GetRandomSetting(core::SeededRandom& random, DailyChallengeDifficulty difficulty,
                                  const Settings& settings);
  static DailyChallengeData ForDay(int32_t dayNumber, DailyChallengeDifficulty difficulty,
                                   const Settings& settings, const core::DailyCoinsConfig& coins);
};

}  // namespace gameplay
