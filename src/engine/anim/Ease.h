#pragma once
// Ease curves for tweens: how a value travels from a to b as progress t runs from 0 to 1.
// Spring overshoots and settles; ExpoOut (the tweens' default) slows into its end without
// quite reaching it, so tweens snap onto their end value when they finish; BackInOut pulls back
// before leaving and overshoots before arriving.
namespace engine {

enum class Ease {
  Linear = 0,
  Spring = 1,
  ExpoOut = 2,
  BackInOut = 3,
  QuadIn = 4,
  QuadOut = 5,
  QuadInOut = 6,
  CubicOut = 7,
  SineInOut = 8,
  BackOut = 9,
  BounceOut = 10,
};

// The eased value between a and b at progress t (clamped to 0..1).
float EaseValue(Ease ease, float a, float b, float t);

}  // namespace engine
