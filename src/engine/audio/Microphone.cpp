/*
 * Records a microphone, or a file played in its place, into a buffer that becomes a clip when the
 * recording ends. All state sits in one static State. CaptureCallback pushes device samples into
 * its queue and DrainDevice pops them on the main thread, while FeedFromFile works out how many
 * file frames are due. Both paths write through Append and end through Finish, which closes the
 * device and hands the buffer to the clip. A non-zero deviceId is what selects the device path.
 */
#include "engine/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/audio/SpscQueue.h"

namespace engine {
namespace {

constexpr int kBlockFrames = 512;

struct CaptureBlock {
  int frames = 0;
  float samples[kBlockFrames];
};

struct State {
  // The stand-in's file, mixed down to mono at its own rate.
  std::shared_ptr<const ClipSamples> file;
  // Filled by Start and read until the recording ends, so a UseFile call in between does not
  // disturb a running recording.
  std::vector<float> fileAtRate;  // the file resampled to the recording's frequency
  size_t filePos = 0;
  double fileRemainder = 0;

  bool recording = false;
  bool loop = false;
  int frequency = 48000;
  std::string device;
  std::vector<float> captured;  // the recording's frames, written into the clip at the end
  int64_t length = 0;           // frames the clip holds
  // Left unwrapped so that a full recording can be told from an empty one; Append and GetPosition
  // take the remainder themselves.
  int64_t written = 0;          // frames captured so far (not wrapped)
  std::shared_ptr<AudioClip> clip;

  SDL_AudioDeviceID deviceId = 0;
  bool audioSubsystem = false;
  // Holds 511 blocks; full ones make 261632 frames, about 5.4 seconds at 48000 Hz, before blocks
  // are dropped.
  SpscQueue<CaptureBlock> queue{512};
  std::atomic<int> overflow{0};
  bool overflowReported = false;
};

State& S() {
  static State state;
  return state;
}

// `len` is in bytes of mono float, so 4800 bytes are 1200 frames, queued as blocks of 512, 512 and
// 176.
void CaptureCallback(void*, Uint8* stream, int len) {
  State& s = S();
  const int frames = len / static_cast<int>(sizeof(float));
  const auto* in = reinterpret_cast<const float*>(stream);
  for (int done = 0; done < frames;) {
    CaptureBlock block;
    block.frames = std::min(frames - done, kBlockFrames);
    std::copy_n(in + done, block.frames, block.samples);
    if (!s.queue.Push(block)) s.overflow.fetch_add(1, std::memory_order_relaxed);
    done += block.frames;
  }
}

bool InitAudio() {
  State& s = S();
  if (s.audioSubsystem) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  s.audioSubsystem = true;
  return true;
}

// The device goes before the subsystem it belongs to. The audioSubsystem flag pairs each quit with
// one successful init, so calling this twice is harmless.
void CloseDevice() {
  State& s = S();
  if (s.deviceId != 0) {
    SDL_CloseAudioDevice(s.deviceId);  // waits for a callback under way
    s.deviceId = 0;
  }
  if (s.audioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
  }
}

// Linear interpolation between neighbouring samples. From 24000 to 48000 Hz the step is 0.5, so
// out[1] is the mean of samples 0 and 1. Empty input gives zero frames, so the size() - 1 below is
// not reached.
std::vector<float> Resample(const ClipSamples& mono, int frequency) {
  if (mono.frequency == frequency) return mono.data;
  const double step = static_cast<double>(mono.frequency) / frequency;
  const auto frames = static_cast<size_t>(std::floor(static_cast<double>(mono.data.size()) / step));
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto a = static_cast<size_t>(at);
    // The last output frames can fall past the final sample, which then serves as its own
    // neighbour.
    const size_t b = std::min(a + 1, mono.data.size() - 1);
    const auto t = static_cast<float>(at - static_cast<double>(a));
    out[i] = mono.data[a] * (1 - t) + mono.data[b] * t;
  }
  return out;
}

void Finish() {
  State& s = S();
  if (!s.recording) return;
  s.recording = false;
  CloseDevice();
  // A looping buffer is written as it lies, not rotated to start at the oldest frame, so clip
  // offsets agree with GetPosition.
  if (s.clip) s.clip->SetData(s.captured, 0);
  s.captured = {};
}

// Appends captured frames; false once a recording without looping is full.
bool Append(const float* frames, int64_t count) {
  State& s = S();
  const int64_t length = s.length;
  for (int64_t i = 0; i < count; ++i) {
    if (!s.loop && s.written >= length) return false;
    // Null frames stand for silence. Looping overwrites the oldest frames.
    s.captured[static_cast<size_t>(s.written % length)] = frames ? frames[i] : 0.0f;
    ++s.written;
  }
  // Reports full as soon as the last frame is in, not at the next call. With 48000 frames, the
  // 94th block of 512 fills the last 384 places and its other 128 frames are dropped.
  return s.loop || s.written < length;
}

void FeedFromFile(double unscaledDelta) {
  State& s = S();
  // Carries the fraction of a frame between updates: 0.016 s at 44100 Hz is 705.6 frames, so 705
  // are due now and 0.6 waits.
  s.fileRemainder += std::max(0.0, unscaledDelta) * s.frequency;
  // The small margin stops rounding from holding back a frame when the sum lands just under a
  // whole number; the remainder then goes slightly negative and evens out later.
  auto due = static_cast<int64_t>(std::floor(s.fileRemainder + 1e-6));
  s.fileRemainder -= static_cast<double>(due);
  while (due > 0 && s.recording) {
    const auto left = static_cast<int64_t>(s.fileAtRate.size() - std::min(s.filePos, s.fileAtRate.size()));
    // An update that crosses the end of the file takes two passes: the samples left, then silence
    // for the rest.
    const int64_t n = left > 0 ? std::min(due, left) : due;
    const bool more = Append(left > 0 ? s.fileAtRate.data() + s.filePos : nullptr, n);
    if (left > 0) s.filePos += static_cast<size_t>(n);
    due -= n;
    if (!more) Finish();
  }
}

void DrainDevice() {
  State& s = S();
  while (auto block = s.queue.Pop()) {
    // Once Finish has run, the remaining blocks are still popped but discarded.
    if (s.recording && !Append(block->samples, block->frames)) Finish();
  }
  if (s.overflow.exchange(0) > 0 && !s.overflowReported) {
    s.overflowReported = true;
    EngineLog::Warning("microphone: the game fell behind the capture device; some of the recording was lost");
  }
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  State& s = S();
  if (s.file) return {kFileDeviceName};
  const bool wasUp = s.audioSubsystem;
  if (!InitAudio()) return {};
  std::vector<std::string> names;
  const int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  // Audio brought up only to list the names is taken down again.
  if (!wasUp && s.deviceId == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
  }
  return names;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec,
                                             int frequency) {
  State& s = S();
  // Comes before the argument checks, so even a rejected call ends the running recording.
  if (s.recording) End(s.device);
  if (lengthSec < 1 || frequency < 1000 || frequency > 192000) {
    EngineLog::Warning("microphone: a recording needs at least one second at 1000 to 192000 Hz");
    return nullptr;
  }
  // Widened before multiplying: 50000 s at 48000 Hz is 2.4 billion frames, more than a 32-bit int
  // holds.
  const int64_t frames = static_cast<int64_t>(lengthSec) * frequency;
  if (s.file) {
    if (!deviceName.empty() && deviceName != kFileDeviceName) {
      EngineLog::Warning("microphone: no device \"" + deviceName + "\"");
      return nullptr;
    }
    s.fileAtRate = Resample(*s.file, frequency);
    s.filePos = 0;
    s.fileRemainder = 0;
  } else {
    if (!InitAudio()) {
      EngineLog::Warning(std::string("microphone: no audio (") + SDL_GetError() + ")");
      return nullptr;
    }
    // Throws out blocks left from an earlier recording, which would otherwise open the new one. No
    // device is open here, so nothing is pushing meanwhile.
    while (s.queue.Pop()) {
    }
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBlockFrames;
    want.callback = CaptureCallback;
    SDL_AudioSpec have{};
    // The final 0 allows no change from `want`, so the callback can count on mono floats. SDL
    // opens the device paused, and no samples arrive while the state below is being set.
    s.deviceId = SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), 1, &want, &have, 0);
    if (s.deviceId == 0) {
      EngineLog::Warning(std::string("microphone: no capture device can be opened (") + SDL_GetError() + ")");
      CloseDevice();
      return nullptr;
    }
  }
  s.recording = true;
  s.loop = loop;
  s.frequency = frequency;
  s.device = deviceName;
  s.captured.assign(static_cast<size_t>(frames), 0.0f);
  s.length = frames;
  s.written = 0;
  s.overflowReported = false;
  s.clip = AudioClip::Create("Microphone", frames, 1, frequency);
  // Comes last, once the buffer, length and clip are ready to receive samples.
  if (s.deviceId != 0) SDL_PauseAudioDevice(s.deviceId, 0);
  return s.clip;
}

