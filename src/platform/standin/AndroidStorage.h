#pragma once
// Desktop stand-in for the maker's storage class: the internal and the external storage folder
// of the app. Both lie inside the app's data folder; the settings "Storage.InternalFolder"
// (default: the data folder itself) and "Storage.ExternalFolder" (default "external") name them
// relative to it. A setting that would leave the data folder is ignored. Main thread.
#include <filesystem>

namespace platform {

class AndroidStorage {
 public:
  static std::filesystem::path GetInternalStoragePath();
  static std::filesystem::path GetExternalStoragePath();
};

}  // namespace platform
