#include "audio/MusicBeatPlacement.h"

#include <cmath>
#include <cstdlib>

#include "engine/Ref.h"
#include "engine/audio/Audio.h"
#include "gameplay/BeatController.h"

namespace audio {
namespace {
struct Anchor {
  engine::Ref<gameplay::BeatController> clock;
  double playStartTime = 0;
  float beatsPerMinute = 0;
  int32_t beat = 0;
  int64_t sample = 0;
};
Anchor& A() {
  static Anchor anchor;
  return anchor;
}
}  // namespace

int64_t MusicBeatPlacement::BeatSpan(int64_t beats, float beatsPerMinute) {
  // beats x 60 x 48000 / bpm: exact in double for any run's beat count.
  return std::llround(static_cast<double>(beats) * 60.0 * engine::AudioMixer::kSampleRate /
                      static_cast<double>(beatsPerMinute));
}

int64_t MusicBeatPlacement::SampleOfBeat(const gameplay::BeatController& clock, int32_t beatIndex) {
  Anchor& a = A();
  const float bpm = clock.Timeline().beatsPerMinute;
  const double beatTime =
      clock.playStartTime + static_cast<double>(beatIndex) * 60.0 / static_cast<double>(bpm);
  const int64_t mapped = engine::Audio::SampleForGameTime(beatTime);
  const bool sameRun =
      a.clock.get() == &clock && a.playStartTime == clock.playStartTime && a.beatsPerMinute == bpm;
  if (sameRun) {
    const int64_t exact = a.sample + BeatSpan(beatIndex - a.beat, bpm);
    if (std::llabs(exact - mapped) <= std::llround(kResyncSeconds * engine::AudioMixer::kSampleRate))
      return exact;
  }
  a.clock = const_cast<gameplay::BeatController*>(&clock);
  a.playStartTime = clock.playStartTime;
  a.beatsPerMinute = bpm;
  a.beat = beatIndex;
  a.sample = mapped;
  return mapped;
}

void MusicBeatPlacement::Reset() {
  A() = Anchor{};
}

}  // namespace audio
