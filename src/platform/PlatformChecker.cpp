/*
 * Turns the platform setting and, for Android, the TV test into one detected platform held in a
 * file-level optional. PlatformType fills that optional and both ValidPlatform tests go through
 * it, while RuntimePlatform reads the setting afresh. Once a value is kept, a changed setting
 * reaches detection only after Reset.
 */
#include "platform/PlatformChecker.h"

#include "core/logging/Logger.h"
#include "engine/Settings.h"
#include "platform/standin/AndroidTvChecker.h"

namespace platform {
namespace {
std::optional<PlatformTypes> g_kept;

// The desktop's stand-in for the engine's runtime platform.
PlatformTypes Runtime() {
  const std::string name = engine::Settings::GetString("PlatformType", "ANDROID");
  if (auto type = PlatformTypeNamed(name)) return *type;
  core::Logger::LogWarning("PlatformChecker: unknown PlatformType setting \"" + name + "\", using ANDROID");
  return PlatformTypes::ANDROID;
}
}  // namespace

std::optional<PlatformTypes> PlatformTypeNamed(const std::string& name) {
  if (name == "EDITOR") return PlatformTypes::EDITOR;
  if (name == "IOS") return PlatformTypes::IOS;
  if (name == "ANDROID") return PlatformTypes::ANDROID;
  if (name == "ANDROID_TV") return PlatformTypes::ANDROID_TV;
  return std::nullopt;
}

std::string PlatformTypeName(std::optional<PlatformTypes> type) {
  if (!type) return "";
  switch (*type) {
    case PlatformTypes::EDITOR:
      return "EDITOR";
    case PlatformTypes::IOS:
      return "IOS";
    case PlatformTypes::ANDROID:
      return "ANDROID";
    case PlatformTypes::ANDROID_TV:
      return "ANDROID_TV";
  }
  // Reached only by a value cast from a number outside the enum.
  return "";
}

std::optional<PlatformTypes> PlatformChecker::PlatformType() {
  if (g_kept) return g_kept;
  const PlatformTypes runtime = Runtime();
  if (runtime == PlatformTypes::EDITOR || runtime == PlatformTypes::IOS) return g_kept = runtime;
  // ANDROID and ANDROID_TV both arrive here, and the test's answer overrides whichever of them was
  // set.
  const std::optional<bool> tv = AndroidTvChecker::isRunningOnAndroidTv();
  if (!tv) {
    core::Logger::LogError("PlatformChecker: the Android TV test failed; taken as a phone for now");
    return PlatformTypes::ANDROID;
  }
  return g_kept = *tv ? PlatformTypes::ANDROID_TV : PlatformTypes::ANDROID;
}

bool PlatformChecker::ValidPlatform(int32_t platform) {
  const auto type = PlatformType();
  return type && static_cast<int32_t>(*type) == platform;
}

int32_t PlatformChecker::RuntimePlatform() {
  const PlatformTypes runtime = Runtime();
  // A TV setting is reported as plain Android: -100 becomes 11, the other values pass through.
  return static_cast<int32_t>(runtime == PlatformTypes::ANDROID_TV ? PlatformTypes::ANDROID : runtime);
}

void PlatformChecker::Reset() {
  g_kept.reset();
}

bool EnabledPlatformType::ValidPlatform(int32_t platform) {
  if (platform == static_cast<int32_t>(EnabledPlatformTypes::ALL)) return true;
  const auto detected = PlatformChecker::PlatformType();
  const bool tv = detected == PlatformTypes::ANDROID_TV;
  // On a TV, RuntimePlatform gives 11 while the detected value is -100: a component asking for 11
  // is refused here, and one asking for -100 falls through to the last line and matches. On a
  // phone 11 matches here.
  if (platform == PlatformChecker::RuntimePlatform()) return !tv;
  return detected && static_cast<int32_t>(*detected) == platform;
}

}  // namespace platform
