#pragma once
// Tweens: a move, scale, spin or plain value driven over time by the tweening library (tweeny),
// stepped in whole milliseconds (the fractions carry over from frame to frame, so sixty frames
// of 1/60 s are exactly one second). A tween lives as a component on the object it moves: it
// ends with the object, pauses while the object is inactive, lands exactly on its end value,
// then calls its completion and removes itself. A new tween of the same kind on an object
// replaces the one running there.
//
//   Tween::MoveTo(box, {0, 120}, {.time = 0.2f, .ease = Ease::Spring, .onComplete = [] { ... }});
//
// "From" tweens put the object at the given value at once and bring it back to where it was.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/Ease.h"

namespace engine {

class GameObject;

struct TweenOptions {
  float time = 1;   // seconds
  float delay = 0;  // seconds before it starts
  Ease ease = Ease::ExpoOut;
  bool isLocal = true;  // moves: local position (false: world position)
  bool ignoreTimeScale = false;
  std::function<void()> onComplete = nullptr;
};

// Full turns about the screen's x and y axes (seen flat) and about the axis out of the screen.
struct Turns {
  float x = 0, y = 0, z = 0;
};

class Tween : public Component {
 public:
  enum class Kind { Move = 0, Scale = 1, Rotate = 2, Value = 3 };

  static Tween* MoveTo(GameObject* object, Vector2 target, TweenOptions options = {});
  static Tween* MoveFrom(GameObject* object, Vector2 start, TweenOptions options = {});
  static Tween* MoveBy(GameObject* object, Vector2 delta, TweenOptions options = {});
  static Tween* ScaleTo(GameObject* object, Vector2 target, TweenOptions options = {});
  static Tween* ScaleFrom(GameObject* object, Vector2 start, TweenOptions options = {});
  static Tween* RotateBy(GameObject* object, Turns amount, TweenOptions options = {});
  // A number from `from` to `to`, handed to `onUpdate` each step; runs on (and ends with) host.
  static Tween* ValueTo(GameObject* host, float from, float to, std::function<void(float)> onUpdate,
                        TweenOptions options = {});
  // Stops every tween on the object (or those of one kind) without their completions.
  static void Stop(GameObject* object);
  static void Stop(GameObject* object, Kind kind);
  static int Count(GameObject* object);

  Kind kind() const { return kind_; }
  bool finished() const { return finished_; }

  struct Impl;
  Tween(Kind kind, TweenOptions options);
  ~Tween() override;

 protected:
  void Update() override;

 private:
  static Tween* Start(GameObject* object, Kind kind, TweenOptions options, Vector2 from, Vector2 to,
                      Vector2 tiltFrom = {}, Vector2 tiltTo = {});
  void Apply(const float* values);
  void Finish();

  Kind kind_;
  TweenOptions options_;
  std::unique_ptr<Impl> impl_;
  bool finished_ = false;
  std::function<void(float)> onUpdate_;
};

}  // namespace engine
