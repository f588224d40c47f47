#include "core/logging/Logger.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>
#include <typeinfo>

#include "engine/AppPaths.h"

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
constexpr std::uintmax_t kPlatformLogLimit = 1u << 20;

std::string Tagged(std::string_view tag, std::string_view text) {
  std::string line;
  line.reserve(tag.size() + text.size() + 3);
  line.append("[").append(tag).append("] ").append(text);
  return line;
}

// One line, stamped like a device's log; a folder that is not there (yet) keeps nothing.
void Append(char level, std::string_view line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const auto path = PlatformLog::FilePath();
  std::error_code ec;
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kPlatformLogLimit) {
    auto older = path;
    older += ".1";
    std::filesystem::rename(path, older, ec);
  }
  std::FILE* file = std::fopen(path.c_str(), "ae");
  if (!file) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  const size_t stampSize = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
  std::fwrite(stamp, 1, stampSize, file);
  std::fputc(level, file);
  std::fputc(' ', file);
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fclose(file);
}
}  // namespace

std::filesystem::path PlatformLog::FilePath() {
  return engine::AppPaths::DataFolder() / "platform.log";
}

void PlatformLog::Info(std::string_view tag, std::string_view text) {
  const std::string line = Tagged(tag, text);
  Append('I', line);
  engine::EngineLog::Write(engine::LogLevel::Info, line, Ulvat::DebugMode::activeLog());
}

void PlatformLog::Error(std::string_view tag, std::string_view text) {
  const std::string line = Tagged(tag, text);
  Append('E', line);
  engine::EngineLog::Write(engine::LogLevel::Error, line);
}

}  // namespace core
