#pragma once
// A point or coin lying on a tile. It bobs (a coin also turns) while the quality settings animate
// pickups, drawn from the clock so that it costs nothing when nobody looks; collected, it bursts
// into its particles and its picture goes.
#include <memory>

#include "core/levels/TileData.h"
#include "engine/Ref.h"
#include "engine/render/Renderable.h"
#include "gameplay/view/ArtImage.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

class Pickup : public engine::Renderable, public WarmableArt {
 public:
  ArtImage pickupGraphics;
  engine::Ref<engine::ParticleSystem> pickupParticle;
  std::shared_ptr<core::PickupData> data;
  bool animated = false;  // the idle motion, switched by the quality setting at set-up

  void Setup(std::shared_ptr<core::PickupData> pickupData);
  void DoPickup();
  bool collected() const { return !pickupGraphics.visible; }

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;
  void Warm(engine::Renderer& renderer, const engine::Camera* camera) override {
    ArtDraw::Warm(renderer, camera, space, pickupGraphics);
  }

 protected:
  void Awake() override;
};

}  // namespace gameplay
