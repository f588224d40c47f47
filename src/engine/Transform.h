#pragma once
// The 2D placement of a game object relative to its parent: position, rotation (degrees,
// counter-clockwise) and scale. World values compose up the parent chain.
#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vector2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector2 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vector2 localScale() const { return localScale_; }
  void SetLocalScale(Vector2 s) { localScale_ = s; }
  // Turns (degrees) about the screen's x and y axes, seen flat: the object narrows by their
  // cosines and shows mirrored past a quarter turn. Spins of flat elements use them.
  Vector2 localTilt() const { return localTilt_; }
  void SetLocalTilt(Vector2 degrees) { localTilt_ = degrees; }

  Vector2 position() const;
  void SetPosition(Vector2 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector2 lossyScale() const;

  void Translate(Vector2 delta) { localPosition_ += delta; }
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;

  Transform* parent() const;
  GameObject* gameObject() const { return owner_; }

 private:
  GameObject* owner_;
  Vector2 localPosition_{0, 0};
  float localRotation_ = 0;
  Vector2 localScale_{1, 1};
  Vector2 localTilt_{0, 0};
  Vector2 EffectiveScale() const;
};

}  // namespace engine
