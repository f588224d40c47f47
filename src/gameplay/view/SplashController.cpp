/*
 * Passes the end of the splash animation on to whoever subscribed, and colours the pictures.
 */
#include "gameplay/view/SplashController.h"

#include "engine/GameObject.h"
#include "gameplay/view/ArtImage.h"

namespace gameplay {

void SplashController::Awake() {
  // The message is matched by this text, so its spelling must stay equal to the animation's.
  OnMessage("EndSplasAnimationEvent", [this](const std::any&) { EndSplasAnimationEvent(); });
}

void SplashController::EndSplasAnimationEvent() {
  endAnimationEvent.Raise(main ? main->gameObject() : nullptr);
}

void SplashController::Tint(engine::Color color) {
  if (main) main->image.tint = color;
  if (small) small->image.tint = color;
}

}  // namespace gameplay
