/*
 * Layers three sources, weakest first: the caller's fallback, the packaged config entry, then the
 * stored setting, whose lookup gets the result so far as its default.
 */
#include "platform/NetworkSettings.h"

#include "engine/Resources.h"
#include "engine/Settings.h"

namespace platform {

std::string NetworkSetting(const std::string& settingKey, const std::string& configKey,
                           const std::string& fallback) {
  std::string value = fallback;
  // A key that is absent or holds something other than a string leaves the fallback in place.
  if (auto config = engine::Resources::LoadJson("config/network"))
    if (auto it = config->find(configKey); it != config->end() && it->is_string())
      value = it->get<std::string>();
  return engine::Settings::GetString(settingKey, value);
}

int NetworkSettingInt(const std::string& settingKey, const std::string& configKey, int fallback) {
  int value = fallback;
  // Only a JSON integer is taken: 5 counts, while 5.0 or "5" keeps the fallback.
  if (auto config = engine::Resources::LoadJson("config/network"))
    if (auto it = config->find(configKey); it != config->end() && it->is_number_integer())
      value = it->get<int>();
  return engine::Settings::GetInt(settingKey, value);
}

}  // namespace platform
