#pragma once
// A network setting: the key-value store's value when it holds one, else the packaged default
// under another name in "config/network" (assets/config/network.json). Main thread.
#include <string>

namespace platform {

std::string NetworkSetting(const std::string& settingKey, const std::string& configKey,
                           const std::string& fallback = "");
int NetworkSettingInt(const std::string& settingKey, const std::string& configKey, int fallback);

}  // namespace platform
