#pragma once
// Behind the course: two picture layers that scroll with the camera and rise through their
// height as the camera climbs the lanes, an optional layer of floating particles, and in a
// daily challenge the share of the course covered, large and faint.
//
// BackgroundImage draws the two layers over the whole view from its material ("_BackgroundTex"
// and "_ForegroundTex", each with an offset and a scale in texture space, as a shader would read
// them). Each layer is rasterised at the size at which its texels meet the screen's pixels one to
// one, so drawing it is a plain copy: the far layer opaque, the near one blended.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "gameplay/view/ArtImage.h"

namespace gameplay {

class CameraController;
class Tile;

class BackgroundImage : public engine::Renderable {
 public:
  std::string farArt;   // "_BackgroundTex": an SVG of aspect 1:1, tiling sideways
  std::string nearArt;  // "_ForegroundTex": an SVG of aspect 2:1, tiling sideways
  engine::MaterialPtr material = std::make_shared<engine::Material>("Background");

  BackgroundImage() { sortingOrder = -1000; }
  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;

 private:
  // A layer's raster, drawn opaque (copied) or blended, and where its content starts.
  struct Layer {
    const void* renderer = nullptr;
    int width = 0, height = 0;
    engine::TexturePtr solid, blended;
    int firstVisibleRow = 0;  // rows above it are empty
    int firstSolidRow = 0;    // it and every row below it are opaque
  };
  // Where a layer's texture lies on the screen this frame (rows counted from the screen's top).
  struct Placement {
    bool valid = false;
    int texture = 0, top = 0, rows = 0, screenTop = 0, sx = 0;
    int visibleFromScreenRow = 0, solidFromScreenRow = 0;
  };
  Placement Place(engine::Renderer& renderer, const std::string& slot, const std::string& art, int divisor,
                  Layer& layer);
  void DrawBand(engine::Renderer& renderer, const Placement& placement, const engine::TexturePtr& texture,
                int from, int to);
  Layer far_, near_;
};

class BackgroundShaderController : public engine::Component {
 public:
  int32_t numberOfLanes = 3;
  float backgroundMovement = 0.35f, foregroundMovement = 1.0f;
  float backgroundScale = 0.62f, foregroundScale = 0.8f;
  float screenWidth = 0, screenHeight = 0;
  float maxCameraHeight = 1440;
  engine::Ref<BackgroundImage> image;
  engine::Ref<CameraController> cameraController;
  engine::MaterialPtr material;

  void Initialize();
  // The layers' offsets and scales for the followed point (x, y).
  void Apply(engine::Vector2 followed);

 protected:
  void LateUpdate() override;

 private:
  struct Written {
    const engine::Material* material = nullptr;
    engine::Vector2 scale;
  };
  Written nearWritten_, farWritten_;  // the scales last written to the material's slots
};

class BackgroundParticleSpawner : public engine::Component {
 public:
  std::string prefabToInstantiate = "BackgroundParticles";
  engine::Vector2 localPosition;
  engine::Vector2 localScale{1, 1};

 protected:
  void Start() override;
};

// The daily challenge's percentage, drawn large and faint over the background.
class BackgroundPercent : public engine::Renderable {
 public:
  int32_t levelLenght = 100;
  std::string text;          // what is shown ("" hides it)
  float heightShare = 0.3f;  // the digits' height as a share of the view's height

  BackgroundPercent() { sortingOrder = -900; }
  void OnGameInitialized();
  void OnJumpedOnTile(Tile* tile);
  void OnGameEnded(bool success);
  // round(column / levelLenght × 100), halves to even, followed by "%".
  static std::string PercentText(int32_t column, int32_t length);

  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;

 protected:
  void Start() override;

 private:
  engine::Subscription initialized_, jumped_, ended_;
  engine::TexturePtr cached_;
  std::string cachedText_;
  int cachedSize_ = 0;
};

}  // namespace gameplay
