#pragma once
// A local double of the publisher's cloud store for development runs: the save file is copied to
// an archive file in the data folder ("upload") and handed back to the bridge's receivers as if
// the cloud had answered ("download"). It can also write an archive decrypted (only with the debug
// switch on: a save in the clear is for a developer's machine) and encrypt a packaged text. Its
// file names are the scripts' own or pass the editor's name rule (no path can be named). Nothing
// in the game calls it. Main thread only.
#include <filesystem>
#include <string>

namespace devtools {

class TestCloud {
 public:
  static constexpr const char* cloudSavePath = "testSaveData.json";
  static constexpr const char* encryptCloudPath = "testEncryptSaveData.json";
  static constexpr const char* parPath = "/Halden/Resources/";
  static constexpr const char* cloudLoaction = "/Halden/Resources/MyCloud/";
  static constexpr const char* archiveName = "archive";
  static constexpr const char* gameDataSaveName = "saveData";

  static TestCloud& Instance();

  // False (logged) when there is no save file or the archive cannot be written.
  bool UpLoad();
  // False when there is no archive (or it cannot be read).
  bool DownLoad();
  bool DecryptCloudArchive();
  bool EncryptCloudArchive(const std::string& file);

  static std::filesystem::path ArchivePath();
  static std::filesystem::path DecryptedPath();
};

}  // namespace devtools
