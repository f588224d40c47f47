#pragma once
// Turns a recorded clip into a voice file: trims the silence at both ends, normalises the level to
// full scale and writes 16-bit PCM with a RIFF/WAVE header. The voice maker calls it for every
// recording it keeps; the sound director plays what it wrote.
//
// A file is written whole or not at all: the bytes are built in memory and renamed over the old
// file (engine/AtomicFile.h), so a failed write keeps the previous voice. Samples are clamped to
// [-1, 1] before they are scaled to 16 bits, and the header's sizes are those of the bytes
// written. Failures of the file system are thrown (std::runtime_error, std::filesystem's errors);
// the caller catches them. Main thread; no state.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio {

class Wavquill {
 public:
  static constexpr int HEADER_SIZE = 44;

  // Normalises and trims the clip (threshold silencePercentage x 0.01) and writes it to
  // filepath / filename (".wav" appended unless the name already ends in it, in any case).
  static bool Save(std::string filename, const engine::AudioClip& clip, const std::filesystem::path& filepath,
                   int silencePercentage);
  // Writes the clip as it is to the data folder's "Voice" folder.
  static bool Save(std::string filename, const engine::AudioClip& clip);

  // A new clip without the leading and trailing silence, scaled so that the clip's peak (taken
  // before trimming) reaches full scale.
  static std::shared_ptr<engine::AudioClip> Normalize(const engine::AudioClip& clip, int silencePercentage);
  // Keeps one quiet frame before the first loud one and ends before the last loud one; a frame is
  // loud when a sample's magnitude is above `min`. Nothing loud leaves one silent frame.
  static std::shared_ptr<engine::AudioClip> TrimSilence(const engine::AudioClip& clip, float min);
  static std::shared_ptr<engine::AudioClip> TrimSilence(const std::vector<float>& samples, float min,
                                                        int channels, int hz);
  // Every sample multiplied by `value`, clamped to [-1, 1].
  static std::shared_ptr<engine::AudioClip> VolumeUp(const engine::AudioClip& inClip, float value);

  // The whole file: header and samples.
  static std::string Encode(const engine::AudioClip& clip);
  // Appends the clip's samples as signed 16-bit little-endian values.
  static void ConvertAndWrite(std::string& file, const engine::AudioClip& clip);
  // Writes the 44-byte header at the start of `file` (which already holds HEADER_SIZE bytes of
  // room and the samples), with the sizes of what it holds.
  static void WriteHeader(std::string& file, const engine::AudioClip& clip);

  // The value a float sample is written as: clamped, times 32767, truncated toward zero.
  static int16_t ToPcm16(float sample);
  // "Jump001" -> "Jump001.wav"; "a.WAV" stays.
  static std::string WithExtension(std::string filename);
};

}  // namespace audio
