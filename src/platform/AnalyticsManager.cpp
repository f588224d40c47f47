#include "platform/AnalyticsManager.h"

#include <cstdint>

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
  engine::Settings::Save();
}

int AnalyticsManager::RoundDown(int value, int significance) {
  if (significance == 0) return 0;
  // Whole-number floor division: a float quotient rounds large counts up past the value.
  int64_t q = int64_t{value} / significance;
  if (int64_t{value} % significance != 0 && ((value < 0) != (significance < 0))) --q;
  return static_cast<int>(q * significance);
}

}  // namespace platform
