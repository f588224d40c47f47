// The settings store's file, whatever it holds: the store starts from it or from nothing, and
// nothing is lost either way. A file the store reads is written back as a text that reads to the
// same store; a file it cannot read is kept aside byte for byte.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"
#include "engine/Settings.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "settings store: %s\n", what);
  std::abort();
}

struct Folder {
  std::filesystem::path path;
  Folder() {
    engine::EngineLog::SetEchoToStderr(false);
    path = std::filesystem::temp_directory_path() / ("brelloq-settings-fuzz-" + std::to_string(::getpid()));
    engine::AppPaths::SetDataFolder(path);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void Empty() const {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
  }
  // The file a damaged settings file was kept as, if any.
  std::filesystem::path Aside() const {
    for (const auto& e : std::filesystem::directory_iterator(path))
      if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) return e.path();
    return {};
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  folder.Empty();
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (!engine::AtomicFile::Write(engine::Settings::FilePath(), input)) Fail("the input cannot be written");
  engine::Settings::Reload();
  // Reading any key starts the store; every kind of read must answer.
  engine::Settings::GetInt("PlatformType", 0);
  engine::Settings::GetFloat("PlatformType", 0);
  const std::string platform = engine::Settings::GetString("PlatformType", "none");
  const auto aside = folder.Aside();
  if (!aside.empty()) {
    if (engine::AtomicFile::Read(aside) != input) Fail("a file the store refused was not kept whole");
    if (engine::Settings::HasKey("PlatformType")) Fail("a refused file still gave values");
  }
  if (!engine::Settings::Save()) Fail("the store cannot be saved");
  const auto once = engine::AtomicFile::Read(engine::Settings::FilePath());
  engine::Settings::Reload();
  if (engine::Settings::GetString("PlatformType", "none") != platform) Fail("a value changed on a round");
  if (!folder.Aside().empty() && folder.Aside() != aside) Fail("a written store was refused");
  if (!engine::Settings::Save()) Fail("the store cannot be saved again");
  if (engine::AtomicFile::Read(engine::Settings::FilePath()) != once)
    Fail("the written text changed on a round");
  return 0;
}
