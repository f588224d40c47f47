#pragma once
// Where the app keeps its data (saves, settings, recorded voices, edited levels) and where it
// finds its packaged assets. The data folder is "$XDG_DATA_HOME/brelloq" (or
// "~/.local/share/brelloq") unless --data-dir names another.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class AppPaths {
 public:
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(std::filesystem::path folder);

  // Asset roots searched in order; the packaged source assets first, then what the build
  // generated. Tests and --assets may replace them.
  static const std::vector<std::filesystem::path>& AssetRoots();
  static void SetAssetRoots(std::vector<std::filesystem::path> roots);

  // Makes the data folder when missing; false when that fails.
  static bool EnsureDataFolder();
  // Makes the data folder when missing and makes sure a file can be created in it (a probe file,
  // removed at once); false with the reason when it is empty, not a folder or not writable.
  static bool PrepareDataFolder(std::string& why);
};

}  // namespace engine
