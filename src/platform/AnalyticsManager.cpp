#include "platform/AnalyticsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Settings.h"

namespace platform {

engine::Event<const std::string&, const AnalyticsParameters&>& AnalyticsManager::onEventLogged() {
  static engine::Event<const std::string&, const AnalyticsParameters&> event;
  return event;
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  onEventLogged().Raise(name, parameters);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
  LogEvent(name, AnalyticsParameters{{parameterName, parameterValue}});
}

void AnalyticsManager::CheckedLogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  const std::string key = "Analytics_" + name;
  if (engine::Settings::GetString(key, "notExists") != "notExists") return;
  LogEvent(name, parameters);
  engine::Settings::SetString(key, "EXISTS");
  engine::Settings::SaveSoon();  // often at a run's end: that frame does not wait for the disk
}

int AnalyticsManager::RoundDown(int value, int significance) {
  if (significance == 0) return 0;
  // Whole-number floor division: a float quotient loses digits above 2^24, and the product of
  // a negative value's floor can leave the int range, so it is held at its limits.
  const std::int64_t v = value, s = significance;
  const std::int64_t q = v / s - ((v % s != 0) && ((v < 0) != (s < 0)));
  return static_cast<int>(
      std::clamp<std::int64_t>(s * q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace platform
