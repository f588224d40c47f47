#include "platform/PlatformChecker.h"

#include <string>

#include "core/logging/Logger.h"
#include "engine/Settings.h"

namespace platform {
namespace {
std::optional<PlatformTypes> g_kept;

std::optional<PlatformTypes> FromName(const std::string& name) {
  if (name == "EDITOR") return PlatformTypes::EDITOR;
  if (name == "IOS") return PlatformTypes::IOS;
  if (name == "ANDROID") return PlatformTypes::ANDROID;
  if (name == "ANDROID_TV") return PlatformTypes::ANDROID_TV;
  return std::nullopt;
}
}  // namespace

std::optional<PlatformTypes> PlatformChecker::PlatformType() {
  if (g_kept) return g_kept;
  const std::string name = engine::Settings::GetString("PlatformType", "ANDROID");
  g_kept = FromName(name);
  if (!g_kept) {
    core::Logger::LogWarning("PlatformChecker: unknown PlatformType setting \"" + name + "\", using ANDROID");
    g_kept = PlatformTypes::ANDROID;
  }
  return g_kept;
}

void PlatformChecker::Reset() {
  g_kept.reset();
}

}  // namespace platform
