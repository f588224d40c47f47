#pragma once
// The device's platform, worked out on the first read and kept for the life of the process: on
// Android the maker's TV checker is asked once (AndroidTvChecker), and the answer is ANDROID_TV
// or ANDROID; later reads, from any scene, only read the kept value. Screens and services read it
// on every path that differs on a TV (focus, hidden buttons, ads, the sound-pool path).
//
// On the desktop the runtime platform comes from the setting "PlatformType" (a value name,
// default "ANDROID"): "EDITOR" or "IOS" stand for the authoring tool or an iPhone and are kept as
// they are; "ANDROID" and "ANDROID_TV" are an Android device, and the TV checker stand-in answers
// which. A TV test that fails answers ANDROID without keeping it, so the next read asks again.
//
// EnabledPlatformType::ValidPlatform is the test of the show/hide components: ALL matches every
// device, and the plain Android code does not match on a TV. Main thread.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class PlatformTypes : std::int32_t { EDITOR = 0, IOS = 8, ANDROID = 11, ANDROID_TV = -100 };
enum class EnabledPlatformTypes : std::int32_t {
  ALL = -1,
  EDITOR = 0,
  IOS = 8,
  ANDROID = 11,
  ANDROID_TV = -100
};

// A value by its name ("EDITOR", "IOS", "ANDROID", "ANDROID_TV"); none for another text.
std::optional<PlatformTypes> PlatformTypeNamed(const std::string& name);
// The name of a value; "" for none.
std::string PlatformTypeName(std::optional<PlatformTypes> type);

class PlatformChecker {
 public:
  static std::optional<PlatformTypes> PlatformType();
  // Whether the platform is the one of that value.
  static bool ValidPlatform(int32_t platform);
  // The code the engine reports for the running app (11 on Android, a TV included).
  static int32_t RuntimePlatform();
  // Forgets the kept value, so the next read asks again (tests, a changed setting).
  static void Reset();
};

class EnabledPlatformType {
 public:
  static bool ValidPlatform(int32_t platform);
};

}  // namespace platform
