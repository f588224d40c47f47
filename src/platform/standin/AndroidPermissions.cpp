#include "platform/standin/AndroidPermissions.h"

#include "core/logging/Logger.h"
#include "engine/Settings.h"

namespace platform {

bool AndroidPermissions::HasUserAuthorizedPermission(const std::string& permission) {
  if (permission != Microphone) return false;
  const std::string value = engine::Settings::GetString(kSettingKey, "granted");
  if (value == "granted") return true;
  if (value != "refused")
    core::Logger::LogWarning(std::string("AndroidPermissions: unknown ") + kSettingKey + " setting \"" +
                             value + "\", taken as refused");
  return false;
}

}  // namespace platform
