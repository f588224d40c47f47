/*
 * Reduces the convenience forms of logging to the one virtual LogEvent that a back end implements,
 * and holds the name lookups for counted events. The once-only form puts a marker in the settings
 * store around that call, so it holds across launches, while identifiers added by AddEvent last
 * only as long as their object.
 */
#include "platform/Analytics.h"

#include "core/logging/Logger.h"
#include "engine/Settings.h"
#include "platform/AnalyticsManager.h"

namespace platform {

// The table is indexed by the enum's value, so both must keep the same order: StageFailed is 14
// and names[14] is "StageFailed". A value outside 0 to 17 gives an empty text.
const char* GooglePlayEventName(GooglePlayEvents e) {
  static const char* const names[kGooglePlayEventCount] = {
      "DailyChallengeReward", "DoubleCoinSucceeded", "OfferWallCompleted", "CoinsPurchased",
      "CharacterSpinned",     "CheckpointUsed",      "SongPurchased",      "InterstitialAppeared",
      "RewardedVideoWatched", "Tutorial1Succeeded",  "Tutorial2Succeeded", "Tutorial3Succeeded",
      "Tutorial4Succeeded",   "StageSucceeded",      "StageFailed",        "DailyChallengeSucceeded",
      "DailyChallengeFailed", "StarsEarned"};
  const int i = static_cast<int>(e);
  return i >= 0 && i < kGooglePlayEventCount ? names[i] : "";
}

void Analytics::LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue, bool timed) {
  LogEvent(eventName, Parameters{{parameterName, parameterValue}}, timed);
}

// The marker depends on the event name alone, so the same name with other parameters is not logged
// again.
void Analytics::LogEventOnce(const std::string& eventName, const Parameters& parameters) {
  const std::string key = "AnalyticsLogged_" + eventName;
  if (engine::Settings::GetInt(key, 0) != 0) return;
  LogEvent(eventName, parameters, false);
  engine::Settings::SetInt(key, 1);
  engine::Settings::SaveSoon();
}

void Analytics::LogEventOnce(const std::string& eventName, const std::string& parameterName,
                             const std::string& parameterValue) {
  LogEventOnce(eventName, Parameters{{parameterName, parameterValue}});
}

int Analytics::RoundDown(int value, int significance) {
  return AnalyticsManager::RoundDown(value, significance);
}

void GooglePlayAnalyitcs::AddEvent(const std::string& eventName, const std::string& eventId) {
  eventNameToId.emplace(eventName, eventId);
}

std::optional<std::string> GooglePlayAnalyitcs::GetEventId(const std::string& eventName) const {
  if (auto it = eventNameToId.find(eventName); it != eventNameToId.end()) return it->second;
  core::Logger::LogWarning("Nincs ilyen event név felvéve: " + eventName);
  return std::nullopt;
}

}  // namespace platform