// The name is ignored, as there is one recording at most. The device is paused first, then the
// blocks still queued are drained so the tail is kept. If that drain fills the clip it calls
// Finish itself, and the second call returns at once.
void Microphone::End(const std::string&) {
  State& s = S();
  if (!s.recording) return;
  if (s.deviceId != 0) {
    SDL_PauseAudioDevice(s.deviceId, 1);
    DrainDevice();
  }
  Finish();
}

bool Microphone::IsRecording(const std::string&) {
  return S().recording;
}

int Microphone::GetPosition(const std::string&) {
  State& s = S();
  // Before the first Start there is no length, and the remainder below would divide by zero. After
  // a recording ends, its last position stays readable.
  if (s.length == 0) return 0;
  return static_cast<int>(s.loop ? s.written % s.length : s.written);
}

bool Microphone::UseFile(const std::filesystem::path& file, std::string* error) {
  State& s = S();
  if (file.empty()) {
    s.file.reset();
    return true;
  }
  auto clip = AudioClip::LoadFile(file, error);
  if (!clip) return false;
  auto mono = std::make_shared<ClipSamples>();
  mono->frequency = clip->frequency();
  mono->channels = 1;
  const auto& in = clip->buffer()->data;
  const int channels = clip->channels();
  mono->data.resize(static_cast<size_t>(clip->samples()));
  for (size_t f = 0; f < mono->data.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += in[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    // Averaging the interleaved channels, not summing them, keeps the mix within the input's
    // range: 0.5 and -0.1 give 0.2.
    mono->data[f] = sum / static_cast<float>(channels);
  }
  s.file = std::move(mono);
  return true;
}

bool Microphone::usingFile() {
  return static_cast<bool>(S().file);
}

void Microphone::Update(double unscaledDelta) {
  State& s = S();
  if (!s.recording) return;
  // Decided by the open device, not by `file`, so a recording keeps the source it started with.
  if (s.deviceId != 0)
    DrainDevice();
  else
    FeedFromFile(unscaledDelta);
}

void Microphone::Shutdown() {
  State& s = S();
  if (s.recording) End(s.device);
  CloseDevice();
}

}  // namespace engine
