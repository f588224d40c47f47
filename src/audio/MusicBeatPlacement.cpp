#include "audio/MusicBeatPlacement.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "gameplay/BeatController.h"

namespace audio {

int64_t MusicBeatPlacement::BeatSpan(int64_t beats, float beatsPerMinute) {
  // beats x 60 x 48000 / bpm: exact in double for any run's beat count.
  return std::llround(static_cast<double>(beats) * 60.0 * engine::AudioMixer::kSampleRate /
                      static_cast<double>(beatsPerMinute));
}

int64_t MusicBeatPlacement::SampleOfBeat(const gameplay::BeatController& clock, int32_t beatIndex) {
  const float bpm = clock.Timeline().beatsPerMinute;
  return clock.playStartSample + BeatSpan(1, bpm) + BeatSpan(static_cast<int64_t>(beatIndex) - 1, bpm);
}

}  // namespace audio
