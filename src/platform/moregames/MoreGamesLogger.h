#pragma once
// The cross-promotion module's own log: "More Games LOG: " and the message, at the platform
// log's info, warning or error level, and nothing at all unless the module's logMode is on.
#include <exception>
#include <string>

namespace VornakMoreGames {

class Logger {
 public:
  static constexpr const char* kPrefix = "More Games LOG: ";
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::exception& exception);
};

}  // namespace VornakMoreGames
