/*
 * Converts float samples to the bytes of a WAV file and stores them. Save with a percentage goes
 * through Normalize, which trims and scales a copy, and then through Encode; the shorter Save
 * encodes the clip untouched. Encode reserves the header, appends the samples and fills in the
 * header last, because its sizes come from the finished length. The input clip is never changed:
 * each step that alters samples builds a new one.
 */
#include "audio/Wavquill.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/logging/Logger.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"

namespace audio {
namespace {

// Shifts the bytes out low end first, so the result is little-endian on any machine: 236 becomes
// EC 00 00 00. The string must already reach past `at` + 3.
void PutU32(std::string& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutU16(std::string& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xff);
  out[at + 1] = static_cast<char>((v >> 8) & 0xff);
}
// The array type accepts only four-character literals, checked when compiling; the closing zero is
// not copied.
void PutTag(std::string& out, size_t at, const char (&tag)[5]) {
  std::copy_n(tag, 4, out.begin() + static_cast<std::ptrdiff_t>(at));
}

// One channel above the threshold is enough, and a sample exactly at `min` still counts as quiet.
bool Loud(const float* frame, int channels, float min) {
  for (int c = 0; c < channels; ++c)
    if (std::abs(frame[c]) > min) return true;
  return false;
}

void WriteFile(const std::filesystem::path& full, const engine::AudioClip& clip) {
  core::Logger::Log(full.string());
  // The folder may not exist before the first recording; a failure here throws and nothing is
  // written.
  std::filesystem::create_directories(full.parent_path());
  if (!engine::AtomicFile::Write(full, Wavquill::Encode(clip)))
    throw std::runtime_error("the voice file " + full.string() + " could not be written");
}

}  // namespace

std::string Wavquill::WithExtension(std::string filename) {
  std::string lower = filename;
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
  // non-ASCII names can be. Only the copy is lowered, so the name keeps its case.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".wav") != 0) filename += ".wav";
  return filename;
}

bool Wavquill::Save(std::string filename, const engine::AudioClip& clip,
                    const std::filesystem::path& filepath, int silencePercentage) {
  WriteFile(filepath / WithExtension(std::move(filename)), *Normalize(clip, silencePercentage));
  return true;
}

bool Wavquill::Save(std::string filename, const engine::AudioClip& clip) {
  WriteFile(engine::AppPaths::DataFolder() / "Voice" / WithExtension(std::move(filename)), clip);
  return true;
}

std::shared_ptr<engine::AudioClip> Wavquill::Normalize(const engine::AudioClip& clip, int silencePercentage) {
  const auto& all = clip.buffer()->data;
  float peak = 0;
  for (float v : all) peak = std::max(peak, std::abs(v));
  // The threshold applies to the raw level, before the gain. With a peak of 0.5 and a percentage
  // of 2, samples up to 0.02 are quiet, although they would be 0.04 after scaling.
  const auto t = TrimSilence(clip, static_cast<float>(silencePercentage) * 0.01f);
  auto out = std::make_shared<engine::ClipSamples>(*t->buffer());
  // An all-zero clip has no peak to scale to; the test avoids a division by zero. The clamp
  // catches rounding just past full scale.
  if (peak > 0) {
    const float gain = 1.0f / peak;
    for (float& v : out->data) v = std::clamp(v * gain, -1.0f, 1.0f);
  }
  return std::make_shared<engine::AudioClip>(t->name(), std::move(out));
}

std::shared_ptr<engine::AudioClip> Wavquill::TrimSilence(const engine::AudioClip& clip, float min) {
  return TrimSilence(clip.buffer()->data, min, clip.channels(), clip.frequency());
}

std::shared_ptr<engine::AudioClip> Wavquill::TrimSilence(const std::vector<float>& samples, float min,
                                                         int channels, int hz) {
  // Guards the division below. An incomplete last frame is dropped by the integer division.
  channels = std::max(1, channels);
  const auto frames = static_cast<int64_t>(samples.size()) / channels;
  const auto at = [&](int64_t frame) { return samples.data() + frame * channels; };
  // Stays at `frames` when nothing is loud. `begin` is then the last frame, the backward search
  // has nothing to look at, and the result is one frame long.
  int64_t first = frames;
  for (int64_t i = 0; i < frames; ++i)
    if (Loud(at(i), channels, min)) {
      first = i;
      break;
    }
  // One quiet frame stays in front of the first loud one.
  const int64_t begin = first > 0 ? first - 1 : 0;
  // The end is the last loud frame after the head (not counting the head's first frame), which
  // is itself left out.
  int64_t end = begin;
  // Ten frames with 3 to 6 loud give begin 2 and end 6, so frames 2 to 5 are kept.
  for (int64_t j = frames - 1; j > begin; --j)
    if (Loud(at(j), channels, min)) {
      end = j;
      break;
    }
  // At least one frame is requested, so even empty input gives a valid clip.
  auto clip = engine::AudioClip::Create("TempClip", std::max<int64_t>(1, end - begin), channels, hz);
  if (end > begin) {
    auto s = std::make_shared<engine::ClipSamples>(*clip->buffer());
    std::copy(at(begin), at(end), s->data.begin());
    clip = std::make_shared<engine::AudioClip>("TempClip", std::move(s));
  }
  return clip;
}

std::shared_ptr<engine::AudioClip> Wavquill::VolumeUp(const engine::AudioClip& inClip, float value) {
  auto s = std::make_shared<engine::ClipSamples>(*inClip.buffer());
  for (float& v : s->data) v = std::clamp(v * value, -1.0f, 1.0f);
  return std::make_shared<engine::AudioClip>(inClip.name(), std::move(s));
}

int16_t Wavquill::ToPcm16(float sample) {
  // A NaN would pass through the clamp and make the integer cast undefined. Infinities also become
  // 0, not full scale.
  if (!std::isfinite(sample)) return 0;
  // 0.5 becomes 16383 and -1 becomes -32767; -32768 is never produced.
  return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
}

std::string Wavquill::Encode(const engine::AudioClip& clip) {
  std::string file(HEADER_SIZE, '\0');
  ConvertAndWrite(file, clip);
  WriteHeader(file, clip);
  return file;
}

void Wavquill::ConvertAndWrite(std::string& file, const engine::AudioClip& clip) {
  const auto& data = clip.buffer()->data;
  // Appends behind whatever the string holds, which is how the reserved header room survives.
  const size_t start = file.size();
  file.resize(start + data.size() * 2);
  for (size_t i = 0; i < data.size(); ++i)
    PutU16(file, start + i * 2, static_cast<uint16_t>(ToPcm16(data[i])));
}

void Wavquill::WriteHeader(std::string& file, const engine::AudioClip& clip) {
  if (file.size() < HEADER_SIZE) file.resize(HEADER_SIZE, '\0');
  const auto channels = static_cast<uint16_t>(clip.channels());
  const auto hz = static_cast<uint32_t>(clip.frequency());
  PutTag(file, 0, "RIFF");
  // A mono clip of 100 samples at 44100 Hz makes a 244-byte file: 236 here, 88200 bytes per second
  // at offset 28 and 200 as the data size at offset 40.
  PutU32(file, 4, static_cast<uint32_t>(file.size() - 8));
  PutTag(file, 8, "WAVE");
  PutTag(file, 12, "fmt ");
  // The format block is 16 bytes long, and the 1 after it marks plain PCM.
  PutU32(file, 16, 16);
  PutU16(file, 20, 1);
  PutU16(file, 22, channels);
  PutU32(file, 24, hz);
  PutU32(file, 28, hz * channels * 2);
  PutU16(file, 32, static_cast<uint16_t>(channels * 2));
  PutU16(file, 34, 16);
  PutTag(file, 36, "data");
  PutU32(file, 40, static_cast<uint32_t>(file.size() - HEADER_SIZE));
}

}  // namespace audio
