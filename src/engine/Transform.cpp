/*
 * Converts between an object's local space and the world by recursing up the parent chain. Only
 * local values are stored, and each world value is worked out when asked for. Moving a parent
 * therefore shows at once in its children.
 */
#include "engine/Transform.h"

#include <numbers>

#include "engine/GameObject.h"

namespace engine {
namespace {
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0) return v;  // the common case, without the trigonometry
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vector2 Transform::EffectiveScale() const {
  if (localTilt_.x == 0 && localTilt_.y == 0) return localScale_;
  const float k = std::numbers::pi_v<float> / 180.0f;
  return {localScale_.x * std::cos(localTilt_.y * k), localScale_.y * std::cos(localTilt_.x * k)};
}

Transform* Transform::parent() const {
  return owner_->parent() ? &owner_->parent()->transform() : nullptr;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
  // Scale, then rotation, then offset: with scale 2, a quarter turn and position (5, 0), local (1,
  // 0) becomes (2, 0), then (0, 2), then (5, 2). InverseTransformPoint undoes these in reverse
  // order.
  Vector2 p = Rotate(local.Scale(EffectiveScale()), localRotation_) + localPosition_;
  return parent() ? parent()->TransformPoint(p) : p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  Vector2 p = parent() ? parent()->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  const Vector2 s = EffectiveScale();
  // An axis scaled to 0 cannot be undone; it yields 0 instead of a division by zero.
  return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0};
}

Vector2 Transform::position() const {
  return parent() ? parent()->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector2 world) {
  localPosition_ = parent() ? parent()->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  return localRotation_ + (parent() ? parent()->rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent() ? parent()->rotation() : 0.0f);
}

Vector2 Transform::lossyScale() const {
  // Multiplied axis by axis, without regard to rotations between the levels.
  return parent() ? EffectiveScale().Scale(parent()->lossyScale()) : EffectiveScale();
}

}  // namespace engine
