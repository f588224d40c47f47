#pragma once
// Where on the mixer's clock a beat of the run's beat clock is heard, to the sample. A song begins
// on beat 1, and its cuts are cut from it at whole beats counted from its start, each edge on the
// sample nearest its beat: so beat i is heard BeatSpan(i - 1) samples after beat 1, which lies
// BeatSpan(1) after the sample the clock counts its time from. Computed from the beat index in
// exact arithmetic, never by adding up float lengths, cuts placed on their beats join without a
// sample lost or doubled. The clock follows the mixer, so the placement and what the run reports
// as heard never drift apart.
#include <cstdint>

namespace gameplay {
class BeatController;
}

namespace audio {

class MusicBeatPlacement {
 public:
  // The mixer sample of beat `beatIndex` of the clock's current run.
  static int64_t SampleOfBeat(const gameplay::BeatController& clock, int32_t beatIndex);
  // Samples from beat 0 to beat `beats` at the tempo (rounded to the nearest sample).
  static int64_t BeatSpan(int64_t beats, float beatsPerMinute);
};

}  // namespace audio
