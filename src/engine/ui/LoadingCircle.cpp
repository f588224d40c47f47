/*
 * Turns its object one step at a time whenever the unscaled delay has passed.
 */
#include "engine/ui/LoadingCircle.h"

#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Time.h"

namespace engine {

void LoadingCircle::OnEnable() {
  startTime = Time::unscaledTime();
  // Twelve steps give -30 degrees. Worked out on enabling, so a later change of steps waits for
  // the next enable.
  angle = steps != 0 ? -360.0f / static_cast<float>(steps) : 0.0f;
}

void LoadingCircle::Update() {
  const double now = Time::unscaledTime();
  if (now > startTime + delay) {
    startTime = now;
    transform().SetLocalRotation(transform().localRotation() + angle);
  }
}

void LoadingCircle::Configure(const LayoutFields& fields) {
  steps = fields.Int("steps", steps);
  delay = fields.Float("delay", delay);
}

}  // namespace engine
