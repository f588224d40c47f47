#pragma once
// The bridge's lines on the platform log, for the files that make up Plugin_Fenwo: they go to
// the platform log directly, under the bridge's tag, never through Logger. Main thread.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/logging/Logger.h"

namespace platform::bridgelog {

inline constexpr std::string_view tag = "Plugin_Fenwo";
// How much of an outside text a log line repeats.
inline constexpr size_t shownChars = 64;

inline void Log(const std::string& text) {
  core::PlatformLog::Info(tag, text);
}

inline void Error(const std::string& text) {
  core::PlatformLog::Error(tag, text);
}

// The start of an outside text, for a log line.
inline std::string Excerpt(std::string_view text) {
  if (text.size() <= shownChars) return std::string(text);
  return std::string(text.substr(0, shownChars)) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace platform::bridgelog
