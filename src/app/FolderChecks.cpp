/*
 * Checks the start-up folders and reports by string: an empty result means success, anything else
 * is the message to show. Named folders are only inspected, while preparing the data folder is
 * left to the engine.
 */
#include "app/FolderChecks.h"

#include <filesystem>
#include <system_error>

#include "audio/VoiceFiles.h"
#include "core/levels/FileManager.h"
#include "engine/AppPaths.h"

namespace app {

std::string FolderChecks::CheckNamedFolders(const CommandLine& cl) {
  if (cl.dataDir && cl.dataDir->empty()) return "--data-dir needs a folder, not an empty name";
  if (!cl.assetsDir) return {};
  if (cl.assetsDir->empty()) return "--assets needs a folder, not an empty name";
  const std::filesystem::path folder(*cl.assetsDir);
  // With an error code these calls return false instead of throwing, so a failed lookup still ends
  // in a message.
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return {};
  if (std::filesystem::exists(folder, ec)) return "the assets folder " + folder.string() + " is not a folder";
  return "the assets folder " + folder.string() + " does not exist";
}

std::string FolderChecks::PrepareDataFolder() {
  // Filled in by the engine on failure and appended to the message.
  std::string why;
  if (engine::AppPaths::PrepareDataFolder(why)) return {};
  return "the data folder " + engine::AppPaths::DataFolder().string() + " cannot be used: " + why;
}

void FolderChecks::RemoveUnfinishedWrites() {
  audio::VoiceFiles::RemoveUnfinishedWrites();
  core::FileManager::RemoveUnfinishedWrites();
}

}  // namespace app
