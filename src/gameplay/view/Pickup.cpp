/*
 * Draws a pickup whose motion is worked out afresh from the clock and its position, so no
 * animation state is carried between frames. Setup shows the picture, DoPickup hides it, and that
 * same visibility flag is what collected() reads.
 */
#include "gameplay/view/Pickup.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "gameplay/view/ViewQuality.h"

namespace gameplay {

void Pickup::Awake() {
  if (pickupParticle) pickupParticle->gameObject()->SetActive(false);
}

void Pickup::Setup(std::shared_ptr<core::PickupData> pickupData) {
  data = std::move(pickupData);
  pickupGraphics.visible = true;
  if (pickupParticle) pickupParticle->gameObject()->SetActive(false);
  animated = ViewQuality::Current().animatePickups;
}

void Pickup::DoPickup() {
  if (pickupParticle) {
    pickupParticle->gameObject()->SetActive(true);
    pickupParticle->Play();
  }
  pickupGraphics.visible = false;
}

void Pickup::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  if (!pickupGraphics.visible) return;
  if (!animated) {
    ArtDraw::Draw(renderer, camera, space, transform(), pickupGraphics);
    return;
  }
  // Each pickup keeps its own phase (from its place), so a row of them does not bob in step.
  const engine::Vector2 at = transform().position();
  const double phase = at.x * 0.013 + at.y * 0.007;
  const double t = engine::Time::time();
  // One bob takes 1.4 seconds and reaches 4% of the picture's height each way: a picture 50 high
  // moves 2 up and 2 down.
  const float bob =
      static_cast<float>(std::sin(t * 2 * std::numbers::pi / 1.4 + phase)) * 0.04f * pickupGraphics.size.y;
  // The bob is put into the offset for this draw alone; left there, it would add up frame after
  // frame.
  const engine::Vector2 saved = pickupGraphics.offset;
  pickupGraphics.offset.y += bob;
  engine::Vector2 squeeze{1, 1};
  if (data && data->type == core::PickupType::Coin) {
    const float turn = static_cast<float>(std::cos(t * 2 * std::numbers::pi / 1.8 + phase));
    // The width follows the cosine's size, with a floor of 0.15 so that a coin seen edge-on keeps
    // a sliver.
    squeeze.x = std::max(0.15f, std::fabs(turn));
  }
  ArtDraw::Draw(renderer, camera, space, transform(), pickupGraphics, squeeze);
  pickupGraphics.offset = saved;
}

}  // namespace gameplay
