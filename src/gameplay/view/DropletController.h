#pragma once
// Water droplets on a screen's raw image: fixed sources from which droplets grow, fall and fade,
// plus a new source wherever the image is tapped. The positions and radii go into two lookup
// textures of ten pixels, as a droplet shader reads them ("_DropletLookup", "_dropletFixCount",
// "_DynamicDropletLookup", "_dropletDynamicCount", "multi", "threshold").
//
// The renderer has no shaders, so the shader's work is done here on the CPU: each frame the
// droplets are drawn as metaballs (each contributes r² / d² to a field; the field times "multi"
// above "threshold" is water) into a small texture (kFieldWidth across) that the image shows
// stretched with bilinear filtering. Both lookups and counts follow the shader's contract, so a
// real shader could replace the CPU pass.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/render/Material.h"
#include "engine/render/PixelTexture.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace gameplay {

struct Droplet {
  engine::Vector2 position;  // in image widths, origin at the lower left, y up
  engine::Vector2 velocity;
  float radius = 0;
  float radiusTarget = 0;
  bool isGrown = false;
  Droplet() = default;
  Droplet(engine::Vector2 p, float target) : position(p), radiusTarget(target) {}
};

class DropletController : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr int kLookupSize = 10;
  static constexpr int kFieldWidth = 96;

  engine::Ref<engine::Camera> cam;
  std::vector<Droplet> fixedDroplets;
  std::vector<Droplet> dynamicDroplets;
  engine::Vector2 gravity{0, -9.81f};
  float radiusRate = 0.97f;
  float despawnHeight = 200;
  std::unique_ptr<engine::PixelTexture> fixDropletLookup, dynamicDropletLookup;
  engine::MaterialPtr material;
  engine::MaterialPtr materialInstance;
  float multi = 1, threshold = 1;
  std::unique_ptr<engine::PixelTexture> rt;  // the picture the image shows
  float dropletPercent = 0.6f;
  engine::Ref<engine::RawImage> img;

  // Writes droplets into a lookup: pixel i holds (x, y, radius, 1) of droplet i, the rest zero.
  static void WriteLookup(engine::PixelTexture& lookup, const std::vector<Droplet>& droplets);
  // One frame of the droplets: fall, grow, fade, and go.
  void Simulate(float deltaTime);
  void Upload();
  // Draws the field into the picture (the shader's part).
  void Render();
  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetUp();
  engine::Task Spawner();
  engine::Subscription quality_;
};

}  // namespace gameplay
