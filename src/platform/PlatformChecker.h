#pragma once
// The device's platform, worked out on the first read and kept. On a device it is ANDROID or
// ANDROID_TV. On the desktop it comes from the setting "PlatformType" (a value name, default
// "ANDROID"), so the desktop behaves as a phone wherever the platform matters: the external-save
// move, the characters hidden on Android, the sound-pool path. Main thread.
#include <cstdint>
#include <optional>

namespace platform {

enum class PlatformTypes : std::int32_t { EDITOR = 0, IOS = 8, ANDROID = 11, ANDROID_TV = -100 };

class PlatformChecker {
 public:
  static std::optional<PlatformTypes> PlatformType();
  // Forgets the kept value, so the next read asks again (tests, a changed setting).
  static void Reset();
};

}  // namespace platform
