/*
 * Subscribes one function to the analytics facade's event and appends what it receives to a file;
 * the stored subscription is both the switch and the record of whether recording is on.
 */
#include "platform/AnalyticsRecorder.h"

#include <optional>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "platform/AnalyticsManager.h"
#include "platform/JsonLines.h"

namespace platform {
namespace {
std::optional<engine::Subscription>& Recording() {
  static std::optional<engine::Subscription> subscription;
  return subscription;
}

void Record(const std::string& name, const AnalyticsParameters& parameters) {
  // The ordered object keeps the parameters in the order given; a repeated name keeps its last
  // value.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  if (!AppendJsonLine(AnalyticsRecorder::File(), {{"event", name}, {"parameters", std::move(values)}}))
    core::PlatformLog::Error("Analytics", "the analytics file cannot be written");
}
}  // namespace

void AnalyticsRecorder::Install() {
  // The check prevents a second subscription, which would write every event twice.
  if (!Recording()) Recording() = AnalyticsManager::onEventLogged().Subscribe(&Record);
}

void AnalyticsRecorder::Uninstall() {
  Recording().reset();
}

std::filesystem::path AnalyticsRecorder::File() {
  return engine::AppPaths::DataFolder() / fileName;
}

}  // namespace platform
