#pragma once
// A 2D body that flies without touching anything: velocity, spin, gravity and damping, moved
// at each fixed step (semi-implicit Euler: velocity first, then position). Bursts of fragments
// and falling props need no more; nothing here collides.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
  enum class ForceMode { Force = 0, Impulse = 1 };

  BodyType bodyType = BodyType::Dynamic;  // kinematic: moves by its velocity, ignores forces
  float mass = 1;
  float inertia = 1;  // turns a torque into spin
  float gravityScale = 1;
  float drag = 0;             // per second, on the velocity
  float angularDrag = 0.05f;  // per second, on the spin
  Vector2 velocity{0, 0};
  float angularVelocity = 0;  // degrees per second, counter-clockwise

  // The pull of gravity on every body, in world units per second squared.
  static Vector2 gravity;

  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

 protected:
  void FixedUpdate() override;

 private:
  Vector2 force_{0, 0};
  float torque_ = 0;
};

}  // namespace engine
