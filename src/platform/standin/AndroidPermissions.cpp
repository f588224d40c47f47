/*
 * Answers a permission check from a setting that is read again at each check, so a changed value
 * counts from the next call.
 */
#include "platform/standin/AndroidPermissions.h"

#include "core/logging/Logger.h"
#include "engine/Settings.h"

namespace platform {

bool AndroidPermissions::CheckPermission(const std::string& permission) {
  if (permission != Microphone) return false;
  const std::string value = engine::Settings::GetString(kSettingKey, "granted");
  if (value == "granted") return true;
  // The comparison is case-sensitive, so "Granted" lands here and is logged and refused.
  if (value != "refused")
    core::Logger::LogWarning(std::string("AndroidPermissions: unknown ") + kSettingKey + " setting \"" +
                             value + "\", taken as refused");
  return false;
}

void AndroidPermissions::RequestPermissions(const std::string& permission) {
  core::Logger::Log("AndroidPermissions: " + permission + " is asked for; the setting " + kSettingKey +
                    " answers");
}

}  // namespace platform
