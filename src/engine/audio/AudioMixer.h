#pragma once
// The game's mixer: float stereo at 48 kHz, a fixed set of voices, each one start of a clip with
// its volume, pitch (resampled), loop, pause and a start scheduled on the mixer's own clock to
// the exact sample.
//
// Threading contract:
//   - Every public operation but Mix is called from the main thread only.
//   - Mix is called from one mixing thread at a time: the SDL audio callback when a device is
//     open, else the main loop itself (lockstep headless, or silent without a device).
//   - The main thread never touches a voice. It sends commands through a lock-free queue; Mix
//     applies them at the start of its next buffer. Mix hands each voice it finished back through
//     a second lock-free queue, and Collect (main thread) then drops the clip reference, so the
//     mixing thread never frees memory.
//   - Mix allocates nothing, takes no lock and logs nothing. What it tells the main thread
//     (voice states, positions, the sample count) it publishes in atomics.
//   - A command the full queue cannot take is dropped and reported once by the main thread.
//   - Reset may be called only while no Mix can run (device closed, or lockstep).
//
// The master bus ends in a limiter, so that sounds over loud music never clip: below the knee the
// mix passes bit for bit; a louder sample lowers the gain at once, along a soft knee that never
// reaches the ceiling, and the gain then glides back with a smooth release.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

// A voice's handle: slot and generation, so that a stale handle addresses nothing. 0 is none.
using VoiceId = uint64_t;

enum class VoiceState : uint8_t { None = 0, Scheduled = 1, Playing = 2, Paused = 3 };

struct VoiceStart {
  std::shared_ptr<const ClipSamples> clip;
  float volume = 1;
  float pitch = 1;  // playback rate; 2 is an octave up
  bool loop = false;
  int32_t loopCount = -1;    // with loop: the repeats after the first pass; -1 forever
  int64_t startSample = -1;  // mixer sample at which the first frame sounds; -1: at once
  double offsetFrames = 0;   // where in the clip to begin
  bool paused = false;       // start held: its time, the wait for its start included, stands still
  // A start whose sample has already been mixed begins as far into the clip as it is late, so
  // what follows stays on time; otherwise it begins at once from its offset.
  bool keepTimeWhenLate = false;
};

class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kMaxVoices = 128;
  // The limiter: -1 dBFS, where it begins to work, and -0.1 dBFS, which no output reaches.
  static constexpr float kLimiterKnee = 0.891f;
  static constexpr float kLimiterCeiling = 0.989f;
  static constexpr double kLimiterReleaseSeconds = 0.1;

  AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // ---- main thread ----
  // A new voice, or 0 when every voice is busy or the clip is empty.
  VoiceId Start(const VoiceStart& start);
  void Stop(VoiceId id);
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);
  void Seek(VoiceId id, double frames);
  void StopAll();
  // None once the voice has ended (or the handle is stale).
  VoiceState State(VoiceId id) const;
  // Frames of the clip played so far, as of the last buffer mixed.
  double Position(VoiceId id) const;
  // Frees the voices that ended; the main loop calls it once a frame.
  void Collect();
  int busyVoices() const;
  // Commands dropped because the queue was full (reported once in the log).
  int droppedCommands() const { return dropped_; }

  // Samples mixed so far: the mixer's clock.
  int64_t mixedSamples() const { return mixed_.load(std::memory_order_acquire); }

  // ---- mixing thread ----
  // Fills `frames` stereo frames (interleaved) at `out`.
  void Mix(float* out, int frames);
  // Runs `frames` frames as Mix would, for when nobody listens: every voice's start, position,
  // loops, end and state, and the clock, come out exactly as if mixed; only the samples (and
  // with them the limiter, which acts on samples alone) are not worked out.
  void Advance(int frames);

  // Back to no voices and sample 0.
  void Reset();

 private:
  enum class CommandKind : uint8_t { Start, Stop, Pause, Resume, Volume, Pitch, Loop, Seek, StopAll };
  struct Command {
    CommandKind kind = CommandKind::Stop;
    uint16_t slot = 0;
    uint32_t generation = 0;
    const ClipSamples* clip = nullptr;
    float value = 0;
    float pitch = 1;
    double position = 0;
    int64_t startSample = -1;
    int32_t loopCount = -1;
    bool loop = false, paused = false, keepTime = false;
  };
  struct Ended {
    uint16_t slot;
    uint32_t generation;
  };
  struct Voice {  // owned by the mixing thread
    const ClipSamples* clip = nullptr;
    uint32_t generation = 0;
    bool active = false, started = false, paused = false, loop = false, keepTime = false;
    double position = 0;
    float pitch = 1;
    float volume = 0, targetVolume = 0;
    int64_t startSample = -1;
    int32_t loopsLeft = -1;
  };
  struct Slot {  // owned by the main thread
    std::shared_ptr<const ClipSamples> clip;
    uint32_t generation = 0;
    bool busy = false;
    // What the main thread asked last, answered until the mixer has caught up with it.
    bool paused = false, stopped = false;
    int64_t startSample = -1;
    double issuedPosition = 0;
    int64_t issuedAt = -1;  // mixedSamples() when a start or seek was sent
  };

  static VoiceId MakeId(uint16_t slot, uint32_t generation) {
    return (static_cast<uint64_t>(generation) << 16) | (static_cast<uint64_t>(slot) + 1);
  }
  bool Decode(VoiceId id, uint16_t& slot, uint32_t& generation) const;
  void Send(VoiceId id, Command command);
  void Apply(const Command& c);
  void Finish(uint16_t slot);
  // Out null: the voice only moves on (Advance).
  void MixVoice(Voice& v, uint16_t slot, float* out, int frames, int64_t bufferStart);
  // What MixVoice's loop does to the position over frames [begin, frames) without the samples;
  // true when the voice ended.
  static bool MoveOn(Voice& v, int64_t clipFrames, double step, int begin, int frames);
  void Run(float* out, int frames);
  void Limit(float* out, int frames);

  SpscQueue<Command> commands_{4096};
  SpscQueue<Ended> ended_{kMaxVoices * 2};
  std::array<Voice, kMaxVoices> voices_{};
  std::array<Slot, kMaxVoices> slots_{};
  std::array<std::atomic<uint64_t>, kMaxVoices> published_{};  // generation << 8 | state
  std::array<std::atomic<double>, kMaxVoices> positions_{};
  std::atomic<int64_t> mixed_{0};
  float limiterCut_ = 0;  // 1 - the limiter's gain; mixing thread
  int nextSlot_ = 0;
  int dropped_ = 0;
};

}  // namespace engine
