#pragma once
// The analytics service of the plugin manager: sessions, named events (with string parameters,
// timed or not), counted events and errors, for a back end that the platform provides. On the
// devices of this edition the installed service is MockAnalytics, which does nothing; the game
// platform's variant (GooglePlayAnalyitcs) maps event names to its console's identifiers and is
// installed by nothing. The events every screen reports go through the static facade
// AnalyticsManager instead. Main thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

// The game platform's counted events; a value's name is the event name passed to IncrementEvent.
enum class GooglePlayEvents : int32_t {
  DailyChallengeReward = 0,
  DoubleCoinSucceeded = 1,
  OfferWallCompleted = 2,
  CoinsPurchased = 3,
  CharacterSpinned = 4,
  CheckpointUsed = 5,
  SongPurchased = 6,
  InterstitialAppeared = 7,
  RewardedVideoWatched = 8,
  Tutorial1Succeeded = 9,
  Tutorial2Succeeded = 10,
  Tutorial3Succeeded = 11,
  Tutorial4Succeeded = 12,
  StageSucceeded = 13,
  StageFailed = 14,
  DailyChallengeSucceeded = 15,
  DailyChallengeFailed = 16,
  StarsEarned = 17,
};
inline constexpr int kGooglePlayEventCount = 18;
const char* GooglePlayEventName(GooglePlayEvents e);

class Analytics {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~Analytics() = default;
  virtual void Initialize() {}
  virtual void StartSession() = 0;
  virtual void EndSession() = 0;
  virtual void LogEvent(const std::string& eventName, const Parameters& parameters, bool timed) = 0;
  virtual void EndTimedEvent(const std::string& eventName, const Parameters& parameters) = 0;
  virtual void IncrementEvent(const std::string& eventName, int32_t increment) = 0;
  virtual void LogError(const std::string& errorName, const std::string& message,
                        const std::string& errorClass) = 0;

  void LogEvent(const std::string& eventName, const std::string& parameterName,
                const std::string& parameterValue, bool timed);
  // Logs the event once per installation: "AnalyticsLogged_" + name in the settings store
  // remembers that it was.
  void LogEventOnce(const std::string& eventName, const Parameters& parameters);
  void LogEventOnce(const std::string& eventName, const std::string& parameterName,
                    const std::string& parameterValue);
  // The facade's bucketing (AnalyticsManager::RoundDown).
  static int RoundDown(int value, int significance);
};

class MockAnalytics : public Analytics {
 public:
  void StartSession() override {}
  void EndSession() override {}
  void LogEvent(const std::string&, const Parameters&, bool) override {}
  void EndTimedEvent(const std::string&, const Parameters&) override {}
  void IncrementEvent(const std::string&, int32_t) override {}
  void LogError(const std::string&, const std::string&, const std::string&) override {}
};

// Sends nothing either: its operations are the mock's.
class GooglePlayAnalyitcs : public MockAnalytics {
 public:
  // The first identifier given for a name stays.
  void AddEvent(const std::string& eventName, const std::string& eventId);
  // The registered identifier; none (and a warning naming the name) for an unknown name.
  std::optional<std::string> GetEventId(const std::string& eventName) const;

 private:
  std::map<std::string, std::string> eventNameToId;
};

}  // namespace platform
