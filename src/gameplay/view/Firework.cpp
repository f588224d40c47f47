/*
 * Plays a particle burst over and over from one task, which OnEnable starts and which moves the
 * object before each burst. `stop` is looked at only after a burst has run its duration, so
 * setting it never cuts one short.
 */
#include "gameplay/view/Firework.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace gameplay {
namespace {
// A point drawn evenly from inside the unit ball (its x and y are used).
engine::Vector2 InsideUnitBall() {
  // Draws from the cube around the ball and retries outside it: (0.9, 0.9, 0) sums to 1.62 and is
  // thrown away.
  while (true) {
    const float x = engine::Random::Range(-1.0f, 1.0f), y = engine::Random::Range(-1.0f, 1.0f),
                z = engine::Random::Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}
}  // namespace

engine::Event<>& Firework::onExplode() {
  static engine::Event<> e;
  return e;
}

void Firework::OnEnable() {
  if (!particle) particle = GetComponent<engine::ParticleSystem>();
  if (!particle) return;
  duration = particle->duration;
  particle->Stop(true);
  StartTask(Loop());
}

engine::Task Firework::Loop() {
  // The random first wait keeps fireworks enabled together from bursting in step.
  co_await engine::Seconds(engine::Random::Range(0.0f, duration));
  if (particle) particle->Stop(true);
  while (true) {
    const engine::Vector2 p = InsideUnitBall();
    transform().SetLocalPosition({p.x * static_cast<float>(engine::Screen::width()),
                                  p.y * static_cast<float>(engine::Screen::height())});
    co_await engine::Frames(1);
    // The particle system may have gone during the wait, so it is tested again after the waits
    // that come before its use.
    if (!particle) co_return;
    particle->Play();
    onExplode().Raise();
    co_await engine::Seconds(duration);
    if (!particle) co_return;
    particle->Pause();
    particle->Rewind();
    if (stop) {
      engine::GameObject::Destroy(gameObject());
      co_return;
    }
    co_await engine::Seconds(engine::Random::Range(0.1f, 0.5f));
  }
}

}  // namespace gameplay
