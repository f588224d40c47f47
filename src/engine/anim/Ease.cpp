/*
 * Maps progress to a value between two ends, using the tweeny library's curves except for Spring,
 * which is computed here.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Tweeny.h"

namespace engine {

float EaseValue(Ease ease, float a, float b, float t) {
  // Also keeps 1 - t from going negative, where the fractional power in Spring would give NaN.
  t = std::clamp(t, 0.0f, 1.0f);
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return E::linear.run(t, a, b);
    // The factor v is 0 at t = 0 and 1 at t = 1, but about 1.05 at t = 0.5, so a move from 0 to
    // 100 is already near 105 halfway.
    case Ease::Spring: {
      const float v =
          (std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
          (1 + 1.2f * (1 - t));
      return a + (b - a) * v;
    }
    case Ease::ExpoOut:
      return E::exponentialOut.run(t, a, b);
    case Ease::BackInOut:
      return E::backInOut.run(t, a, b);
    case Ease::QuadIn:
      return E::quadraticIn.run(t, a, b);
    case Ease::QuadOut:
      return E::quadraticOut.run(t, a, b);
    case Ease::QuadInOut:
      return E::quadraticInOut.run(t, a, b);
    case Ease::CubicOut:
      return E::cubicOut.run(t, a, b);
    case Ease::SineInOut:
      return E::sinusoidalInOut.run(t, a, b);
    case Ease::BackOut:
      return E::backOut.run(t, a, b);
    case Ease::BounceOut:
      return E::bounceOut.run(t, a, b);
  }
  // Reached only by a value outside the enum.
  return b;
}

}  // namespace engine
