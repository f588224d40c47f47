// Clips from files: read whole, decoded from memory, shared while held, and for loads that need
// not wait read and decoded on a thread of their own, also ahead of the load that will ask.
//
// Threads. LoadFile, LoadFileLater, DecodeAhead and DropDecodedAhead run on the main thread,
// which for a later load only checks the file's head. The decoder thread reads and decodes the
// files posted to it; it touches nothing else but the tables below, which one lock guards, and
// which the main thread reads under it.
#include <pthread.h>
#include <sys/stat.h>

#include <atomic>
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

// One file to read and decode; run once, by whichever comes first: the decoder thread, or a
// thread that needs the clip before the decoder has begun it.
struct DecodeJob {
  std::function<void()> work;
  std::atomic<bool> claimed{false};
};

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
  struct Decoding {
    std::shared_future<PendingClip::Result> result;
    std::shared_ptr<DecodeJob> job;
  };
  std::map<FileIdentity, Decoding> decoding;
  // Decoded ahead of a load that has not asked yet: held here until one does, then let go.
  std::map<FileIdentity, std::shared_ptr<const ClipSamples>> ahead;
  std::map<FileIdentity, size_t> aheadDecoding;  // posted ahead, not decoded yet: its bytes
  size_t aheadBytes = 0;                         // samples held or being decoded ahead
};
Tables& T() {
  static Tables tables;
  return tables;
}

// The decoder thread: jobs in the order given, those a load waits for before those decoded ahead
// of their loads; at the end of the program what loads wait for is done, the rest dropped.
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
  void Post(std::shared_ptr<DecodeJob> job, bool ahead) {
    std::lock_guard lock(mutex_);
    (ahead ? ahead_ : now_).push_back(std::move(job));
    if (!thread_.joinable()) {
      thread_ = std::thread([this] { Loop(); });
      pthread_setname_np(thread_.native_handle(), "clip decoder");  // as profilers show it
    }
    wake_.notify_all();
  }
  // Until nothing is queued or under way.
  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return now_.empty() && ahead_.empty() && !working_; });
  }
  // A job posted ahead that a load now waits for goes before the other ahead jobs.
  void Hurry(const std::shared_ptr<DecodeJob>& job) {
    std::lock_guard lock(mutex_);
    if (!job->claimed.load()) now_.push_back(job);
    wake_.notify_all();
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      idle_.notify_all();
      wake_.wait(lock, [this] { return !now_.empty() || !ahead_.empty() || stop_; });
      if (stop_) ahead_.clear();  // at the program's end nobody waits for what was read ahead
      if (now_.empty() && ahead_.empty()) return;
      auto& queue = now_.empty() ? ahead_ : now_;
      auto job = std::move(queue.front());
      queue.pop_front();
      if (job->claimed.exchange(true)) continue;
      working_ = true;
      lock.unlock();
      job->work();
      lock.lock();
      working_ = false;
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<DecodeJob>> now_, ahead_;
  bool stop_ = false, working_ = false;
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

// Samples already decoded for the file (tables locked by the caller). A load takes what was
// decoded ahead for it: from then on its holder keeps the samples.
std::shared_ptr<const ClipSamples> Held(const FileIdentity& id) {
  auto& t = T();
  if (auto it = t.ahead.find(id); it != t.ahead.end()) {
    auto samples = std::move(it->second);
    t.aheadBytes -= samples->data.size() * sizeof(float);
    t.ahead.erase(it);
    return samples;
  }
  auto it = t.decoded.find(id);
  return it == t.decoded.end() ? nullptr : it->second.lock();
}

// A load asks for a file still being decoded ahead: the decoder hands the samples to the load,
// not to the ahead table (tables locked by the caller).
void Taken(const FileIdentity& id) {
  auto& t = T();
  if (auto it = t.aheadDecoding.find(id); it != t.aheadDecoding.end()) {
    t.aheadBytes -= it->second;
    t.aheadDecoding.erase(it);
    if (auto d = t.decoding.find(id); d != t.decoding.end()) Decoder().Hurry(d->second.job);
  }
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

// Posts the reading and decoding of a file whose head was checked (tables locked by the caller);
// `aheadBytes` > 0: decoded ahead, the samples are kept for the load that will ask.
Tables::Decoding Post(const std::filesystem::path& path, const FileIdentity& id, size_t aheadBytes) {
  auto promise = std::make_shared<std::promise<PendingClip::Result>>();
  Tables::Decoding posted{promise->get_future().share(), std::make_shared<DecodeJob>()};
  T().decoding[id] = posted;
  if (aheadBytes > 0) {
    T().aheadDecoding[id] = aheadBytes;
    T().aheadBytes += aheadBytes;
  }
  auto& job = posted.job;
  job->work = [path, promise, id] {
    PendingClip::Result r;
    std::string error;
    auto file = ReadWhole(path, static_cast<uintmax_t>(id.size), &error);
    std::shared_ptr<OpenClip> open;
    if (file) {
      const std::string_view bytes(file->bytes.get(), file->size);
      // A file rewritten since it was checked is not remembered under the identity it had.
      const bool whole = bytes.size() == static_cast<size_t>(id.size);
      open = OpenClip::Open(bytes, std::move(file->bytes), &error);
      if (open) r.samples = open->ReadSamples(&error);
      if (!whole) open.reset();
    }
    if (!r.samples) r.error = error;
    {
      std::lock_guard lock(T().mutex);
      auto& t = T();
      if (open && r.samples) Remember(id, r.samples);
      t.decoding.erase(id);
      if (auto it = t.aheadDecoding.find(id); it != t.aheadDecoding.end()) {
        t.aheadBytes -= it->second;
        t.aheadDecoding.erase(it);
        if (open && r.samples) {
          t.ahead[id] = r.samples;
          t.aheadBytes += r.samples->data.size() * sizeof(float);
        }
      }
    }
    promise->set_value(std::move(r));
  };
  Decoder().Post(job, aheadBytes > 0);
  return posted;
}

}  // namespace

std::shared_ptr<AudioClip> PendingClip::Get(std::string* error) const {
  // Not begun yet: decoded here rather than waited for behind what the decoder does first.
  if (job_ && !job_->claimed.exchange(true)) job_->work();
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
  Tables::Decoding decoding;
  {
    std::lock_guard lock(T().mutex);
    if (auto samples = Held(*id)) return std::make_shared<AudioClip>(path.stem().string(), samples);
    if (auto it = T().decoding.find(*id); it != T().decoding.end()) {
      decoding = it->second;
      Taken(*id);
    }
  }
  if (decoding.job) return PendingClip(path.stem().string(), decoding.result, decoding.job).Get(error);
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
    if (auto samples = Held(*id)) return std::make_shared<PendingClip>(name, Ready({samples, {}}), nullptr);
    if (auto it = T().decoding.find(*id); it != T().decoding.end()) {
      Taken(*id);
      return std::make_shared<PendingClip>(name, it->second.result, it->second.job);
    }
  }
  if (!OpenClip::CheckFile(path, error)) return nullptr;
  std::lock_guard lock(T().mutex);
  const auto posted = Post(path, *id, 0);
  return std::make_shared<PendingClip>(name, posted.result, posted.job);
}

