// A downloaded save file text, as the publisher's layer hands it over: whatever it holds, the
// local save either stays byte for byte (and the refusal is reported once) or becomes exactly
// that text, and then reads back as the save the text holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/cloud/CloudSaveCheck.h"
#include "core/levels/FileManager.h"
#include "core/save/FixKeyEncryptor.h"
#include "core/save/SaveData.h"
#include "core/save/SaveSerializer.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "cloud adoption: %s\n", what);
  std::abort();
}

struct Local {
  std::filesystem::path folder, main, backup;
  std::string file;  // what both save files hold before each input

  Local() {
    engine::EngineLog::SetEchoToStderr(false);
    folder = std::filesystem::temp_directory_path() / ("brelloq-adoption-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::AppPaths::SetDataFolder(folder);
    main = core::FileManager::LocalSaveFile();
    backup = main.parent_path() / core::FileManager::backupFileName;
    core::SaveData save = core::SaveData::CreateEmpty();
    save.Player().coins = 4242;
    auto encrypted = core::FixKeyEncryptor::Encrypt(core::SaveSerializer::Serialize(save));
    if (!encrypted) Fail("the save cipher is not configured");
    file = "\xEF\xBB\xBF" + *encrypted;
    Restore();
  }
  ~Local() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Restore() const {
    if (!engine::AtomicFile::Write(main, file) || !engine::AtomicFile::Write(backup, file))
      Fail("the local save cannot be written");
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Local local;
  const std::string text(reinterpret_cast<const char*>(data), size);
  int refused = 0;
  const bool adopted = core::FileManager::RefreshLocalData(text, [&] { ++refused; });
  const auto main = engine::AtomicFile::Read(local.main), backup = engine::AtomicFile::Read(local.backup);
  if (!main || !backup) Fail("a save file went missing");
  if (!adopted) {
    if (refused != 1) Fail("a refusal was not reported exactly once");
    if (*main != local.file || *backup != local.file) Fail("a refused download changed the local save");
    return 0;
  }
  if (refused != 0) Fail("an adopted download was reported as refused");
  if (*main != *backup) Fail("the two save files differ after an adoption");
  const std::string_view stripped = core::StripByteOrderMark(text);
  if (*main != "\xEF\xBB\xBF" + std::string(stripped)) Fail("the adopted file is not the downloaded text");
  if (!core::CloudSaveCheck::ReadSaveFileText(*main)) Fail("the adopted file does not read as a save");
  local.Restore();
  return 0;
}
