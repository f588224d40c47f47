#include "platform/AnalyticsManager.h"

#include <cmath>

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
  const float q = static_cast<float>(value) / static_cast<float>(significance);
  return significance * static_cast<int>(std::floor(q));
}

}  // namespace platform
