#pragma once
// Our own analytics back end: every event of the facade (AnalyticsManager::LogEvent) is
// appended, with its parameters in the order given, as one JSON line
// {"event": name, "parameters": {name: value, ...}} to "analytics.jsonl" in the data folder, so
// that what a run reported can be read afterwards. Installed once at start-up. Main thread.
#include <filesystem>

namespace platform {

class AnalyticsRecorder {
 public:
  static constexpr const char* fileName = "analytics.jsonl";

  // Starts recording (again, after Uninstall); a second call changes nothing.
  static void Install();
  static void Uninstall();
  static std::filesystem::path File();
};

}  // namespace platform
