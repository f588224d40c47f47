/*
 * Answers the menus' daily questions and forwards tracking points, falling back to a default
 * record, an empty text or no call while the slot behind them is unfilled.
 */
#include "screens/MenuServices.h"

namespace screens {

gameplay::DailyChallengeData MenuServices::DailyChallengeForToday() {
  if (daily.dailyChallengeForToday) return daily.dailyChallengeForToday();
  return {};
}

std::string MenuServices::NextDayCountdown() {
  return daily.nextDayCountdown ? daily.nextDayCountdown() : "";
}

void MenuServices::TrackingPoint(const std::string& title, const std::string& key) {
  if (auto tracking = gameplay::RunServices::tracking) tracking->TriggerManDian(title, key, "无");
}

}  // namespace screens
