/*
 * Collects forces and torques between fixed steps; FixedUpdate turns them into velocity, then
 * movement, and clears them, while impulses change velocity at once.
 */
#include "engine/fx/Rigidbody2D.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

Vector2 Rigidbody2D::gravity{0, -9.81f};

// A mass of zero or less counts as 1. An impulse of 6 on mass 2 adds 3.
void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
  if (bodyType != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse)
    velocity += force / (mass > 0 ? mass : 1);
  else
    force_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (bodyType != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse)
    angularVelocity += torque / (inertia > 0 ? inertia : 1);
  else
    torque_ += torque;
}

void Rigidbody2D::FixedUpdate() {
  if (bodyType == BodyType::Static) return;
  const float dt = Time::fixedDeltaTime();
  if (bodyType == BodyType::Dynamic) {
    velocity += (gravity * gravityScale + force_ / (mass > 0 ? mass : 1)) * dt;
    angularVelocity += torque_ / (inertia > 0 ? inertia : 1) * dt;
    // Dividing, not subtracting, means non-negative drag slows the body but cannot reverse it.
    velocity = velocity * (1 / (1 + dt * drag));
    angularVelocity *= 1 / (1 + dt * angularDrag);
  }
  force_ = {0, 0};
  torque_ = 0;
  Transform& t = transform();
  t.SetPosition(t.position() + velocity * dt);
  t.SetRotation(t.rotation() + angularVelocity * dt);
}

}  // namespace engine
