#include "core/logging/Logger.h"

#include <typeinfo>

namespace core {

void Logger::LogException(const std::exception& e) {
  if (!enabledError || !Ulvat::DebugMode::activeLog()) return;
  engine::EngineLog::Write(engine::LogLevel::Exception, std::string(typeid(e).name()) + ": " + e.what());
}

std::string Logger::ColorMarkup(std::string_view text, std::string_view color) {
  std::string out = "<color=#";
  out += color;
  out += ">";
  out += text;
  out += "</color>";
  return out;
}

void PlatformLog::Info(std::string_view tag, std::string_view text) {
  engine::EngineLog::Write(engine::LogLevel::Info, "[" + std::string(tag) + "] " + std::string(text));
}

void PlatformLog::Error(std::string_view tag, std::string_view text) {
  engine::EngineLog::Write(engine::LogLevel::Error, "[" + std::string(tag) + "] " + std::string(text));
}

}  // namespace core
