#pragma once
// The tempo of a run and the beat arithmetic every listener of the beat clock shares.
#include <cstdint>
#include <string>

namespace gameplay {

// A beat as a value pair: its time (seconds since the clock started) and its index.
struct Beat {
  float time = 0;
  int32_t index = 0;
  // "Beat[time: {0}, index: {1}]"
  std::string ToString() const;
};

struct BeatTimeline {
  float beatsPerMinute = 100;

  BeatTimeline() = default;
  explicit BeatTimeline(float bpm) : beatsPerMinute(bpm) {}

  // (1 / beatsPerMinute) x 60, in single precision: 0.338983 s at 177.
  float GetBeatLength() const { return (1.0f / beatsPerMinute) * 60.0f; }
  float GetBeatTime(int32_t index) const { return static_cast<float>(index) * GetBeatLength(); }
  // The nearest beat: the index changes half-way between two beats. The sum and the division
  // are done in double precision so the half-way point does not drift with rounding.
  int32_t GetClosestBeatIndex(float time) const { return ClosestIndex(time, GetBeatLength()); }
  float GetClosestBeatTime(float time) const { return GetBeatTime(GetClosestBeatIndex(time)); }
  Beat GetClosestBeat(float time) const {
    const int32_t i = GetClosestBeatIndex(time);
    return Beat{GetBeatTime(i), i};
  }

  static int32_t ClosestIndex(float time, float beatLength) {
    const double l = beatLength;
    return static_cast<int32_t>((static_cast<double>(time) + l / 2.0) / l);
  }
};

}  // namespace gameplay
