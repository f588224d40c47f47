/*
 * Hides a checkpoint's sparkles until it is activated, and drifts a record marker's tint: Update
 * writes the blend into the marker's material, and Draw reads it back and works the saturation
 * into the image's colour.
 */
#include "gameplay/view/Checkpoint.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"

namespace gameplay {
namespace {
engine::Color Blend(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Checkpoint::Awake() {
  if (particle) particle->gameObject()->SetActive(false);
}

void Checkpoint::Activate() {
  active = true;
  if (animator) animator->SetTrigger("Activate");
  if (particle) {
    particle->gameObject()->SetActive(true);
    particle->Play();
  }
}

void RecordMarker::Awake() {
  // Copied so that markers given the same material do not tint one another.
  mat = std::make_shared<engine::Material>(mat ? *mat : engine::Material());
}

void RecordMarker::Update() {
  // t starts at 2, so the first frame shows a fresh target whole (t = 1) and the next drifts on
  // from it. Subtracting 1 keeps the overshoot.
  if (t > 1) {
    t -= 1;
    lastSat = targetSat;
    lastColor = targetColor;
    currTime = engine::Random::Range(minTime, maxTime);
    targetSat = engine::Random::Range(minSat, maxSat);
    targetColor = Blend(minColor, maxColor, engine::Random::Range(0.0f, 1.0f));
  }
  mat->SetFloat("_Sat", lastSat + (targetSat - lastSat) * t);
  mat->SetColor("_Color", Blend(lastColor, targetColor, t));
  t += currTime > 0 ? engine::Time::deltaTime() / currTime : 1;
}

void RecordMarker::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  // The software renderer has no shader: saturation pulls the colour towards its own grey.
  const engine::Color c = mat ? mat->GetColor("_Color") : engine::Color::White();
  const float sat = mat ? mat->GetFloat("_Sat", 1) : 1;
  // The weights add up to 1, so greys stay put; red (1, 0, 0) at saturation 0.6 becomes (0.72,
  // 0.12, 0.12).
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  image.modulate = {grey + (c.r - grey) * sat, grey + (c.g - grey) * sat, grey + (c.b - grey) * sat, 1};
  ArtDraw::Draw(renderer, camera, space, transform(), image);
}

}  // namespace gameplay
