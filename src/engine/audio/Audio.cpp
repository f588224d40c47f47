#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/EngineLog.h"
#include "engine/Time.h"
#include "engine/audio/AudioOutFile.h"

namespace engine {
namespace {

// A block of mixed output that the callback hands to the main thread's recorder.
struct RecordBlock {
  int frames = 0;
  float samples[Audio::kDeviceBufferFrames * AudioMixer::kChannels];
};

struct State {
  AudioMixer mixer;
  AudioDeviceInfo device;
  SDL_AudioDeviceID deviceId = 0;
  bool audioSubsystem = false;
  double pullRemainder = 0;
  double offset = 0;  // audio clock - game time, smoothed
  bool haveOffset = false;
  AudioOutFile recording;
  std::function<void(const float*, int)> tap;
  std::atomic<bool> recordingOn{false};
  std::atomic<int64_t> recordingFrom{-1};  // the mixer sample of the recording's first frame
  SpscQueue<RecordBlock> recorded{256};
  int recordDropped = 0;
  // The callback's last buffer: the samples mixed and when, written under a sequence count so
  // the main thread reads a consistent pair without a lock.
  std::atomic<uint32_t> seq{0};
  std::atomic<int64_t> callbackSamples{0};
  std::atomic<uint64_t> callbackCounter{0};
  std::atomic<int> recordOverflow{0};
};

State& S() {
  static State state;
  return state;
}

void Callback(void*, Uint8* stream, int len) {
  State& s = S();
  const int frames = len / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
  auto* out = reinterpret_cast<float*>(stream);
  const int64_t blockStart = s.mixer.mixedSamples();
  s.mixer.Mix(out, frames);
  s.seq.fetch_add(1, std::memory_order_acq_rel);
  s.callbackSamples.store(s.mixer.mixedSamples(), std::memory_order_relaxed);
  s.callbackCounter.store(SDL_GetPerformanceCounter(), std::memory_order_relaxed);
  s.seq.fetch_add(1, std::memory_order_acq_rel);
  if (!s.recordingOn.load(std::memory_order_acquire)) return;
  int64_t unset = -1;
  s.recordingFrom.compare_exchange_strong(unset, blockStart, std::memory_order_relaxed);
  for (int done = 0; done < frames;) {
    RecordBlock block;
    block.frames = std::min(frames - done, Audio::kDeviceBufferFrames);
    std::copy_n(out + done * AudioMixer::kChannels, block.frames * AudioMixer::kChannels, block.samples);
    if (!s.recorded.Push(block)) s.recordOverflow.fetch_add(1, std::memory_order_relaxed);
    done += block.frames;
  }
}

void DrainRecording() {
  State& s = S();
  while (auto block = s.recorded.Pop()) s.recording.Write(block->samples, block->frames);
  if (s.recordOverflow.exchange(0) > 0 && s.recordDropped++ == 0)
    EngineLog::Warning("audio: the recording fell behind the device; some output was not recorded");
}

double DeviceClockEstimate() {
  State& s = S();
  for (;;) {
    const uint32_t a = s.seq.load(std::memory_order_acquire);
    const int64_t samples = s.callbackSamples.load(std::memory_order_relaxed);
    const uint64_t counter = s.callbackCounter.load(std::memory_order_relaxed);
    const uint32_t b = s.seq.load(std::memory_order_acquire);
    if (a != b || (a & 1)) continue;
    if (counter == 0) return static_cast<double>(samples) / AudioMixer::kSampleRate;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - counter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(samples) / AudioMixer::kSampleRate + std::clamp(elapsed, 0.0, 0.1);
  }
}

}  // namespace

AudioMixer& Audio::Mixer() {
  return S().mixer;
}
const AudioDeviceInfo& Audio::Device() {
  return S().device;
}

void Audio::Start(bool openDevice) {
  Shutdown();
  State& s = S();
  s.mixer.Reset();
  s.device = AudioDeviceInfo{};
  s.pullRemainder = 0;
  s.haveOffset = false;
  s.callbackCounter.store(0);
  s.callbackSamples.store(0);
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    EngineLog::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  s.audioSubsystem = true;
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = kDeviceBufferFrames;
  want.callback = Callback;
  SDL_AudioSpec have{};
  // SDL converts when the device wants another format or rate; the buffer may only shrink.
  s.deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.deviceId == 0) {
    EngineLog::Warning(std::string("audio: the sound device cannot be opened (") + SDL_GetError() +
                       "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
    return;
  }
  s.device.open = true;
  s.device.driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  s.device.bufferFrames = have.samples;
  s.device.bufferSeconds = static_cast<double>(have.samples) / AudioMixer::kSampleRate;
  // SDL reports no latency of its own; a callback device plays a buffer once it is filled, so
  // a sample is heard about one buffer after the callback has mixed it.
  s.device.latencySeconds = s.device.bufferSeconds;
  char line[160];
  std::snprintf(line, sizeof line, "audio: %s device open, 48000 Hz stereo, %d frames a buffer (%.1f ms)",
                s.device.driver.c_str(), have.samples, s.device.bufferSeconds * 1000.0);
  EngineLog::Info(line);
  SDL_PauseAudioDevice(s.deviceId, 0);
  // A device may take a while before it streams (half a second is common for a sound server).
  // Waiting here for its second buffer lets the audio clock run steadily from the first frame,
  // so what the game schedules early is not moved by the device's start.
  const uint64_t waitUntil = SDL_GetTicks64() + 1500;
  while (s.callbackSamples.load(std::memory_order_relaxed) < 2 * have.samples && SDL_GetTicks64() < waitUntil)
    SDL_Delay(2);
}

void Audio::Shutdown() {
  State& s = S();
  if (s.deviceId != 0) {
    SDL_CloseAudioDevice(s.deviceId);
    s.deviceId = 0;
  }
  if (s.audioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
  }
  StopRecording();
  s.device = AudioDeviceInfo{};
  s.mixer.Reset();
}

double Audio::dspTime() {
  return static_cast<double>(Mixer().mixedSamples()) / AudioMixer::kSampleRate;
}

void Audio::Pull(int frames) {
  State& s = S();
  if (s.device.open) return;
  static float buffer[1024 * AudioMixer::kChannels];
  // Without a recording or a tap nobody hears the samples: the mixer only moves its voices on.
  const bool heard = s.recordingOn.load(std::memory_order_relaxed) || s.tap;
  while (frames > 0) {
    const int n = std::min(frames, 1024);
    if (!heard) {
      s.mixer.Advance(n);
    } else {
      const int64_t blockStart = s.mixer.mixedSamples();
      s.mixer.Mix(buffer, n);
      if (s.recordingOn.load(std::memory_order_relaxed)) {
        int64_t unset = -1;
        s.recordingFrom.compare_exchange_strong(unset, blockStart, std::memory_order_relaxed);
        s.recording.Write(buffer, n);
      }
      if (s.tap) s.tap(buffer, n);
    }
    frames -= n;
  }
}

void Audio::BeginFrame(double gameTime) {
  State& s = S();
  s.mixer.Collect();
  DrainRecording();
  const double clock = s.device.open ? DeviceClockEstimate() : dspTime();
  const double raw = clock - gameTime;
  // The device's clock and the frame clock are two clocks: follow the device slowly, and at
  // once after a jump (a stall, a pause of game time).
  if (!s.haveOffset || std::abs(raw - s.offset) > 0.03) {
    s.offset = raw;
    s.haveOffset = true;
  } else {
    s.offset += (raw - s.offset) * 0.05;
  }
}

void Audio::EndFrame(double unscaledDelta) {
  State& s = S();
  if (s.device.open) return;
  s.pullRemainder += std::max(0.0, unscaledDelta) * AudioMixer::kSampleRate;
  const auto frames = static_cast<int64_t>(std::floor(s.pullRemainder + 1e-6));
  s.pullRemainder -= static_cast<double>(frames);
  Pull(static_cast<int>(std::min<int64_t>(frames, AudioMixer::kSampleRate)));
}

namespace {
double Offset() {
  const State& s = S();
  return s.haveOffset ? s.offset : Audio::dspTime() - Time::time();
}
}  // namespace

int64_t Audio::SampleForGameTime(double gameTime) {
  return std::llround((gameTime + Offset() + kScheduleLead) * AudioMixer::kSampleRate);
}

double Audio::ClockOffset() {
  return Offset();
}

double Audio::HeardSampleForGameTime(double gameTime) {
  return (gameTime + Offset() - S().device.latencySeconds) * AudioMixer::kSampleRate;
}

double Audio::ScheduleAhead() {
  return kScheduleLead + S().device.latencySeconds;
}

int64_t Audio::RecordingStartSample() {
  return S().recordingFrom.load(std::memory_order_relaxed);
}

void Audio::SetMixTap(std::function<void(const float*, int)> tap) {
  S().tap = std::move(tap);
}

bool Audio::StartRecording(const std::filesystem::path& path) {
  State& s = S();
  StopRecording();
  while (s.recorded.Pop()) {
  }
  if (!s.recording.Open(path)) return false;
  s.recordingFrom.store(-1, std::memory_order_relaxed);
  s.recordingOn.store(true, std::memory_order_release);
  return true;
}

bool Audio::StopRecording() {
  State& s = S();
  if (!s.recording.isOpen()) return false;
  s.recordingOn.store(false, std::memory_order_release);
  DrainRecording();
  return s.recording.Close();
}

}  // namespace engine
