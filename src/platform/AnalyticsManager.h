#pragma once
// The static analytics facade every screen and the run report named events to. In this edition
// no event leaves the device: LogEvent goes nowhere (a test or a future back end may listen on
// onEventLogged), and the lasting effects are the once-only markers in the settings store.
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace platform {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsManager {
 public:
  static void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  static void LogEvent(const std::string& name, const std::string& parameterName,
                       const std::string& parameterValue);
  // Once-only marker: stores "EXISTS" under "Analytics_" + name and saves the settings store,
  // unless a marker is already there.
  static void CheckedLogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  // significance x floor(value / significance), in whole numbers.
  static int RoundDown(int value, int significance);

  // Where the events would go; nothing in the game subscribes.
  static engine::Event<const std::string&, const AnalyticsParameters&>& onEventLogged();
};

}  // namespace platform
