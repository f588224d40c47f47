/*
 * Applies the current scale, then steps it, turning round once x has passed min or max; y is not
 * tested.
 */
#include "core/widgets/ScaleAnim.h"

namespace core {

void ScaleAnim::Start() {
  scale = {max, max};
}

void ScaleAnim::FixedUpdate() {
  transform().SetLocalScale(scale);
  scale += speed * static_cast<float>(dir);
  if (scale.x < min || scale.x > max) dir = -dir;
}

void ScaleAnim::Configure(const engine::LayoutFields& fields) {
  min = fields.Float("min", min);
  max = fields.Float("max", max);
  speed = fields.Vec2("speed", speed);
}

}  // namespace core
