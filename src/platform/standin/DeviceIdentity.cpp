/*
 * Returns the identifier kept in the settings, or draws and stores a new one when none is there.
 */
#include "platform/standin/DeviceIdentity.h"

#include <random>

#include "engine/Settings.h"

namespace platform {

std::string DeviceIdentity::UniqueIdentifier() {
  std::string id = engine::Settings::GetString(settingKey, "");
  if (!id.empty()) return id;
  static constexpr char digits[] = "0123456789abcdef";
  std::random_device random;
  // The low four bits of a draw pick one digit.
  for (int i = 0; i < 32; ++i) id += digits[random() & 15];
  engine::Settings::SetString(settingKey, id);
  engine::Settings::SaveSoon();
  return id;
}

}  // namespace platform
