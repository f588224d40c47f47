/*
 * Mixes voices into limited stereo output, with the work split between a controlling side and a
 * mixing side. Start, Stop and the setters check an id against slots_ and queue commands; Run
 * applies those to voices_, mixes or merely advances each active voice, and publishes states and
 * positions through atomics. Ended voices are reported back through ended_, and Collect then frees
 * their slots. The mixing side holds bare clip pointers, so a slot must keep its clip until that
 * report arrives.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/EngineLog.h"

namespace engine {
namespace {
// State sits in the low 8 bits and generation above, so generation 3 gives 768 plus the state. One
// atomic word keeps a reader from pairing one voice's state with another's generation.
constexpr uint64_t Pack(uint32_t generation, VoiceState state) {
  return (static_cast<uint64_t>(generation) << 8) | static_cast<uint64_t>(state);
}
// The lower bound keeps the pitch above zero, so a playing voice moves forward. NaN and infinity
// become normal pitch here, and silence in ClampVolume.
float ClampPitch(float p) {
  return std::isfinite(p) ? std::clamp(p, 0.01f, 8.0f) : 1.0f;
}
float ClampVolume(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 4.0f) : 0.0f;
}
}  // namespace

AudioMixer::AudioMixer() {
  for (auto& p : published_) p.store(0, std::memory_order_relaxed);
  for (auto& p : positions_) p.store(0, std::memory_order_relaxed);
}

bool AudioMixer::Decode(VoiceId id, uint16_t& slot, uint32_t& generation) const {
  // The low 16 bits hold the slot plus one, the rest the generation: 0x30005 is slot 4, generation
  // 3. Id 0 is therefore never a voice, and an id kept after its slot was reused fails the
  // generation test.
  const uint64_t s = id & 0xFFFF;
  if (s == 0 || s > kMaxVoices) return false;
  slot = static_cast<uint16_t>(s - 1);
  generation = static_cast<uint32_t>(id >> 16);
  return slots_[slot].busy && slots_[slot].generation == generation;
}

void AudioMixer::Send(VoiceId, Command command) {
  if (commands_.Push(command)) return;
  // Only the first drop since Reset is logged; later ones are just counted.
  if (dropped_++ == 0) EngineLog::Error("audio: the mixer's command queue is full; commands are dropped");
}

VoiceId AudioMixer::Start(const VoiceStart& start) {
  if (!start.clip || start.clip->data.empty() || start.clip->channels < 1) return 0;
  // Takes in the ends reported so far, so their slots can be handed out now.
  Collect();
  int found = -1;
  for (int i = 0; i < kMaxVoices; ++i) {
    // The search begins after the slot given out last and wraps, so slots are used in turn.
    const int s = (nextSlot_ + i) % kMaxVoices;
    if (!slots_[s].busy) {
      found = s;
      break;
    }
  }
  if (found < 0) return 0;
  nextSlot_ = (found + 1) % kMaxVoices;
  Slot& slot = slots_[found];
  Command c;
  c.kind = CommandKind::Start;
  c.slot = static_cast<uint16_t>(found);
  c.generation = slot.generation + 1;
  c.clip = start.clip.get();
  c.value = ClampVolume(start.volume);
  c.position = std::max(0.0, start.offsetFrames);
  c.startSample = start.startSample;
  c.loop = start.loop;
  c.loopCount = start.loopCount;
  c.paused = start.paused;
  c.keepTime = start.keepTimeWhenLate;
  c.pitch = ClampPitch(start.pitch);
  // The slot is changed only once the command is queued, so a failed start leaves it free. Until
  // then the caller's own reference keeps the clip alive.
  if (!commands_.Push(c)) {
    if (dropped_++ == 0) EngineLog::Error("audio: the mixer's command queue is full; commands are dropped");
    return 0;
  }
  slot.generation = c.generation;
  slot.busy = true;
  slot.clip = start.clip;
  slot.paused = start.paused;
  slot.stopped = false;
  slot.startSample = start.startSample;
  slot.issuedPosition = c.position;
  slot.issuedAt = mixedSamples();
  return MakeId(c.slot, c.generation);
}

void AudioMixer::Stop(VoiceId id) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g) || slots_[s].stopped) return;
  // Makes State answer None at once, although the slot stays busy until the mixing side reports
  // the end.
  slots_[s].stopped = true;
  Send(id, {.kind = CommandKind::Stop, .slot = s, .generation = g});
}
void AudioMixer::Pause(VoiceId id) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  slots_[s].paused = true;
  Send(id, {.kind = CommandKind::Pause, .slot = s, .generation = g});
}
void AudioMixer::Resume(VoiceId id) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  slots_[s].paused = false;
  Send(id, {.kind = CommandKind::Resume, .slot = s, .generation = g});
}
void AudioMixer::SetVolume(VoiceId id, float volume) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  Send(id, {.kind = CommandKind::Volume, .slot = s, .generation = g, .value = ClampVolume(volume)});
}
void AudioMixer::SetPitch(VoiceId id, float pitch) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  Send(id, {.kind = CommandKind::Pitch, .slot = s, .generation = g, .value = ClampPitch(pitch)});
}
void AudioMixer::SetLoop(VoiceId id, bool loop) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  Send(id, {.kind = CommandKind::Loop, .slot = s, .generation = g, .loop = loop});
}
void AudioMixer::Seek(VoiceId id, double frames) {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return;
  const double position = std::isfinite(frames) ? std::max(0.0, frames) : 0.0;
  // Position answers with this value until a buffer has been mixed after the seek.
  slots_[s].issuedPosition = position;
  slots_[s].issuedAt = mixedSamples();
  Send(id, {.kind = CommandKind::Seek, .slot = s, .generation = g, .position = position});
}
void AudioMixer::StopAll() {
  for (auto& slot : slots_)
    if (slot.busy) slot.stopped = true;
  Send(0, {.kind = CommandKind::StopAll});
}

VoiceState AudioMixer::State(VoiceId id) const {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return VoiceState::None;
  const Slot& slot = slots_[s];
  if (slot.stopped) return VoiceState::None;
  const uint64_t p = published_[s].load(std::memory_order_acquire);
  // Until the start command is applied, the published word still describes the slot's previous
  // voice and must not be taken for this one.
  const bool seen = (p >> 8) == g;
  const auto state = static_cast<VoiceState>(p & 0xFF);
  if (seen && state == VoiceState::None) return VoiceState::None;  // it ended by itself
  if (slot.paused) return VoiceState::Paused;
  // A published Paused without the slot's own pause flag means a resume has not been mixed yet, so
  // the state is worked out from the start sample instead.
  if (seen && state != VoiceState::Paused) return state;
  return slot.startSample > mixedSamples() ? VoiceState::Scheduled : VoiceState::Playing;
}

double AudioMixer::Position(VoiceId id) const {
  uint16_t s;
  uint32_t g;
  if (!Decode(id, s, g)) return 0;
  const Slot& slot = slots_[s];
  const bool seen = (published_[s].load(std::memory_order_acquire) >> 8) == g;
  if (!seen || slot.issuedAt == mixedSamples()) return slot.issuedPosition;
  return positions_[s].load(std::memory_order_acquire);
}

void AudioMixer::Collect() {
  while (auto e = ended_.Pop()) {
    Slot& slot = slots_[e->slot];
    // A report for an earlier generation must not free the voice that has the slot now.
    if (slot.generation != e->generation) continue;
    slot.busy = false;
    slot.clip.reset();
  }
}

int AudioMixer::busyVoices() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; }));
}

// Writes the mixing side's voices without a lock, so nothing may be mixing meanwhile;
// Audio::Shutdown closes the device first. Generations are kept, so ids from before the reset do
// not match later voices.
void AudioMixer::Reset() {
  while (commands_.Pop()) {
  }
  while (ended_.Pop()) {
  }
  for (int i = 0; i < kMaxVoices; ++i) {
    voices_[i] = Voice{};
    slots_[i].busy = false;
    slots_[i].clip.reset();
    published_[i].store(Pack(slots_[i].generation, VoiceState::None), std::memory_order_relaxed);
    positions_[i].store(0, std::memory_order_relaxed);
  }
  mixed_.store(0, std::memory_order_release);
  limiterCut_ = 0;
  dropped_ = 0;
}

// ---- mixing thread ----

void AudioMixer::Finish(uint16_t slot) {
  Voice& v = voices_[slot];
  // A voice reports its end once, even when StopAll runs over every slot.
  if (!v.active) return;
  v.active = false;
  // Cleared before the report goes out, since Collect may release the clip as soon as it has read
  // it.
  v.clip = nullptr;
  published_[slot].store(Pack(v.generation, VoiceState::None), std::memory_order_release);
  ended_.Push({slot, v.generation});
}

void AudioMixer::Apply(const Command& c) {
  if (c.kind == CommandKind::StopAll) {
    for (uint16_t i = 0; i < kMaxVoices; ++i) Finish(i);
    return;
  }
  Voice& v = voices_[c.slot];
  if (c.kind == CommandKind::Start) {
    if (v.active) Finish(c.slot);  // cannot happen: a slot is reused only after it ended
    v = Voice{};
    v.clip = c.clip;
    v.generation = c.generation;
    v.active = true;
    v.paused = c.paused;
    v.loop = c.loop;
    v.loopsLeft = c.loopCount;
    v.keepTime = c.keepTime;
    v.position = c.position;
    // Both volumes are set, so a new voice begins at its level without a ramp.
    v.volume = v.targetVolume = c.value;
    v.pitch = c.pitch;
    v.startSample = c.startSample;
    published_[c.slot].store(Pack(v.generation, v.paused ? VoiceState::Paused : VoiceState::Scheduled),
                             std::memory_order_release);
    positions_[c.slot].store(v.position, std::memory_order_release);
    return;
  }
  // A voice may end by itself while a command for it is still queued; such a command is dropped.
  if (!v.active || v.generation != c.generation) return;
  switch (c.kind) {
    case CommandKind::Stop:
      Finish(c.slot);
      break;
    case CommandKind::Pause:
      v.paused = true;
      break;
    case CommandKind::Resume:
      v.paused = false;
      break;
    case CommandKind::Volume:
      // Only the target changes; MixVoice glides to it over the next buffer.
      v.targetVolume = c.value;
      break;
    case CommandKind::Pitch:
      v.pitch = c.value;
      break;
    case CommandKind::Loop:
      v.loop = c.loop;
      break;
    case CommandKind::Seek:
      v.position = c.position;
      break;
    default:
      break;
  }
}

void AudioMixer::MixVoice(Voice& v, uint16_t slot, float* out, int frames, int64_t bufferStart) {
  const ClipSamples& clip = *v.clip;
  const int64_t n = clip.frames();
  // Clip frames per output sample: a 44,100 Hz clip at pitch 1 moves 44100 / 48000 = 0.91875
  // frames.
  const double step = static_cast<double>(v.pitch) * clip.frequency / kSampleRate;
  int begin = 0;
  if (!v.started) {
    if (v.paused) {
      // Paused before its first sample: its time stands still, the wait for its start (or how
      // late it already is) included, so the schedule moves on with every buffer it is held.
      if (v.startSample >= 0) v.startSample += frames;
      return;
    }
    if (v.startSample > bufferStart) {
      // A start can fall inside a buffer: due at 1100 in one that begins at 1024, the voice leaves
      // 76 frames untouched. If due after the buffer, it stays unstarted.
      const int64_t wait = v.startSample - bufferStart;
      if (wait >= frames) return;
      begin = static_cast<int>(wait);
    } else if (v.startSample >= 0 && v.startSample < bufferStart && v.keepTime) {
      // A late voice that keeps time skips what it missed: due at 1000 and first mixed at 1480
      // with step 1, it begins 480 frames further in. A negative start sample means at once and is
      // never late.
      v.position += static_cast<double>(bufferStart - v.startSample) * step;
    }
    v.started = true;
  }
  if (v.paused) {
    v.volume = v.targetVolume;
    return;
  }
  if (!out) {
    v.volume = v.targetVolume;
    if (MoveOn(v, n, step, begin, frames)) Finish(slot);
    return;
  }
  const float* d = clip.data.data();
  const int ch = clip.channels;
  // Mono feeds both sides; of more than two channels, the first two are heard.
  const int right = ch > 1 ? 1 : 0;
  float volume = v.volume;
  // Spreads a volume change over the buffer to avoid a click: from 0 to 1 over 512 frames, each
  // adds 1/512.
  const float dv = (v.targetVolume - v.volume) / static_cast<float>(std::max(1, frames - begin));
  double pos = v.position;
  bool ended = false;
  for (int f = begin; f < frames; ++f) {
    if (pos >= static_cast<double>(n)) {
      // A negative loopsLeft repeats without end. A count of 2 plays the clip three times: the
      // first two ends lower it to 1 and 0, the third finishes the voice.
      if (!v.loop || v.loopsLeft == 0) {
        ended = true;
        break;
      }
      if (v.loopsLeft > 0) --v.loopsLeft;
      // Keeps the fraction past the end, so 100.4 in a 100-frame clip goes on at 0.4 and the loop
      // stays in time.
      pos = std::fmod(pos, static_cast<double>(n));
    }
    const auto i0 = static_cast<int64_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    const float* a = d + i0 * ch;
    float l = a[0], r = a[right];
    if (frac != 0.0f) {
      // Past the last frame, blending runs into the first frame if the clip will repeat, otherwise
      // into silence.
      const int64_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop && v.loopsLeft != 0 ? 0 : -1);
      const float l1 = i1 >= 0 ? d[i1 * ch] : 0.0f;
      const float r1 = i1 >= 0 ? d[i1 * ch + right] : 0.0f;
      l += (l1 - l) * frac;
      r += (r1 - r) * frac;
    }
    out[2 * f] += l * volume;
    out[2 * f + 1] += r * volume;
    volume += dv;
    pos += step;
  }
  v.position = pos;
  // Set exactly, so rounding in the ramp does not carry over to the next buffer.
  v.volume = v.targetVolume;
  if (ended) Finish(slot);
}

// Must take the same steps and loop decisions as the loop in MixVoice, so a voice ends in the same
// buffer whether heard or not. Returns true at the end; a voice that lands exactly on the end with
// the buffer used up finishes in the next one.
bool AudioMixer::MoveOn(Voice& v, int64_t n, double step, int begin, int frames) {
  double pos = v.position;
  // At the clip's own rate from a whole frame, each step adds exactly 1 to a whole number, so a
  // run of steps is one addition with the same result; otherwise the steps are taken one by one,
  // rounding as the mixing loop rounds.
  const bool whole = step == 1.0 && pos == std::floor(pos) && pos < 0x1p52;
  for (int f = begin; f < frames;) {
    if (pos >= static_cast<double>(n)) {
      if (!v.loop || v.loopsLeft == 0) {
        v.position = pos;
        return true;
      }
      if (v.loopsLeft > 0) --v.loopsLeft;
      pos = std::fmod(pos, static_cast<double>(n));
    }
    if (whole) {
      // A run stops at the buffer's or the clip's end, whichever is nearer: at 90 of 100 with 64
      // frames to go it takes 10, wraps, then takes 54.
      const int64_t run = std::min<int64_t>(frames - f, n - static_cast<int64_t>(pos));
      pos += static_cast<double>(run);
      f += static_cast<int>(run);
    } else {
      pos += step;
      ++f;
    }
  }
  v.position = pos;
  return false;
}

void AudioMixer::Limit(float* out, int frames) {
  constexpr float kRange = kLimiterCeiling - kLimiterKnee;
  // The cut (1 - gain) decays by this factor a sample: e^(-1 / release), near enough.
  constexpr float kRelease = static_cast<float>(1.0 - 1.0 / (kLimiterReleaseSeconds * kSampleRate));
  // A cut smaller than this ends at once (a step of -80 dB, inaudible), so the mix is exact again.
  constexpr float kNoCut = 1e-4f;
  float cut = limiterCut_;
  for (int f = 0; f < frames; ++f) {
    float* s = out + 2 * f;
    // The louder side sets one gain for both, which keeps the stereo balance.
    const float peak = std::max(std::abs(s[0]), std::abs(s[1]));
    if (cut == 0.0f && peak <= kLimiterKnee) continue;  // the quiet mix, untouched
    cut *= kRelease;
    if (cut < kNoCut) cut = 0.0f;
    float gain = 1.0f - cut;
    if (peak * gain > kLimiterKnee) {
      // Above the knee the level bends towards the ceiling with the slope still 1 at the knee:
      // knee + range * u / (1 + u), u the excess in units of the range.
      const float u = (peak - kLimiterKnee) / kRange;
      // With u = 1 the level comes out halfway between knee and ceiling, and larger peaks only
      // approach the ceiling. Taking the smaller gain lets the cut deepen at once while it eases
      // off only by the release.
      gain = std::min(gain, (kLimiterKnee + kRange * u / (1.0f + u)) / peak);
      cut = 1.0f - gain;
    }
    s[0] = std::clamp(s[0] * gain, -1.0f, 1.0f);
    s[1] = std::clamp(s[1] * gain, -1.0f, 1.0f);
  }
  // Carried into the next buffer, so the release does not jump at the boundary.
  limiterCut_ = cut;
}

void AudioMixer::Mix(float* out, int frames) {
  // Voices add themselves to the output, so it has to start at zero.
  std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kChannels);
  Run(out, frames);
}

void AudioMixer::Advance(int frames) {
  // What the limiter would do is heard only in samples; a mix that follows starts it afresh.
  limiterCut_ = 0;
  Run(nullptr, frames);
}

void AudioMixer::Run(float* out, int frames) {
  while (auto c = commands_.Pop()) Apply(*c);
  const int64_t bufferStart = mixed_.load(std::memory_order_relaxed);
  for (uint16_t i = 0; i < kMaxVoices; ++i) {
    Voice& v = voices_[i];
    if (!v.active) continue;
    MixVoice(v, i, out, frames, bufferStart);
    // MixVoice may have finished the voice and published None, which the store below must not
    // overwrite.
    if (!v.active) continue;
    positions_[i].store(v.position, std::memory_order_release);
    const VoiceState state = v.paused    ? VoiceState::Paused
                             : v.started ? VoiceState::Playing
                                         : VoiceState::Scheduled;
    published_[i].store(Pack(v.generation, state), std::memory_order_release);
  }
  if (out) Limit(out, frames);
  // Moved on last, after the positions and states of this buffer are stored.
  mixed_.store(bufferStart + frames, std::memory_order_release);
}

}  // namespace engine
