#pragma once
// A piece of audio in memory: float samples in [-1, 1], interleaved by channel, at the clip's own
// frequency. Clips are decoded from WAV or Ogg Vorbis with libsndfile or made from samples.
// The samples a voice plays are an immutable buffer shared with the mixer; SetData swaps in a new
// buffer, so a clip can be rewritten while an earlier start of it still plays.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ClipSamples {
  std::vector<float> data;  // frames x channels, interleaved
  int channels = 1;
  int frequency = 48000;
  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(data.size()) / channels : 0; }
};

class AudioClip {
 public:
  // The longest clip decoded from a file; a header that claims more is treated as damaged.
  static constexpr int64_t kMaxDecodedFrames = 48000LL * 60 * 20;

  AudioClip(std::string name, std::shared_ptr<const ClipSamples> samples);

  // A silent clip of that shape (at least one frame, one channel, 1 Hz).
  static std::shared_ptr<AudioClip> Create(std::string name, int64_t frames, int channels, int frequency);
  // Decodes WAV or Ogg Vorbis bytes. Nothing, with the reason in `error`, when the bytes are
  // not such a file, are cut short or are damaged.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes,
                                           std::string* error = nullptr);
  // The same for a file. A file whose samples something still holds is not decoded again: the
  // clip shares them (until the file is replaced). ClipFiles.cpp.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // For a load that need not wait (the sound pool's): checks the file's head now, and reads and
  // decodes its samples on the decoder thread; nothing, with the reason, when the file cannot be
  // read or is not a clip.
  static std::shared_ptr<class PendingClip> LoadFileLater(const std::filesystem::path& path,
                                                          std::string* error = nullptr);
  // Reads and decodes the file on the decoder thread before anyone loads it, in the order asked,
  // and keeps its samples for the load that will ask, so that load and its first use find them
  // ready. Does nothing for a file already decoded or being decoded, one that is not a clip, or
  // once kMaxDecodedAheadBytes of samples wait for their loads.
  static void DecodeAhead(const std::filesystem::path& path);
  static constexpr size_t kMaxDecodedAheadBytes = size_t{128} << 20;
  // Lets go of what was decoded ahead and never loaded, and of what waits to be decoded ahead.
  static void DropDecodedAhead();
  // Until the decoder thread has nothing queued or under way (tests, benchmarks).
  static void WaitForDecoder();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int channels() const { return samples_->channels; }
  int frequency() const { return samples_->frequency; }
  int64_t samples() const { return samples_->frames(); }  // frames, as the engine counts them
  double length() const { return static_cast<double>(samples()) / samples_->frequency; }
  const std::shared_ptr<const ClipSamples>& buffer() const { return samples_; }

  // Interleaved samples from frame `offsetFrames` on, as many as `out` holds (wrapping at the
  // end like a looping clip). False when the clip is empty.
  bool GetData(std::span<float> out, int64_t offsetFrames) const;
  // Writes interleaved samples from frame `offsetFrames` on (wrapping); false when empty.
  bool SetData(std::span<const float> in, int64_t offsetFrames);

 private:
  std::string name_;
  std::shared_ptr<const ClipSamples> samples_;
};

struct DecodeJob;

// A clip whose samples the decoder thread is still reading.
class PendingClip {
 public:
  struct Result {
    std::shared_ptr<const ClipSamples> samples;
    std::string error;
  };
  // `job`: the decoding, which Get does itself when the decoder has not begun it.
  PendingClip(std::string name, std::shared_future<Result> result, std::shared_ptr<DecodeJob> job)
      : name_(std::move(name)), result_(std::move(result)), job_(std::move(job)) {}
  // The clip, waiting for the decoder if it is under way (decoding it here if it has not begun);
  // nothing, with the reason, when its data proved damaged (the checks of the file's head passed
  // when it was asked for).
  std::shared_ptr<AudioClip> Get(std::string* error = nullptr) const;
  bool ready() const;

 private:
  std::string name_;
  std::shared_future<Result> result_;
  std::shared_ptr<DecodeJob> job_;
};

}  // namespace engine
