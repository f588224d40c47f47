#pragma once
// One picture of the run's art and how it is drawn. The picture is an SVG by resource name
// (assets/art/...) or SVG text composed by the program under a cache key; it is rasterised at
// the pixel size its world size has through the camera, with its tint baked in, and then drawn
// as a plain texture: unscaled and unturned in the common case, which is the software renderer's
// fast path. Only while an animation scales, turns or fades a picture does it take the slow path.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace gameplay {

// The raster an image drew last, kept so that a frame draws without looking anything up.
struct RasterSlot {
  const void* renderer = nullptr;
  int width = 0, height = 0;
  engine::Color tint;
  engine::TexturePtr texture;
};

struct ArtImage {
  std::string art;                                  // resource name, or the cache key of `svg`
  std::shared_ptr<const std::string> svg;           // composed text; none: `art` names a file
  engine::Vector2 size{1, 1};                       // world units (canvas pixels on the screen)
  engine::Vector2 pivot{0.5f, 0.5f};                // the point of the picture placed at `offset`
  engine::Vector2 offset;                           // from the owner's origin, in its local units
  engine::Color tint = engine::Color::White();      // multiplies the picture's colours once
  float alpha = 1;                                  // fades by modulation (slow; only while fading)
  engine::Color modulate = engine::Color::White();  // a tint that changes all the time (slow)
  float rotation = 0;                               // degrees on top of the owner's turn
  bool visible = true;
  mutable RasterSlot raster;
};

class ArtDraw {
 public:
  // Pixels per world unit of what `camera` shows (1 on the screen canvas).
  static float PixelsPerUnit(const engine::Camera* camera, engine::RenderSpace space);
  // The raster of an image at a pixel size (the placeholder when its art is unusable), from the
  // slot when it already holds that raster.
  static engine::TexturePtr Texture(engine::Renderer& renderer, const ArtImage& image, int width, int height,
                                    RasterSlot& slot) {
    return Texture(renderer, image.art, image.svg.get(), image.tint, width, height, slot);
  }
  static engine::TexturePtr Texture(engine::Renderer& renderer, const std::string& art,
                                    const std::string* svg, engine::Color tint, int width, int height,
                                    RasterSlot& slot);
  // The renderer's raster of a picture (a file by name, or `svg` under the key `art`) at a pixel
  // size and tint, found again without the renderer's text key once it was asked for.
  static engine::TexturePtr Raster(engine::Renderer& renderer, const std::string& art, const std::string* svg,
                                   engine::Color tint, int width, int height);
  static engine::TexturePtr Texture(engine::Renderer& renderer, const ArtImage& image, int width,
                                    int height) {
    return Texture(renderer, image, width, height, image.raster);
  }
  // Draws the image for an owner placed at `frame`; `extraScale` multiplies its size on top of
  // the owner's scale (a column squeezed for a moment).
  static void Draw(engine::Renderer& renderer, const engine::Camera* camera, engine::RenderSpace space,
                   const engine::Transform& frame, const ArtImage& image,
                   engine::Vector2 extraScale = {1, 1});
  // Rasterises the image at the size it will be drawn, so its first frame on screen costs no
  // more than any other.
  static void Warm(engine::Renderer& renderer, const engine::Camera* camera, engine::RenderSpace space,
                   const ArtImage& image);
  // The same for every drawable of the run's art in an object's tree.
  static void WarmTree(engine::Renderer& renderer, const engine::Camera* camera, engine::GameObject& root);
};

// A drawable of the run's art that can rasterise its pictures ahead of their first frame.
class WarmableArt {
 public:
  virtual ~WarmableArt() = default;
  virtual void Warm(engine::Renderer& renderer, const engine::Camera* camera) = 0;
};

// A renderable showing one picture on its object.
class ArtSprite : public engine::Renderable, public WarmableArt {
 public:
  ArtImage image;
  void Draw(engine::Renderer& renderer, const engine::Camera* camera) override;
  void Warm(engine::Renderer& renderer, const engine::Camera* camera) override {
    ArtDraw::Warm(renderer, camera, space, image);
  }
  void SetAnimatedAlpha(float alpha) override { image.alpha = alpha; }
};

}  // namespace gameplay
