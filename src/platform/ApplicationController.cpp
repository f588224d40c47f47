/*
 * Runs one delayed task at start that reports the platform and then opens the analytics session.
 */
#include "platform/ApplicationController.h"

#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "platform/PluginManager.h"

namespace platform {

void ApplicationController::Start() {
  StartTask(Report());
}

engine::Task ApplicationController::Report() {
  co_await engine::Frames(2);
  const std::string platform = PlatformTypeName(PlatformChecker::PlatformType());
  // The checked form logs only while its marker is unset; the launch event below has no such
  // guard.
  AnalyticsManager::CheckedLogEvent("InstalledOn", "platform", platform);
  AnalyticsManager::LogEvent("LaunchedOn", "platform", platform);
  if (const auto& analytics = PluginManager::Instance()->Analytics()) analytics->StartSession();
}

}  // namespace platform
