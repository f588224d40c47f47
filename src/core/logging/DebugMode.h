#pragma once
// The two packaged switches: "debugMode" turns on the debug panels and developer behaviour,
// "logMode" lets Logger write. A switch is on only when its resource's whole text is "1".
// Read once at first use; later only an explicit read or write of IsDebug/IsLog changes them.
// A write goes to "debugMode.txt" or "logMode.txt" in the data folder, not into the packaged
// assets: as on a device, the packaged resource is what a later read and the next start see.
#include <atomic>
#include <string>

namespace Ulvat {

class DebugMode {
 public:
  // Re-reads the "debugMode" resource, stores and answers it.
  static bool IsDebug();
  // Stores the value and writes "1" or "0" to debugPath.
  static void SetIsDebug(bool value);
  static bool IsLog();
  static void SetIsLog(bool value);
  static void debugFileInit() {}
  static void logFileInit() {}

  // The current switches without re-reading (what every Logger call tests).
  static bool active();
  static bool activeLog();
  static std::string debugPath();
  static std::string logPath();

 private:
  static void EnsureStarted();
};

}  // namespace Ulvat
