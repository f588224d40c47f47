/*
 * Stands in for cloud storage with files under the data folder. UpLoad copies the local save to
 * the archive path and DownLoad reads it back, each telling the platform bridge when there is one.
 * DecryptCloudArchive writes a readable copy of that archive, while EncryptCloudArchive takes a
 * packaged text and writes it encrypted under its own name, leaving the archive alone. Each of
 * these returns false when its file work fails.
 */
#include "devtools/scripts/TestCloud.h"

#include <system_error>

#include "core/levels/EditedLevel.h"
#include "core/levels/FileManager.h"
#include "core/logging/DebugMode.h"
#include "core/logging/Logger.h"
#include "core/save/FixKeyEncryptor.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "platform/Plugin_Fenwo.h"

namespace devtools {
namespace {
using core::MibbUtilties;

// Joined as plain text with no separator added, so the slash has to come from one of the two
// parts.
std::filesystem::path DataPath(const std::string& relative) {
  return engine::AppPaths::DataFolder().string() + relative;
}

bool WriteReplacing(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  // The error is not looked at here: if the folder is missing, the write below fails and is
  // logged.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (!engine::AtomicFile::Write(path, text)) {
    core::Logger::LogError("TestCloud: " + path.string() + " could not be written");
    return false;
  }
  return true;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  auto text = engine::AtomicFile::Read(path);
  if (!text) return std::nullopt;
  // Drops a byte order mark, so decryption and the bridge get the text alone.
  return std::string(core::StripByteOrderMark(*text));
}
}  // namespace

TestCloud& TestCloud::Instance() {
  static TestCloud instance;
  return instance;
}

std::filesystem::path TestCloud::ArchivePath() {
  return DataPath(std::string(cloudLoaction) + archiveName);
}

std::filesystem::path TestCloud::DecryptedPath() {
  return DataPath(std::string(parPath) + encryptCloudPath);
}

bool TestCloud::UpLoad() {
  const auto save = ReadText(core::FileManager::LocalSaveFile());
  if (!save) {
    core::Logger::LogError("TestCloud: there is no save file to upload");
    return false;
  }
  core::Logger::Log("cloudPath" + ArchivePath().string());
  if (!WriteReplacing(ArchivePath(), *save)) return false;
  // The callback comes only after the archive is written; without a bridge the upload still counts
  // as done.
  if (auto* bridge = platform::Plugin_Fenwo::Instance())
    bridge->SaveSuccessKorvuCallBack("TestCloud saveSuccess");
  return true;
}

bool TestCloud::DownLoad() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ArchivePath(), ec)) {
    MibbUtilties::LoggerTag("cloudsave", "无云存档");
    return false;
  }
  MibbUtilties::LoggerTag("cloudsave", "有云存档");
  const auto text = ReadText(ArchivePath());
  if (!text) return false;
  // An empty archive counts as downloaded, but the bridge is not called for it.
  if (!text->empty())
    if (auto* bridge = platform::Plugin_Fenwo::Instance()) bridge->LoadSuccessKorvuCallBack(*text);
  return true;
}

bool TestCloud::DecryptCloudArchive() {
  if (!Ulvat::DebugMode::active()) {
    core::Logger::LogWarning("TestCloud: a decrypted save is written only with the debug switch on");
    return false;
  }
  const auto text = ReadText(ArchivePath());
  core::Logger::Log("cloudPath  " + ArchivePath().string());
  if (!text) return false;
  const auto plain = core::FixKeyEncryptor::Decrypt(*text);
  // Checked before writing, so a failed decryption leaves an earlier decrypted file as it was.
  if (!plain) {
    core::Logger::LogError("TestCloud: the archive does not decrypt");
    return false;
  }
  if (!WriteReplacing(DecryptedPath(), *plain)) return false;
  MibbUtilties::LoggerTag("解密云存档保存路径", DecryptedPath().string());
  return true;
}

bool TestCloud::EncryptCloudArchive(const std::string& file) {
  // The resource's name becomes a file name in the data folder: no path may hide in it.
  std::string stem = file;
  // Cuts at the last dot: "save.json" gives "save", while "a.b.json" gives "a.b", refused for its
  // dot. A leading dot is not cut, so ".json" is refused whole.
  if (const size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem = stem.substr(0, dot);
  // Equal sizes mean no extension was cut; otherwise the part after the dot must pass the same
  // name check.
  const bool plainExtension =
      stem.size() == file.size() || core::EditedLevel::IsValidName(file.substr(stem.size() + 1));
  if (!core::EditedLevel::IsValidName(stem) || !plainExtension) {
    core::Logger::LogError("TestCloud: the file name \"" + file + "\" is refused");
    return false;
  }
  const auto text = engine::Resources::TryLoadText(file);
  if (!text) {
    core::Logger::LogError("TestCloud: no packaged text " + file);
    return false;
  }
  const auto encrypted = core::FixKeyEncryptor::Encrypt(*text);
  if (!encrypted) return false;
  const auto path = DataPath(std::string(parPath) + file);
  if (!WriteReplacing(path, *encrypted)) return false;
  MibbUtilties::LoggerTag("解密云存档保存路径", path.string());
  return true;
}

}  // namespace devtools
