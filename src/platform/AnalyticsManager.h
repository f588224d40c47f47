#pragma once
// The static analytics facade every screen and the run report named events to. In this edition
// no event leaves the device: LogEvent only raises onEventLogged, which our own recorder
// (AnalyticsRecorder) writes to a file in the data folder. The lasting effects are the
// once-only markers in the settings store: "Analytics_" + name holds "EXISTS" once the marker
// was set (Save and Load keep other values under the same prefix).
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace platform {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsManager {
 public:
  static inline bool initialized = false;
  static constexpr const char* markerPrefix = "Analytics_";
  static constexpr const char* missing = "notExists";

  // Marks the facade started; the back end's key is not used further.
  static void Initialize(const std::string& key);

  static void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  static void LogEvent(const std::string& name, const std::string& parameterName,
                       const std::string& parameterValue);
  // Once-only marker: unless "Analytics_" + name holds a text already, stores "EXISTS" there and
  // saves the settings store. The table form only sets the marker; the pair form also logs the
  // event, the first time.
  static void CheckedLogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
  static void CheckedLogEvent(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue);
  // significance x floor(value / significance), in whole numbers.
  static int RoundDown(int value, int significance);

  // Values under "Analytics_" + name.
  static void Save(const std::string& name, const std::string& value);
  static void Save(const std::string& name, int value);
  static void Save(const std::string& name, float value);
  static bool LoadExists(const std::string& name);         // a text other than "notExists" is there
  static int LoadInt(const std::string& name);             // -1 when none
  static float LoadFloat(const std::string& name);         // -1 when none
  static std::string LoadString(const std::string& name);  // "notExists" when none

  // Every event logged, with its parameters in the order given.
  static engine::Event<const std::string&, const AnalyticsParameters&>& onEventLogged();
};

}  // namespace platform