void AudioClip::DecodeAhead(const std::filesystem::path& path) {
  const auto id = Identify(path, nullptr);
  if (!id) return;
  {
    std::lock_guard lock(T().mutex);
    auto& t = T();
    if (t.ahead.contains(*id) || t.decoding.contains(*id)) return;
    if (auto it = t.decoded.find(*id); it != t.decoded.end() && !it->second.expired()) return;
  }
  const auto info = OpenClip::CheckFile(path, nullptr);
  if (!info) return;  // its load will say why
  const auto bytes = static_cast<size_t>(info->frames) * static_cast<size_t>(info->channels) * sizeof(float);
  std::lock_guard lock(T().mutex);
  if (T().aheadBytes + bytes > kMaxDecodedAheadBytes) return;  // decoded when loaded, as without
  Post(path, *id, std::max<size_t>(bytes, 1));
}

void AudioClip::WaitForDecoder() {
  Decoder().WaitIdle();
}

void AudioClip::DropDecodedAhead() {
  std::lock_guard lock(T().mutex);
  auto& t = T();
  for (const auto& [id, samples] : t.ahead) t.aheadBytes -= samples->data.size() * sizeof(float);
  t.ahead.clear();
  // What the decoder has not begun is not begun at all (its decoding is forgotten with it); what
  // it is reading now lands in the ahead table, for the next drop.
  std::erase_if(t.aheadDecoding, [&t](const auto& entry) {
    auto d = t.decoding.find(entry.first);
    if (d == t.decoding.end() || d->second.job->claimed.exchange(true)) return false;
    t.decoding.erase(d);
    t.aheadBytes -= entry.second;
    return true;
  });
}

}  // namespace engine
