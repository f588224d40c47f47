/*
 * Streams interleaved float frames through libsndfile into a 16-bit WAV. Open, Write and Close
 * share one handle; while it is null, Write does nothing and Close returns false. A short write
 * sets a flag that lasts until the next Open and makes Close delete the partial file.
 */
#include "engine/audio/AudioOutFile.h"

#include <sndfile.h>

#include "engine/EngineLog.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

struct AudioOutFile::Impl {
  SNDFILE* file = nullptr;
  std::filesystem::path target, part;
  bool failed = false;
};

AudioOutFile::AudioOutFile() : impl_(std::make_unique<Impl>()) {}
AudioOutFile::~AudioOutFile() {
  Close();
}

bool AudioOutFile::isOpen() const {
  return impl_->file != nullptr;
}

bool AudioOutFile::Open(const std::filesystem::path& path) {
  // Finishes a file still open before its paths, failure flag and frame count are overwritten.
  Close();
  impl_->target = path;
  impl_->part = path;
  impl_->part += ".part";
  impl_->failed = false;
  frames_ = 0;
  SF_INFO info{};
  info.samplerate = AudioMixer::kSampleRate;
  info.channels = AudioMixer::kChannels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  impl_->file = sf_open(impl_->part.c_str(), SFM_WRITE, &info);
  if (!impl_->file) {
    EngineLog::Error("audio: cannot write " + impl_->part.string() + ": " + sf_strerror(nullptr));
    return false;
  }
  // Full-scale floats become 32767, not a wrapped -32768.
  sf_command(impl_->file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  return true;
}

void AudioOutFile::Write(const float* stereo, int frames) {
  if (!impl_->file || frames <= 0) return;
  // Counted in frames, not floats: 480 frames take 960 floats from stereo.
  const sf_count_t written = sf_writef_float(impl_->file, stereo, frames);
  frames_ += written;
  if (written != frames && !impl_->failed) {
    impl_->failed = true;
    EngineLog::Error("audio: writing " + impl_->part.string() + " failed: " + sf_strerror(impl_->file));
  }
}

bool AudioOutFile::Close() {
  if (!impl_->file) return false;
  const bool closed = sf_close(impl_->file) == 0;
  impl_->file = nullptr;
  // The error-code overloads below report failure without throwing, which matters as the
  // destructor also runs Close.
  std::error_code ec;
  if (!closed || impl_->failed) {
    EngineLog::Error("audio: " + impl_->target.string() + " was not written");
    std::filesystem::remove(impl_->part, ec);
    return false;
  }
  // Comes after sf_close has succeeded, since closing completes the WAV header. If the move fails,
  // the .part file stays.
  std::filesystem::rename(impl_->part, impl_->target, ec);
  if (ec) {
    EngineLog::Error("audio: cannot move " + impl_->part.string() + " to " + impl_->target.string() + ": " +
                     ec.message());
    return false;
  }
  EngineLog::Info("audio: " + std::to_string(frames_) + " frames written to " + impl_->target.string());
  return true;
}

}  // namespace engine
