#include "engine/Settings.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/EngineLog.h"
#include "engine/JsonDepth.h"

namespace engine {
namespace {
// The store holds flat values; a file nested deeper is not one it wrote, and printing it back
// would recurse once per level.
constexpr int kMaxDepth = 64;

std::optional<nlohmann::json> g_store;
uint64_t g_changes = 0;  // see Settings::changes

nlohmann::json& Store() {
  if (g_store) return *g_store;
  g_store = nlohmann::json::object();
  const auto path = Settings::FilePath();
  // The first read is the store's start: no write of the file is under way yet.
  AtomicFile::RemoveStaleTemporaries(path);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return *g_store;
  std::string why;
  auto text = AtomicFile::Read(path, &why);
  std::string problem;
  if (!text) {
    problem = "cannot be read (" + why + ")";
  } else if (!JsonNestingWithin(*text, kMaxDepth)) {
    problem = "nests too deeply";
  } else if (auto parsed = nlohmann::json::parse(*text, nullptr, false); parsed.is_object()) {
    g_store = std::move(parsed);
    return *g_store;
  } else {
    problem = "is damaged";
  }
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Moved out of the way, a file or a folder in the file's place, so that the next save can
  // write and nothing of it is lost.
  const auto aside = AtomicFile::KeepAside(path, std::to_string(stamp), ec);
  if (aside.empty())
    EngineLog::Error("settings file " + path.string() + " " + problem + " and could not be kept aside (" +
                     ec.message() + "); starting with empty settings");
  else
    EngineLog::Error("settings file " + path.string() + " " + problem + "; kept as " + aside.string() +
                     " and starting with empty settings");
  return *g_store;
}

// SaveSoon's writer: the newest text waits here for the thread, which writes it atomically.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();  // what is still waiting is written first
  }
  void Post(std::filesystem::path path, std::string text) {
    std::lock_guard lock(mutex_);
    pending_ = Job{std::move(path), std::move(text)};
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { Loop(); });
      pthread_setname_np(thread_.native_handle(), "settings writer");  // as profilers show it
    }
    wake_.notify_all();
  }
  void Flush() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return !pending_ && !writing_; });
  }

 private:
  struct Job {
    std::filesystem::path path;
    std::string text;
  };
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return pending_ || stop_; });
      if (!pending_) return;
      Job job = std::move(*pending_);
      pending_.reset();
      writing_ = true;
      lock.unlock();
      AtomicFile::Write(job.path, job.text);
      lock.lock();
      writing_ = false;
      written_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::optional<Job> pending_;
  bool writing_ = false, stop_ = false;
  std::thread thread_;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}
}  // namespace

uint64_t Settings::changes() {
  return g_changes;
}

std::filesystem::path Settings::FilePath() {
  return AppPaths::DataFolder() / "settings.json";
}

int Settings::GetInt(const std::string& key, int defaultValue) {
  auto& s = Store();
  auto it = s.find(key);
  return it != s.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
  auto& s = Store();
  auto it = s.find(key);
  return it != s.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  auto& s = Store();
  auto it = s.find(key);
  return it != s.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
  ++g_changes;
  Store()[key] = value;
}
// Stored as a double so that a whole value still reads back as a float, never as an int.
void Settings::SetFloat(const std::string& key, float value) {
  ++g_changes;
  Store()[key] = static_cast<double>(value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
  ++g_changes;
  Store()[key] = value;
}
bool Settings::HasKey(const std::string& key) {
  return Store().contains(key);
}
void Settings::DeleteKey(const std::string& key) {
  ++g_changes;
  Store().erase(key);
}
void Settings::DeleteAll() {
  ++g_changes;
  Store() = nlohmann::json::object();
}

bool Settings::Save() {
  Flush();  // an earlier SaveSoon must not land after this
  if (!AppPaths::EnsureDataFolder()) return false;
  return AtomicFile::Write(FilePath(), Store().dump(1));
}

void Settings::SaveSoon() {
  if (!AppPaths::EnsureDataFolder()) return;
  TheWriter().Post(FilePath(), Store().dump(1));
}

void Settings::Flush() {
  TheWriter().Flush();
}

void Settings::Reload() {
  Flush();  // into the folder it was meant for
  ++g_changes;
  g_store.reset();
}

}  // namespace engine
