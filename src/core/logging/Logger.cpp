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

namespace {
std::string Tagged(std::string_view tag, std::string_view text) {
  std::string line;
  line.reserve(tag.size() + text.size() + 3);
  line.append("[").append(tag).append("] ").append(text);
  return line;
}
}  // namespace

void PlatformLog::Info(std::string_view tag, std::string_view text) {
  engine::EngineLog::Write(engine::LogLevel::Info, Tagged(tag, text));
}

void PlatformLog::Error(std::string_view tag, std::string_view text) {
  engine::EngineLog::Write(engine::LogLevel::Error, Tagged(tag, text));
}

}  // namespace core
