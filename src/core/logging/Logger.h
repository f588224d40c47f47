#pragma once
// The static logging facade every subsystem writes its diagnostics through. Silent unless the
// "logMode" switch is on; with it off a call costs two boolean tests. Callable from the main
// thread and from the save writer thread.
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/logging/DebugMode.h"
#include "core/logging/TextForm.h"
#include "engine/EngineLog.h"

namespace core {

class Logger {
 public:
  static inline bool enabledLog = true;      // gates Log
  static inline bool enabledError = true;    // gates LogError and LogException
  static inline bool enabledWarning = true;  // gates LogWarning

  // Whether Log writes now: a line that costs something to compose is composed only then.
  static bool Logging() { return enabledLog && Ulvat::DebugMode::activeLog(); }
  template <class T>
  static void Log(const T& msg) {
    if (!enabledLog || !Ulvat::DebugMode::activeLog()) return;
    engine::EngineLog::Write(engine::LogLevel::Info, TextForm(msg));
  }
  // color: six hexadecimal digits without "#", e.g. "ff0000".
  template <class T>
  static void Log(const T& msg, std::string_view color) {
    if (!enabledLog || !Ulvat::DebugMode::activeLog()) return;
    Log(ColorMarkup(TextForm(msg), color));
  }
  template <class T>
  static void LogWarning(const T& msg) {
    if (!enabledWarning || !Ulvat::DebugMode::activeLog()) return;
    engine::EngineLog::Write(engine::LogLevel::Warning, TextForm(msg));
  }
  template <class T>
  static void LogError(const T& msg) {
    if (!enabledError || !Ulvat::DebugMode::activeLog()) return;
    engine::EngineLog::Write(engine::LogLevel::Error, TextForm(msg));
  }
  static void LogException(const std::exception& e);

  static std::string ColorMarkup(std::string_view text, std::string_view color);
};

// The tagged log of the developer scripts: always written, whatever the switches say.
class MibbUtilties {
 public:
  template <class T>
  static void LoggerTag(std::string_view tag, const T& info) {
    engine::EngineLog::Write(engine::LogLevel::Info, std::string(tag) + "  ###   " + TextForm(info));
  }
  static void LoggerTag(std::string_view tag) {
    engine::EngineLog::Write(engine::LogLevel::Info, std::string(tag) + "  ###   ");
  }
};

// The platform's own log (logcat on a device): the publisher layer's, the cloud save's, the event
// clock's and the save's start-up and parse-failure lines go here whatever the switches say. On
// the desktop it is the file "platform.log" in the data folder, kept apart from the console as a
// device's log is (moved to "platform.log.1" once it passes a megabyte). Every line also reaches
// the engine log's sink; info lines reach standard error only with the "logMode" switch on,
// error lines always, as they tell of a file that cannot be read or was kept aside. Callable
// from any thread.
class PlatformLog {
 public:
  static void Info(std::string_view tag, std::string_view text);
  static void Error(std::string_view tag, std::string_view text);
  static std::filesystem::path FilePath();
};

}  // namespace core
