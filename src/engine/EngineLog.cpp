/*
 * Formats log entries for standard error and passes them on to the sink. Echoing, swapping the
 * sink and muting share one mutex, so a line and its sink call finish before another thread's
 * entry begins.
 */
#include "engine/EngineLog.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
EngineLog::Sink& SinkRef() {
  static EngineLog::Sink sink;
  return sink;
}
bool& EchoRef() {
  static bool echo = true;
  return echo;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Exception:
      return "exception: ";
  }
  return "";
}
}  // namespace

void EngineLog::Write(LogLevel level, std::string_view text) {
  Write(level, text, true);
}

void EngineLog::Write(LogLevel level, std::string_view text, bool toStderr) {
  std::lock_guard lock(LogMutex());
  if (toStderr && EchoRef()) {
    // The terminal test runs once, at the first echoed entry, and its answer holds for the whole
    // process.
    static const bool tty = isatty(STDERR_FILENO) != 0;
    std::string line = std::string(Prefix(level)) + RenderMarkup(text, tty) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // The sink gets the text with its markup and without a prefix, even when the echo is muted. It
  // runs under the lock, so it must not log or change the sink itself.
  if (SinkRef()) SinkRef()(level, std::string(text));
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  std::swap(SinkRef(), sink);
  return sink;
}

void EngineLog::SetEchoToStderr(bool echo) {
  std::lock_guard lock(LogMutex());
  EchoRef() = echo;
}

std::string EngineLog::RenderMarkup(std::string_view text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Fifteen characters: eight of opening, six digits, then '>' at offset 14. "<color=#ff0000>"
    // becomes 255;0;0.
    if (text.compare(i, 8, "<color=#") == 0 && i + 15 <= text.size() && text[i + 14] == '>') {
      if (ansi) {
        auto hex = [&](size_t at) { return std::stoi(std::string(text.substr(at, 2)), nullptr, 16); };
        try {
          out += "\x1b[38;2;" + std::to_string(hex(i + 8)) + ";" + std::to_string(hex(i + 10)) + ";" +
                 std::to_string(hex(i + 12)) + "m";
        } catch (...) {
        }
      }
      i += 15;
    } else if (text.compare(i, 8, "</color>") == 0) {
      if (ansi) out += "\x1b[0m";
      i += 8;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace engine
