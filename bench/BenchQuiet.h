#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/EngineLog.h"
#include "engine/Settings.h"

namespace bench {

// A benchmark measures the game, not its logging, and never touches the player's data folder.
inline void Quiet() {
  engine::EngineLog::SetEchoToStderr(false);
  core::Logger::enabledLog = core::Logger::enabledWarning = core::Logger::enabledError = false;
  const auto folder =
      std::filesystem::temp_directory_path() / ("brelloq-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::AppPaths::SetDataFolder(folder);
  engine::Settings::Reload();
}

}  // namespace bench
