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

// One line, stamped like a device's log; a folder that is not there (yet) keeps nothing. The file
// stays open from line to line, as opening it for every line cost a receiver of the publisher's
// layer more than its own work; it is opened anew when the data folder changes and after the move
// to ".1". Each line is flushed as it is written.
void Append(char level, std::string_view line) {
  static std::mutex mutex;
  static std::filesystem::path openPath;
  static std::FILE* file = nullptr;
  static std::uintmax_t size = 0;
  std::lock_guard lock(mutex);
  const auto path = PlatformLog::FilePath();
  if (file && (path != openPath || size > kPlatformLogLimit)) {
    std::fclose(file);
    file = nullptr;
  }
  if (!file) {
    std::error_code ec;
    size = std::filesystem::file_size(path, ec);
    if (ec) size = 0;
    if (size > kPlatformLogLimit) {
      auto older = path;
      older += ".1";
      std::filesystem::rename(path, older, ec);
      size = 0;
    }
    file = std::fopen(path.c_str(), "ae");
    if (!file) return;
    openPath = path;
  }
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
  std::fflush(file);
  size += stampSize + 3 + line.size();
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
