// Clips from files: read whole, decoded from memory, shared while held, and for loads that need
// not wait decoded on a thread of their own.
//
// Threads. LoadFile and LoadFileLater run on the main thread. The decoder thread only reads the
// samples of a clip that LoadFileLater opened and checked; it touches nothing else but the two
// tables below, which one lock guards, and which the main thread reads under it.
#include <pthread.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDecoding.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A file as it is now: a file rewritten since (another inode, size or change time) is another.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  off_t size;
  int64_t changed;  // nanoseconds
  auto operator<=>(const FileIdentity&) const = default;
};

// Files decoded while something still holds their samples, and files being decoded: a file that
// two owners load (the sound pool and a source's own clip) is decoded once and its samples
// shared, which is safe as samples are never changed in place.
struct Tables {
  std::mutex mutex;
  std::map<FileIdentity, std::weak_ptr<const ClipSamples>> decoded;
  std::map<FileIdentity, std::shared_future<PendingClip::Result>> decoding;
};
Tables& T() {
  static Tables tables;
  return tables;
}

// The decoder thread: jobs in the order given; at the end of the program what is queued is done.
class DecoderThread {
 public:
  ~DecoderThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  void Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { Loop(); });
      pthread_setname_np(thread_.native_handle(), "clip decoder");  // as profilers show it
    }
    wake_.notify_all();
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty() || stop_; });
      if (jobs_.empty()) return;
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stop_ = false;
  std::thread thread_;
};
DecoderThread& Decoder() {
  static DecoderThread decoder;
  return decoder;
}

struct FileBytes {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
};

// The whole file in one read, into a buffer that is not cleared first (the decoder's own reads of
// a file a few kilobytes at a time cost more than the copy).
std::optional<FileBytes> ReadWhole(const std::filesystem::path& path, uintmax_t size, std::string* error) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, "cannot open " + path.string());
    return std::nullopt;
  }
  FileBytes file{std::unique_ptr<char[]>(new char[static_cast<size_t>(size) + 1]), 0};
  file.size = std::fread(file.bytes.get(), 1, static_cast<size_t>(size), f);
  std::fclose(f);
  return file;
}

// The file's identity, or nothing (with the reason) when it is not a readable clip-sized file.
std::optional<FileIdentity> Identify(const std::filesystem::path& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    SetError(error, "cannot read " + path.string());
    return std::nullopt;
  }
  if (static_cast<uintmax_t>(st.st_size) > static_cast<uintmax_t>(AudioClip::kMaxDecodedFrames) * 8 * 4) {
    SetError(error, "too large: " + path.string());
    return std::nullopt;
  }
  return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Samples already decoded or being decoded for the file (tables locked by the caller).
std::shared_ptr<const ClipSamples> Held(const FileIdentity& id) {
  auto it = T().decoded.find(id);
  return it == T().decoded.end() ? nullptr : it->second.lock();
}

void Remember(const FileIdentity& id, const std::shared_ptr<const ClipSamples>& samples) {
  auto& decoded = T().decoded;
  std::erase_if(decoded, [](const auto& entry) { return entry.second.expired(); });
  decoded[id] = samples;
}

std::shared_future<PendingClip::Result> Ready(PendingClip::Result result) {
  std::promise<PendingClip::Result> promise;
  promise.set_value(std::move(result));
  return promise.get_future().share();
}

}  // namespace

std::shared_ptr<AudioClip> PendingClip::Get(std::string* error) const {
  const Result& result = result_.get();
  if (!result.samples) {
    SetError(error, result.error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(name_, result.samples);
}

bool PendingClip::ready() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, std::string* error) {
  const auto id = Identify(path, error);
  if (!id) return nullptr;
  std::shared_future<PendingClip::Result> decoding;
  {
    std::lock_guard lock(T().mutex);
    if (auto samples = Held(*id)) return std::make_shared<AudioClip>(path.stem().string(), samples);
    if (auto it = T().decoding.find(*id); it != T().decoding.end()) decoding = it->second;
  }
  if (decoding.valid()) return PendingClip(path.stem().string(), decoding).Get(error);
  auto file = ReadWhole(path, static_cast<uintmax_t>(id->size), error);
  if (!file) return nullptr;
  auto clip = Decode(path.stem().string(), std::string_view(file->bytes.get(), file->size), error);
  if (clip && file->size == static_cast<size_t>(id->size)) {
    std::lock_guard lock(T().mutex);
    Remember(*id, clip->buffer());
  }
  return clip;
}

std::shared_ptr<PendingClip> AudioClip::LoadFileLater(const std::filesystem::path& path, std::string* error) {
  const auto id = Identify(path, error);
  if (!id) return nullptr;
  const std::string name = path.stem().string();
  {
    std::lock_guard lock(T().mutex);
    if (auto samples = Held(*id)) return std::make_shared<PendingClip>(name, Ready({samples, {}}));
    if (auto it = T().decoding.find(*id); it != T().decoding.end())
      return std::make_shared<PendingClip>(name, it->second);
  }
  auto file = ReadWhole(path, static_cast<uintmax_t>(id->size), error);
  if (!file) return nullptr;
  const std::string_view bytes(file->bytes.get(), file->size);
  std::shared_ptr<OpenClip> open = OpenClip::Open(bytes, std::move(file->bytes), error);
  if (!open) return nullptr;
  auto promise = std::make_shared<std::promise<PendingClip::Result>>();
  std::shared_future<PendingClip::Result> result = promise->get_future().share();
  const bool whole = bytes.size() == static_cast<size_t>(id->size);
  if (whole) {
    std::lock_guard lock(T().mutex);
    T().decoding[*id] = result;
  }
  Decoder().Post([open, promise, id = *id, whole] {
    PendingClip::Result r;
    r.samples = open->ReadSamples(&r.error);
    {
      std::lock_guard lock(T().mutex);
      if (whole && r.samples) Remember(id, r.samples);
      if (whole) T().decoding.erase(id);
    }
    promise->set_value(std::move(r));
  });
  return std::make_shared<PendingClip>(name, result);
}

}  // namespace engine
