#pragma once
// In-place shuffles: on the engine's generator, or on a seeded generator whose draws (one per
// position, from the end of the list down to index 1) are part of the daily course.
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace core {

template <class Rng>
concept SeededGenerator = requires(Rng r, int n) {
  {r.Next(n)};
};

class ListShuffler {
 public:
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = engine::Random::Range(0, n);
      --n;
      std::swap(list[k], list[n]);
    }
  }
  template <class T, SeededGenerator Rng>
  static void Shuffle(std::vector<T>& list, Rng& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = static_cast<int>(random.Next(n));
      --n;
      std::swap(list[k], list[n]);
    }
  }
};

// A float in [minValue, maxValue] from a seeded generator, computed in 32-bit floats as the
// daily course expects (the upper end can be reached when the product rounds).
class RandomFloatRange {
 public:
  template <class Rng>
  static float Next(Rng& random, float minValue, float maxValue) {
    const float d = static_cast<float>(random.NextDouble());
    return (maxValue - minValue) * d + minValue;
  }
};

}  // namespace core
