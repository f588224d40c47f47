#pragma once
// Where on the mixer's clock a beat of the run's beat clock is heard, to the sample. The first
// beat asked of a clock's run is mapped from game time (Audio::SampleForGameTime); every later
// beat lies a whole number of beat lengths from it, computed from the beat index in exact
// arithmetic, never by adding up float lengths, so cuts placed on their beats join without a
// sample of drift. When the device's clock and the frame clock have drifted apart by more than
// kResyncSeconds, the mapping starts afresh at the beat asked (the music follows the clock).
#include <cstdint>

namespace gameplay {
class BeatController;
}

namespace audio {

class MusicBeatPlacement {
 public:
  static constexpr double kResyncSeconds = 0.02;

  // The mixer sample of beat `beatIndex` of the clock's current run.
  static int64_t SampleOfBeat(const gameplay::BeatController& clock, int32_t beatIndex);
  // Samples from beat 0 to beat `beats` at the tempo (rounded to the nearest sample).
  static int64_t BeatSpan(int64_t beats, float beatsPerMinute);
  // Forgets every mapping (tests).
  static void Reset();
};

}  // namespace audio
