/*
 * Sends the four public calls through one function that adds the prefix and tests the switch.
 */
#include "platform/moregames/MoreGamesLogger.h"

#include "engine/EngineLog.h"
#include "platform/moregames/MoreGamesSettings.h"

namespace VornakMoreGames {
namespace {
void Write(engine::LogLevel level, const std::string& message) {
  // The switch is read for each message, so a change applies from the next one. Callers build
  // their text even when it is off.
  if (MoreGamesSettings::logMode) engine::EngineLog::Write(level, Logger::kPrefix + message);
}
}  // namespace

void Logger::Log(const std::string& message) {
  Write(engine::LogLevel::Info, message);
}
void Logger::LogWarning(const std::string& message) {
  Write(engine::LogLevel::Warning, message);
}
void Logger::LogError(const std::string& message) {
  Write(engine::LogLevel::Error, message);
}
void Logger::LogException(const std::exception& exception) {
  Write(engine::LogLevel::Error, exception.what());
}

}  // namespace VornakMoreGames
