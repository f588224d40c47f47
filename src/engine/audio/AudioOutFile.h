#pragma once
// A WAV file that the mixer's output is streamed into (16-bit PCM, stereo, 48 kHz). The samples
// go to "<file>.part"; Close renames it over the file, so the named file is either whole or not
// there. Main thread only.
#include <filesystem>
#include <memory>

namespace engine {

class AudioOutFile {
 public:
  AudioOutFile();
  ~AudioOutFile();
  AudioOutFile(const AudioOutFile&) = delete;
  AudioOutFile& operator=(const AudioOutFile&) = delete;

  bool Open(const std::filesystem::path& path);  // false (logged) when it cannot be created
  void Write(const float* stereo, int frames);
  bool Close();  // false (logged) when the file could not be finished
  bool isOpen() const;
  int64_t framesWritten() const { return frames_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int64_t frames_ = 0;
};

}  // namespace engine
