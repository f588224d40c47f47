#pragma once
// Stand-in for the device's unique identifier that a phone reports to the ad network as its ad
// user id: on the desktop, 32 random hexadecimal digits made at the first ask and kept in the
// settings store under "DeviceUniqueIdentifier", so one installation keeps one id. Main thread.
#include <string>

namespace platform {

class DeviceIdentity {
 public:
  static constexpr const char* settingKey = "DeviceUniqueIdentifier";
  static std::string UniqueIdentifier();
};

}  // namespace platform
