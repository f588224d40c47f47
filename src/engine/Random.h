#pragma once
// The engine's generator for cosmetic and screen draws. One generator for the whole game, so a
// test can seed it (or replace it) and get the same draws every time.
#include <cstdint>
#include <functional>
#include <random>

namespace engine {

class Random {
 public:
  // An integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max].
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static void InitState(uint32_t seed);
  // Replaces the source of raw 32-bit draws (nullptr: back to the seeded generator).
  static void SetSource(std::function<uint32_t()> source);

 private:
  static uint32_t Next();
};

}  // namespace engine
