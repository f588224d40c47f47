#pragma once
// What the save facade asks of the daily-event service: the day count since a stored date-time
// and the clearing of a daily challenge left from an earlier day. The meta-game's controller
// implements it; until it is installed, DailyEvents gives the same day arithmetic.
#include <cstdint>
#include <functional>

#include "core/save/SaveDateTime.h"

namespace core {

class IDailyEvents {
 public:
  virtual ~IDailyEvents() = default;
  // Whole days from the calendar day of `previousTime` (a 64-bit date-time) at the day-change
  // hour to now; a very large count for 0.
  virtual std::int32_t DaysSincePreviousTime(std::int64_t previousTime) = 0;
  // When a day has passed since the last registered launch: clears the daily progress and
  // registers a launch now.
  virtual void ClearOldDailyChallengeProgress() = 0;
};

class DailyEvents : public IDailyEvents {
 public:
  static inline bool debugAlwaysTomorrow = false;  // every day count is 1
  static inline std::int32_t dayChangeHour = 0;    // 0: midnight

  std::int32_t DaysSincePreviousTime(std::int64_t previousTime) override;
  void ClearOldDailyChallengeProgress() override;

  // The day count between two date-times in the device's time zone.
  static std::int32_t DaysBetween(std::int64_t previousTime, const SaveDateTime& now, std::int32_t hour);
};

}  // namespace core
