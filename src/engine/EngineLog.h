#pragma once
// The engine's log: every entry goes to standard error and to an optional sink that tests
// read. Safe to call from any thread; entries from one call are never interleaved.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

class EngineLog {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view text);
  // The same, with standard error left out when `toStderr` is false: for a caller that keeps
  // its lines elsewhere (the platform's log file) and shows them only when asked.
  static void Write(LogLevel level, std::string_view text, bool toStderr);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Replaces the extra sink (none by default); returns the previous one.
  static Sink SetSink(Sink sink);
  // Mutes standard error (tests that expect noisy failures keep their output readable).
  static void SetEchoToStderr(bool echo);

  // "<color=#ff0000>abc</color>" markup as ANSI colours for a terminal, or stripped.
  static std::string RenderMarkup(std::string_view text, bool ansi);
};

}  // namespace engine
