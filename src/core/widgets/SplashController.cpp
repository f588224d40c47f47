#include "core/widgets/SplashController.h"

#include <any>

namespace core {

SplashController::SplashController() {
  // The animation's end event arrives as a message of that name.
  OnMessage("EndSplasAnimationEvent", [this](const std::any&) { EndSplasAnimationEvent(); });
}

void SplashController::EndSplasAnimationEvent() {
  if (endAnimationEvent) endAnimationEvent(main.get());
}

void SplashController::Configure(const engine::LayoutFields& fields) {
  if (auto* m = fields.Get<engine::Graphic>("main")) main = m;
  if (auto* s = fields.Get<engine::Graphic>("small")) small = s;
  if (auto* p = fields.Get<engine::ParticleSystem>("particle")) particle = p;
}

}  // namespace core
