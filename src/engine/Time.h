#pragma once
// Game time for every rule of the game. The main loop advances it once per frame from a real
// clock (in a window) or by a fixed step (headless and in tests), so both play frame for frame
// alike. A time scale of 0 freezes game time and scaled waits; unscaled time always runs.
#include <cstdint>

namespace engine {

struct TimeState {
  int64_t frameCount = 0;
  double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
  float timeScale = 1;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
};

class Time {
 public:
  static int64_t frameCount() { return state_.frameCount; }
  static double time() { return state_.time; }
  static float deltaTime() { return static_cast<float>(state_.deltaTime); }
  static double unscaledTime() { return state_.unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
  static float timeScale() { return state_.timeScale; }
  static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
  // The length of a fixed (physics) step in game time, and the game time of the last one.
  static float fixedDeltaTime() { return static_cast<float>(state_.fixedDeltaTime); }
  static double fixedTime() { return state_.fixedTime; }
  static void SetFixedDeltaTime(double step) { state_.fixedDeltaTime = step > 0 ? step : 0.02; }
  static void BeginFixedStep() { state_.fixedTime += state_.fixedDeltaTime; }
  // Seconds since the process started, on the unscaled clock.
  static double realtimeSinceStartup() { return state_.unscaledTime; }

  // The main loop's entry: one frame of `unscaledDelta` seconds.
  static void AdvanceFrame(double unscaledDelta) {
    state_.frameCount++;
    state_.unscaledDeltaTime = unscaledDelta;
    state_.unscaledTime += unscaledDelta;
    state_.deltaTime = unscaledDelta * state_.timeScale;
    state_.time += state_.deltaTime;
  }
  // Back to frame 0 (a new engine instance, a test).
  static void Reset() { state_ = TimeState{}; }

 private:
  static inline TimeState state_{};
};

}  // namespace engine
