#pragma once
// Markers that sit on tiles. Checkpoint: the flag of a checkpoint tile, raised (its state
// machine's trigger "Activate") with a burst of sparkles when the ball passes it.
// RecordMarker: where the player's best run on a lane ended; its tint drifts between two
// colours and its saturation between two values, each blend of a random length.
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "gameplay/view/ArtImage.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class Checkpoint : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particle;
  bool active = false;

  void Activate();

 protected:
  void Awake() override;
};

class RecordMarker : public engine::Renderable {
 public:
  float minSat = 0.6f, maxSat = 1.0f;
  float lastSat = 1, targetSat = 1;
  engine::Color minColor{1, 1, 1, 1}, maxColor{1, 1, 1, 1};
  engine::Color lastColor{1, 1, 1, 1}, targetColor{1, 1, 1, 1};
  float minTime = 0.6f, maxTime = 1.4f;
  float currTime = 1;
  engine::MaterialPtr mat;  // its own copy: "_Sat" and "_Color"
  float t = 2;              // above 1: the first frame picks a target
  ArtImage image;

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace gameplay
