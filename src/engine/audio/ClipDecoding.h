#pragma once
// Inside the engine's audio: a clip's bytes opened by the decoder and checked (format, channels,
// rate, length, a data chunk that claims more than the file holds), then read into samples,
// which may be done on another thread than the opening.
#include <sndfile.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class OpenClip {
 public:
  struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;
  };
  ~OpenClip();
  OpenClip(const OpenClip&) = delete;
  OpenClip& operator=(const OpenClip&) = delete;

  // Nothing, with the reason, when the bytes are not a clip. `owned`, when given, holds the bytes.
  static std::unique_ptr<OpenClip> Open(std::string_view bytes, std::unique_ptr<char[]> owned,
                                        std::string* error);
  // The same checks on a file from its head alone (its first bytes, and what libsndfile reads
  // to tell its format and length): what it holds, or nothing with the reason.
  static std::optional<SF_INFO> CheckFile(const std::filesystem::path& path, std::string* error);
  // The samples; nothing, with the reason, when the data proves damaged or cut short.
  std::shared_ptr<const ClipSamples> ReadSamples(std::string* error);

  SNDFILE* sf = nullptr;
  SF_INFO info{};

 private:
  OpenClip() = default;
  static bool Check(SNDFILE* sf, const SF_INFO& info, std::string* error);
  std::unique_ptr<char[]> owned_;
  std::string_view bytes_;
  MemoryFile file_;
};

}  // namespace engine
