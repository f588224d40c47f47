/*
 * Turns each frame's unscaled duration into coloured rate texts and tracks a minimum that restarts
 * every updateInterval seconds.
 */
#include "devtools/debug/FpsCounter2.h"

#include <cstdio>

#include "engine/Time.h"

namespace devtools {

void FpsCounter2::Start() {
  timeLeft = updateInterval;
  minFps = 120;
}

void FpsCounter2::Update() {
  Tick(engine::Time::unscaledDeltaTime());
}

void FpsCounter2::Tick(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative lengths.
  if (!(seconds > 0)) return;
  const float fps = 1.0f / seconds;
  fpsText = Format("FPS:", fps);
  fpsColor = ColorFor(fps);
  if (fps < minFps) minFps = fps;
  minText = Format("min:", minFps);
  minColor = ColorFor(minFps);
  timeLeft -= seconds;
  // The new interval's minimum starts from this frame, but minText was already set above and shows
  // the old minimum until the next tick.
  if (timeLeft <= 0) {
    minFps = fps;
    timeLeft = updateInterval;
  }
}

std::string FpsCounter2::Format(const std::string& prefix, float value) {
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", static_cast<double>(value));
  return prefix + " " + number;
}

engine::Color FpsCounter2::ColorFor(float value) {
  if (value < 30) return {1, 0, 0, 1};
  if (value < 60) return {1, 0.92f, 0.016f, 1};
  return {0, 1, 0, 1};
}

}  // namespace devtools
