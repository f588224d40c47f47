#include "gameplay/view/RiseUp.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace gameplay {
namespace {
engine::Ref<RiseUp> g_instance;
}

RiseUp* RiseUp::Instance() {
  return g_instance.get();
}

void RiseUp::Awake() {
  g_instance = this;
}

void RiseUp::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

void RiseUp::SlideDown() {
  shoudBeVisible = false;
  if (slide) return;
  slide = true;
  if (first) {
    originalPos = transform().position();
    first = false;
  }
  // A slide-back still running yields: it would carry the view down under the rise.
  slideFromTop = false;
  ++movement_;
  if (isActiveAndEnabled()) StartTask(SlideAway(movement_));
}

engine::Task RiseUp::SlideAway(int movement) {
  engine::Vector2 v{0, 0.1f};
  for (int frame = 0;; ++frame) {
    // Out of sight 1000 units above where it rests (a camera on a high lane rests above 1000
    // already, so the height alone would leave it in view).
    if (frame > 0 && transform().position().y > originalPos.y + kRiseHeight) co_return;
    if (!isActiveAndEnabled() || movement != movement_) co_return;
    transform().SetPosition(transform().position() + v);
    v = v * 1.2f;
    co_await engine::Frames(1);
  }
}

void RiseUp::SlideUp() {
  slide = false;
  shoudBeVisible = true;
  if (slideFromTop) return;
  slideFromTop = true;
  transform().SetPosition(originalPos - engine::Vector2{0, kRiseHeight});
  // A slide-away still running yields: it would carry the view back up out of sight.
  ++movement_;
  if (isActiveAndEnabled()) {
    StartTask(SlideBack(movement_));
  } else {
    transform().SetPosition(originalPos);
    slideFromTop = false;
  }
}

void RiseUp::OnDisable() {
  // A slide-back cut short still ends at the resting place.
  if (!slideFromTop) return;
  transform().SetPosition(originalPos);
  slideFromTop = false;
}

engine::Task RiseUp::SlideBack(int movement) {
  engine::Vector2 v{0, 20};
  for (int frame = 0;; ++frame) {
    if (movement != movement_) co_return;
    if (!isActiveAndEnabled() || (frame > 0 && originalPos.y < transform().position().y + v.y)) {
      transform().SetPosition(originalPos);
      slideFromTop = false;
      co_return;
    }
    transform().SetPosition(transform().position() + v);
    v = v * 0.999f;
    co_await engine::Frames(1);
  }
}

}  // namespace gameplay
