/*
 * Counts whole days since a stored time, measured from a configurable change hour, and clears the
 * daily challenge once at least one has passed. Clearing also registers a new launch, from which
 * the next count starts.
 */
#include <limits>

#include "core/logging/Logger.h"
#include "core/save/IDailyEvents.h"
#include "core/save/SaveManager.h"

namespace core {

std::int32_t DailyEvents::DaysBetween(std::int64_t previousTime, const SaveDateTime& now, std::int32_t hour) {
  constexpr std::int64_t day = SaveDateTime::TicksPerDay;
  const std::int64_t previous = SaveDateTime::FromBinary(previousTime).LocalWallTicks();
  // Division truncates toward zero, so negative ticks are shifted to round down: with a day of 10,
  // -3 gives -12 / 10 = -1 and a start of -10.
  const std::int64_t dayStart =
      (previous >= 0 ? previous / day : (previous - day + 1) / day) * day + hour * (day / 24);
  const std::int64_t days = (now.LocalWallTicks() - dayStart) / day;
  if (days > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (days < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(days);
}

std::int32_t DailyEvents::DaysSincePreviousTime(std::int64_t previousTime) {
  if (debugAlwaysTomorrow) return 1;
  return DaysBetween(previousTime, SaveManager::localNow(), dayChangeHour);
}

void DailyEvents::ClearOldDailyChallengeProgress() {
  SaveManager* save = SaveManager::Instance();
  if (!save) return;
  const std::int32_t days = DaysSincePreviousTime(save->GetLastGameLaunchTime());
  Logger::Log("Days Since Previous Launch: " + std::to_string(days));
  // A second launch on the same day, or a clock set back, normally gives no positive count and
  // leaves the stored launch time alone.
  if (days > 0) {
    save->ClearDailyChallengeProgress();
    save->RegisterGameLaunch(SaveManager::localNow().ToBinary());
  }
}

}  // namespace core
