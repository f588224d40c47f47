/*
 * Turns WAV and Ogg Vorbis bytes into float samples and gives clips wrapping reads and
 * copy-on-write writes of them. Decoding has two steps: Open checks the leading bytes, lets
 * libsndfile read the memory through callbacks and checks what the header claims; ReadSamples then
 * reads the frames and refuses a result that is damaged or short. CheckFile applies the same
 * checks to a path without reading its samples. Failures return null or nothing, with the reason
 * in the optional error string.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/ClipDecoding.h"

namespace engine {
namespace {

// libsndfile reads the bytes through these callbacks, so a clip never needs a temporary file.
using MemoryFile = OpenClip::MemoryFile;

sf_count_t MemLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}
// SEEK_SET keeps the plain offset. The end itself is a valid position: in 100 bytes, SEEK_END with
// 0 gives 100, but with 1 gives -1 and leaves the position where it was.
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = f->position + offset;
  if (whence == SEEK_END) target = size + offset;
  if (target < 0 || target > size) return -1;
  f->position = target;
  return target;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  // A read near the end is shortened: at position 90 of 100 bytes, a request for 32 copies 10, and
  // the next one returns 0, which tells libsndfile the data is over.
  const sf_count_t n = std::clamp<sf_count_t>(size - f->position, 0, count);
  if (n > 0) std::memcpy(ptr, f->bytes.data() + f->position, static_cast<size_t>(n));
  f->position += n;
  return n;
}
// Fills the write entry of libsndfile's callback table; clips are opened for reading only.
sf_count_t NoWrite(const void*, sf_count_t, void*) {
  return 0;
}
sf_count_t MemTell(void* user) {
  return static_cast<MemoryFile*>(user)->position;
}

// The format packs container and encoding under separate masks. WAV passes with whatever encoding
// libsndfile opened; Ogg passes only with Vorbis inside.
bool IsAllowedFormat(int format) {
  const int major = format & SF_FORMAT_TYPEMASK;
  const int minor = format & SF_FORMAT_SUBMASK;
  if (major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX) return true;
  return major == SF_FORMAT_OGG && minor == SF_FORMAT_VORBIS;
}

// libsndfile reads a WAV whose data chunk claims more than the file holds up to the end of
// the file and notes the shortfall in its log; such a file was cut short.
bool DataChunkCutShort(SNDFILE* sf) {
  char log[4096] = {};
  sf_command(sf, SFC_GET_LOG_INFO, log, sizeof log);
  const std::string_view text(log);
  const size_t line = text.find("\ndata : ");
  if (line == std::string_view::npos) return false;
  // The search starts past the newline that began the match. With no later newline, end is npos
  // and the rest of the log is taken.
  const size_t end = text.find('\n', line + 1);
  return text.substr(line, end - line).find("should be") != std::string_view::npos;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Only WAV and Ogg reach the decoder, which would otherwise try every format it knows.
bool CheckMagic(std::string_view head, std::string* error) {
  // The size tests come first because substr throws when its start lies past the end. Bytes 4 to
  // 7, the RIFF size, are not looked at.
  const bool wav = head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE";
  const bool ogg = head.size() >= 4 && head.substr(0, 4) == "OggS";
  if (!wav && !ogg) SetError(error, "not a readable audio file (neither WAV nor Ogg)");
  return wav || ogg;
}

}  // namespace

// The samples must not be null, since the accessors dereference them unchecked.
AudioClip::AudioClip(std::string name, std::shared_ptr<const ClipSamples> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int64_t frames, int channels, int frequency) {
  auto s = std::make_shared<ClipSamples>();
  s->channels = std::max(1, channels);
  s->frequency = std::max(1, frequency);
  // At least one zero sample per channel is stored: 0 frames of 2 channels become 2 floats, so
  // GetData and SetData have something to wrap around.
  s->data.assign(static_cast<size_t>(std::max<int64_t>(1, frames) * s->channels), 0.0f);
  return std::make_shared<AudioClip>(std::move(name), std::move(s));
}

OpenClip::~OpenClip() {
  // The decoder is closed before the members are destroyed, so the memory its callbacks read is
  // still there. It is null after a failed open.
  if (sf) sf_close(sf);
}

// With owned null, as Decode passes it, the caller must keep the bytes alive for as long as the
// clip is read.
std::unique_ptr<OpenClip> OpenClip::Open(std::string_view bytes, std::unique_ptr<char[]> owned,
                                         std::string* error) {
  if (!CheckMagic(bytes, error)) return nullptr;
  auto clip = std::unique_ptr<OpenClip>(new OpenClip());
  clip->owned_ = std::move(owned);
  clip->bytes_ = bytes;
  clip->file_ = {bytes, 0};
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, NoWrite, MemTell};  // copied by the decoder
  // The decoder keeps the address of file_, which stays put because the clip lives on the heap and
  // only its pointer is handed on.
  clip->sf = sf_open_virtual(&io, SFM_READ, &clip->info, &clip->file_);
  if (!Check(clip->sf, clip->info, error)) return nullptr;
  return clip;
}

// Leaves the decoder open whatever the outcome; closing it is the caller's part. A null decoder is
// tested first, as info then describes nothing.
bool OpenClip::Check(SNDFILE* sf, const SF_INFO& info, std::string* error) {
  if (!sf) {
    SetError(error, std::string("not a readable audio file (") + sf_strerror(nullptr) + ")");
    return false;
  }
  if (!IsAllowedFormat(info.format)) {
    SetError(error, "not a WAV or Ogg Vorbis file");
    return false;
  }
  if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 384000) {
    SetError(error, "unsupported channel count or sample rate");
    return false;
  }
  if (DataChunkCutShort(sf)) {
    SetError(error, "the file is cut short");
    return false;
  }
  // Together with the channel limit this bounds a clip to 57,600,000 frames x 8 channels, or
  // 460,800,000 samples.
  if (info.frames < 1 || info.frames > AudioClip::kMaxDecodedFrames) {
    SetError(error, info.frames < 1 ? "no samples" : "longer than a clip may be");
    return false;
  }
  return true;
}

std::optional<SF_INFO> OpenClip::CheckFile(const std::filesystem::path& path, std::string* error) {
  char head[12] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    SetError(error, "cannot open " + path.string());
    return std::nullopt;
  }
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (!CheckMagic(std::string_view(head, got), error)) return std::nullopt;
  // libsndfile reads no more of the file than its head to tell what it holds.
  SF_INFO info{};
  SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
  // Check needs the decoder still open, because it reads its log.
  const bool ok = Check(sf, info, error);
  if (sf) sf_close(sf);
  if (!ok) return std::nullopt;
  return info;
}

// Reads on from the decoder's current position, so an opened clip yields its samples once.
std::shared_ptr<const ClipSamples> OpenClip::ReadSamples(std::string* error) {
  auto s = std::make_shared<ClipSamples>();
  s->channels = info.channels;
  s->frequency = info.samplerate;
  // Room for the whole clip at once, but never for more samples than two for each byte read (what
  // a WAV file holds at most); beyond that, as for a compressed file, the buffer grows as read.
  const sf_count_t claimed = info.frames * info.channels;
  // A 4,044-byte WAV with 1,000 stereo 16-bit frames claims 2,000 samples, under the limit of
  // 8,088, and is read in one go.
  const bool fits = claimed <= static_cast<sf_count_t>(bytes_.size()) * 2;
  // Whole-number samples come out scaled into [-1, 1] already; others are held to it.
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  const bool integerSamples = subtype == SF_FORMAT_PCM_S8 || subtype == SF_FORMAT_PCM_U8 ||
                              subtype == SF_FORMAT_PCM_16 || subtype == SF_FORMAT_PCM_24 ||
                              subtype == SF_FORMAT_PCM_32;
  sf_count_t total = 0;
  if (fits) {
    // Straight into the clip's own buffer, in one read.
    s->data.resize(static_cast<size_t>(claimed));
    total = std::max<sf_count_t>(0, sf_readf_float(sf, s->data.data(), info.frames));
    s->data.resize(static_cast<size_t>(total * info.channels));
  } else {
    constexpr sf_count_t kBlock = 16384;
    std::vector<float> block(static_cast<size_t>(kBlock * info.channels));
    while (total < info.frames) {
      const sf_count_t got = sf_readf_float(sf, block.data(), std::min(kBlock, info.frames - total));
      // Data that stops early ends the loop with total below the claim, which is reported further
      // down.
      if (got <= 0) break;
      s->data.insert(s->data.end(), block.begin(), block.begin() + got * info.channels);
      total += got;
    }
  }
  if (!integerSamples)
    for (float& v : s->data) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
  // Asked before the frame count, so that damage is reported as damage and not as a shortened
  // file.
  if (sf_error(sf) != SF_ERR_NO_ERROR) {
    SetError(error, std::string("damaged audio data (") + sf_strerror(sf) + ")");
    return nullptr;
  }
  if (total < info.frames) {
    SetError(error, "the file is cut short (" + std::to_string(total) + " of " + std::to_string(info.frames) +
                        " frames)");
    return nullptr;
  }
  return s;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes, std::string* error) {
  auto open = OpenClip::Open(bytes, nullptr, error);
  auto samples = open ? open->ReadSamples(error) : nullptr;
  return samples ? std::make_shared<AudioClip>(std::move(name), std::move(samples)) : nullptr;
}

bool AudioClip::GetData(std::span<float> out, int64_t offsetFrames) const {
  const auto& d = samples_->data;
  if (d.empty()) return false;
  const auto n = static_cast<int64_t>(d.size());
  // The second modulo brings negative offsets into range: frame -1 of a 4-frame stereo clip is -2,
  // then 6, the last frame's left sample.
  int64_t i = ((offsetFrames * samples_->channels) % n + n) % n;
  for (float& v : out) {
    v = d[static_cast<size_t>(i)];
    if (++i == n) i = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int64_t offsetFrames) {
  if (samples_->data.empty()) return false;
  // Voices and other clips may share the old buffer, so the whole of it is copied, changed and
  // swapped in, however few samples are written.
  auto copy = std::make_shared<ClipSamples>(*samples_);
  auto& d = copy->data;
  const auto n = static_cast<int64_t>(d.size());
  int64_t i = ((offsetFrames * copy->channels) % n + n) % n;
  for (float v : in) {
    d[static_cast<size_t>(i)] = v;
    if (++i == n) i = 0;
  }
  samples_ = std::move(copy);
  return true;
}

}  // namespace engine
