/*
 * Runs tweens as components that write to their object's transform or call a function. The public
 * starters read the current value, work out both ends and go through Start, which retires a
 * running tween of the same kind and sets up a four-lane tweeny tween. Update then turns frame
 * time into whole milliseconds, spends the delay first, steps the tween and applies its lanes.
 * Once progress reaches 1, Finish writes the exact end value, retires the component and calls the
 * completion. The finished_ flag marks a retired tween while its component may still be attached.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Tweeny.h"

namespace engine {

// Four lanes: x and y of a move or scale; for a spin the turn about the screen's normal and
// the two tilts; for a value only the first.
struct Tween::Impl {
  tweeny::tween<float, float, float, float> tween;
  float from[4]{}, to[4]{};
  int delayMs = 0;
  double carryMs = 0;
  bool world = false;
};

namespace {
// Rounds to the nearest millisecond, and negative times become 0: 0.25 gives 250, 0.0004 gives 0.
int Milliseconds(float seconds) {
  return static_cast<int>(std::lround(std::max(0.0f, seconds) * 1000.0f));
}
}  // namespace

Tween::Tween(Kind kind, TweenOptions options)
    : kind_(kind), options_(std::move(options)), impl_(std::make_unique<Impl>()) {}
Tween::~Tween() = default;

Tween* Tween::Start(GameObject* object, Kind kind, TweenOptions options, Vector2 from, Vector2 to,
                    Vector2 tiltFrom, Vector2 tiltTo) {
  if (!object) {
    EngineLog::Warning("tween asked for on no object");
    return nullptr;
  }
  // Value tweens are exempt, so several can run on one host at once.
  if (kind != Kind::Value) Stop(object, kind);
  const bool world = kind == Kind::Move && !options.isLocal;
  // These are read out before options is moved into the component below.
  const Ease ease = options.ease;
  const int duration = Milliseconds(options.time);
  const int delay = Milliseconds(options.delay);
  auto* t = object->AddComponent<Tween>(kind, std::move(options));
  Impl& impl = *t->impl_;
  impl.world = world;
  const float f[4] = {from.x, from.y, tiltFrom.x, tiltFrom.y}, e[4] = {to.x, to.y, tiltTo.x, tiltTo.y};
  std::copy(f, f + 4, impl.from);
  std::copy(e, e + 4, impl.to);
  impl.delayMs = delay;
  // tweeny calls a curve with progress first and then the two ends; this reorders them for
  // EaseValue.
  auto curve = [ease](float p, float a, float b) { return EaseValue(ease, a, b, p); };
  // The library counts in 16-bit milliseconds; longer tweens are cut at about 65 s.
  const auto ms = static_cast<uint16_t>(std::clamp(duration, 1, 65535));
  impl.tween = tweeny::from(f[0], f[1], f[2], f[3])
                   .to(e[0], e[1], e[2], e[3])
                   .during(ms)
                   .via(curve, curve, curve, curve);
  // The library is given at least 1 ms, so a tween of no length is put at its end here. Update
  // then skips the step and finishes as soon as the delay is spent.
  if (duration == 0) impl.tween.seek(1.0f, true);
  return t;
}

Tween* Tween::MoveTo(GameObject* object, Vector2 target, TweenOptions options) {
  // Leaves before object is dereferenced; Start logs the warning and returns null.
  if (!object) return Start(nullptr, Kind::Move, options, {}, {});
  const Vector2 from = options.isLocal ? object->transform().localPosition() : object->transform().position();
  return Start(object, Kind::Move, std::move(options), from, target);
}

Tween* Tween::MoveFrom(GameObject* object, Vector2 start, TweenOptions options) {
  if (!object) return Start(nullptr, Kind::Move, options, {}, {});
  Transform& tr = object->transform();
  // The way back must be read before the object jumps to start. The jump happens now, even when
  // the tween has a delay.
  const Vector2 back = options.isLocal ? tr.localPosition() : tr.position();
  if (options.isLocal)
    tr.SetLocalPosition(start);
  else
    tr.SetPosition(start);
  return Start(object, Kind::Move, std::move(options), start, back);
}

Tween* Tween::MoveBy(GameObject* object, Vector2 delta, TweenOptions options) {
  if (!object) return Start(nullptr, Kind::Move, options, {}, {});
  // Counts from where the object is now, not from the target of a move still running: a MoveBy of
  // 100 made when an earlier one has reached 40 ends at 140.
  const Vector2 from = options.isLocal ? object->transform().localPosition() : object->transform().position();
  return Start(object, Kind::Move, std::move(options), from, from + delta);
}

Tween* Tween::ScaleTo(GameObject* object, Vector2 target, TweenOptions options) {
  if (!object) return Start(nullptr, Kind::Scale, options, {}, {});
  return Start(object, Kind::Scale, std::move(options), object->transform().localScale(), target);
}

Tween* Tween::ScaleFrom(GameObject* object, Vector2 start, TweenOptions options) {
  if (!object) return Start(nullptr, Kind::Scale, options, {}, {});
  const Vector2 back = object->transform().localScale();
  object->transform().SetLocalScale(start);
  return Start(object, Kind::Scale, std::move(options), start, back);
}

// z turns the rotation, x and y the tilts, at 360 degrees a turn. The end is not wrapped, so z = 2
// from 90 runs to 810, two full turns.
Tween* Tween::RotateBy(GameObject* object, Turns amount, TweenOptions options) {
  if (!object) return Start(nullptr, Kind::Rotate, options, {}, {});
  const Transform& tr = object->transform();
  const Vector2 rot{tr.localRotation(), 0}, tilt = tr.localTilt();
  return Start(object, Kind::Rotate, std::move(options), rot, {rot.x + amount.z * 360.0f, 0}, tilt,
               {tilt.x + amount.x * 360.0f, tilt.y + amount.y * 360.0f});
}

Tween* Tween::ValueTo(GameObject* host, float from, float to, std::function<void(float)> onUpdate,
                      TweenOptions options) {
  Tween* t = Start(host, Kind::Value, std::move(options), {from, 0}, {to, 0});
  // Setting the callback after Start misses nothing, because Start applies no value; the first
  // call comes from a later Update.
  if (t) t->onUpdate_ = std::move(onUpdate);
  return t;
}

void Tween::Stop(GameObject* object) {
  if (!object) return;
  for (auto* t : object->GetComponents<Tween>()) {
    // Marked at once, so Count skips it and Update returns early from here on, whenever the
    // component itself goes away.
    t->finished_ = true;
    t->SetEnabled(false);
    GameObject::Destroy(t);
  }
}

void Tween::Stop(GameObject* object, Kind kind) {
  if (!object) return;
  for (auto* t : object->GetComponents<Tween>())
    if (t->kind_ == kind && !t->finished_) {
      t->finished_ = true;
      t->SetEnabled(false);
      GameObject::Destroy(t);
    }
}

int Tween::Count(GameObject* object) {
  if (!object) return 0;
  int n = 0;
  for (auto* t : object->GetComponents<Tween>())
    if (!t->finished_) ++n;
  return n;
}

void Tween::Apply(const float* v) {
  Transform& tr = transform();
  switch (kind_) {
    case Kind::Move:
      if (impl_->world)
        tr.SetPosition({v[0], v[1]});
      else
        tr.SetLocalPosition({v[0], v[1]});
      break;
    case Kind::Scale:
      tr.SetLocalScale({v[0], v[1]});
      break;
    case Kind::Rotate:
      tr.SetLocalRotation(v[0]);
      tr.SetLocalTilt({v[2], v[3]});
      break;
    case Kind::Value:
      if (onUpdate_) onUpdate_(v[0]);
      break;
  }
}

void Tween::Update() {
  if (finished_) return;
  Impl& impl = *impl_;
  const double dt = options_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Keeps the fraction for the next frame: at 60 frames a second the steps are 16, 17 and 17 ms,
  // which add up to 50.
  impl.carryMs += dt * 1000.0;
  int ms = static_cast<int>(impl.carryMs);
  impl.carryMs -= ms;
  // What the delay leaves over moves the tween in the same frame: with 10 ms of delay left and a
  // step of 16, the tween advances by 6.
  if (impl.delayMs > 0) {
    const int used = std::min(ms, impl.delayMs);
    impl.delayMs -= used;
    ms -= used;
    if (impl.delayMs > 0) return;
  }
  // Apply may run the caller's onUpdate, which can destroy this tween; self tells whether members
  // may still be touched.
  Ref<Tween> self(this);
  if (ms > 0 && impl.tween.progress() < 1.0f) {
    // The cast picks the library's step in milliseconds; its float version moves by a share of the
    // duration.
    const auto& values = impl.tween.step(static_cast<int32_t>(ms));
    const float v[4] = {std::get<0>(values), std::get<1>(values), std::get<2>(values), std::get<3>(values)};
    Apply(v);
    if (!self) return;
  }
  if (impl.tween.progress() >= 1.0f) Finish();
}

void Tween::Finish() {
  Ref<Tween> self(this);
  // After a final step this is a second write in the same frame, so onUpdate gets the eased value
  // and then the end value.
  Apply(impl_->to);  // exactly on the end value, whatever the ease left
  if (!self) return;
  // Retired before the completion runs, so a tween started there does not find this one still
  // running.
  finished_ = true;
  SetEnabled(false);
  GameObject::Destroy(this);
  if (options_.onComplete) {
    // Moved to a local so that the function outlives this component if the callback destroys it.
    auto done = std::move(options_.onComplete);
    done();
  }
}

}  // namespace engine
