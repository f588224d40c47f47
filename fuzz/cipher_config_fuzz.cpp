// The save cipher's configuration file, whatever it holds: a configuration that serves encrypts
// and decrypts back to the same text, one that does not leaves the cipher off, and the key is
// never written to the log.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save/FixKeyEncryptor.h"
#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "cipher configuration: %s\n", what);
  std::abort();
}

// One static object serves the whole process: the first input builds it, and its destructor
// removes the file at exit. The process ID in the path keeps fuzzers running side by side off each
// other's file.
struct ConfigFile {
  std::filesystem::path path;
  std::mutex mutex;
  std::vector<std::string> logged;
  ConfigFile() {
    engine::EngineLog::SetEchoToStderr(false);
    engine::EngineLog::SetSink([this](engine::LogLevel, const std::string& text) {
      // A line may be logged from another thread while the list is cleared or searched, so each
      // access takes the lock.
      std::lock_guard lock(mutex);
      logged.push_back(text);
    });
    path = std::filesystem::temp_directory_path() / ("brelloq-cipher-fuzz-" + std::to_string(::getpid()));
    setenv("BRELLOQ_SAVE_CIPHER_FILE", path.c_str(), 1);
  }
  ~ConfigFile() {
    // With an error code, remove reports a failure without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ConfigFile file;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!engine::AtomicFile::Write(file.path, text)) Fail("the input cannot be written");
  {
    // Only lines logged for this input may count, so the list is emptied before Reload. The block
    // ends first because the sink takes the same mutex, and logging under this lock would
    // deadlock.
    std::lock_guard lock(file.mutex);
    file.logged.clear();
  }
  core::FixKeyEncryptor::Reload();
  const bool ready = core::FixKeyEncryptor::IsReady();
  const auto encrypted = core::FixKeyEncryptor::Encrypt("{\"coins\":12}");
  if (ready != encrypted.has_value())
    Fail("the cipher says it is ready and does not encrypt, or the reverse");
  if (encrypted && core::FixKeyEncryptor::Decrypt(*encrypted) != std::optional<std::string>("{\"coins\":12}"))
    Fail("a text does not decrypt to what was encrypted");
  if (!ready) return 0;
  // With exceptions off, text that is not JSON gives a discarded value, which is_object() turns
  // down below.
  const auto config = nlohmann::ordered_json::parse(text, nullptr, false);
  const std::string key =
      config.is_object() && config["key"].is_string() ? config["key"].get<std::string>() : "";
  std::lock_guard lock(file.mutex);
  for (const auto& line : file.logged)
    if (!key.empty() && line.find(key) != std::string::npos) Fail("the key was logged");
  return 0;
}
