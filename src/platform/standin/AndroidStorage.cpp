/*
 * Turns two settings into folders below the data folder, both through one helper that judges the
 * configured path by its text alone.
 */
#include "platform/standin/AndroidStorage.h"

#include <string>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/Settings.h"

namespace platform {
namespace {
// A relative folder below the data folder; anything else falls back to the default.
std::filesystem::path Folder(const char* key, const char* fallback) {
  const auto data = engine::AppPaths::DataFolder();
  const std::filesystem::path relative(engine::Settings::GetString(key, fallback));
  // The root name is tested as well because a Windows path such as "C:x" is not absolute, yet
  // joining it would replace the data folder.
  bool inside = !relative.is_absolute() && !relative.has_root_name();
  // A ".." is refused wherever it stands, so "a/../b" falls back too.
  for (const auto& part : relative)
    if (part == "..") inside = false;
  if (!inside) {
    core::Logger::LogWarning(std::string("AndroidStorage: setting ") + key +
                             " must name a folder inside the data folder");
    return (data / fallback).lexically_normal();
  }
  return (data / relative).lexically_normal();
}
}  // namespace

std::filesystem::path AndroidStorage::GetInternalStoragePath() {
  return Folder("Storage.InternalFolder", ".");
}
std::filesystem::path AndroidStorage::GetExternalStoragePath() {
  return Folder("Storage.ExternalFolder", "external");
}

}  // namespace platform
