#pragma once
// The seeded pseudo-random generator of the daily challenge: a subtractive generator after Knuth
// whose sequence for a given seed decides the day's course, so every player gets the same one.
// All state arithmetic wraps on 32 bits, exactly as the sequence was first defined.
#include <array>
#include <cstdint>

namespace core {

class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);

  // The next raw value in [0, 2147483647).
  int32_t InternalSample();
  // A double in [0, 1).
  double Sample() { return InternalSample() * (1.0 / kMBig); }
  double NextDouble() { return Sample(); }
  // A raw value in [0, 2147483647).
  int32_t Next() { return InternalSample(); }
  // An integer in [0, maxValue); 0 for a bound of 0 or less.
  int32_t Next(int32_t maxValue);
  // An integer in [minValue, maxValue); minValue when the range is empty.
  int32_t Next(int32_t minValue, int32_t maxValue);

  static constexpr int32_t kMBig = 2147483647;
  static constexpr int32_t kMSeed = 161803398;

 private:
  std::array<int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace core
