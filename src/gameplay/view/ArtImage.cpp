#include "gameplay/view/ArtImage.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace gameplay {

float ArtDraw::PixelsPerUnit(const engine::Camera* camera, engine::RenderSpace space) {
  return space == engine::RenderSpace::Screen || !camera ? 1.0f : camera->pixelsPerUnit();
}

engine::TexturePtr ArtDraw::Texture(engine::Renderer& renderer, const std::string& art,
                                    const std::string* svg, engine::Color tint, int width, int height,
                                    RasterSlot& slot) {
  if (slot.texture && slot.texture->alive() && slot.renderer == &renderer && slot.width == width &&
      slot.height == height && slot.tint == tint)
    return slot.texture;
  slot.renderer = &renderer;
  slot.width = width;
  slot.height = height;
  slot.tint = tint;
  slot.texture = svg ? renderer.RasterizeSvg(art, *svg, width, height, tint)
                     : renderer.LoadVectorTexture(art, width, height, tint);
  return slot.texture;
}

void ArtDraw::Draw(engine::Renderer& renderer, const engine::Camera* camera, engine::RenderSpace space,
                   const engine::Transform& frame, const ArtImage& image, engine::Vector2 extraScale) {
  if (!image.visible || image.alpha <= 0 || image.art.empty()) return;
  const float ppu = PixelsPerUnit(camera, space);
  const int w = static_cast<int>(std::lround(image.size.x * ppu));
  const int h = static_cast<int>(std::lround(image.size.y * ppu));
  if (w <= 0 || h <= 0) return;
  const engine::TexturePtr tex = Texture(renderer, image, w, h);
  if (!tex) return;
  const engine::Vector2 scale = frame.lossyScale().Scale(extraScale);
  // The raster keeps the picture's own proportions, which may differ from the asked size by a
  // pixel: draw it at its own size.
  float dw = static_cast<float>(tex->width()), dh = static_cast<float>(tex->height());
  const bool scaled = std::fabs(scale.x - 1) > 1e-4f || std::fabs(scale.y - 1) > 1e-4f;
  if (scaled) {
    dw *= std::fabs(scale.x);
    dh *= std::fabs(scale.y);
  }
  const engine::Vector2 anchor = frame.TransformPoint(image.offset);
  const engine::Vector2 at =
      space == engine::RenderSpace::Screen || !camera ? anchor : camera->WorldToScreenPoint(anchor);
  engine::Rect r{at.x - image.pivot.x * dw, at.y - image.pivot.y * dh, dw, dh};
  if (!scaled) {  // whole pixels, so neighbouring pictures meet without seams
    r.x = std::round(r.x);
    r.y = std::round(r.y);
  }
  const float turn = frame.rotation() + image.rotation;
  const engine::Color tint{image.modulate.r, image.modulate.g, image.modulate.b,
                           image.modulate.a * image.alpha};
  renderer.DrawTextureRegion(*tex, nullptr, r, tint, turn, scale.x < 0, scale.y < 0);
}

void ArtDraw::Warm(engine::Renderer& renderer, const engine::Camera* camera, engine::RenderSpace space,
                   const ArtImage& image) {
  if (image.art.empty()) return;
  const float ppu = PixelsPerUnit(camera, space);
  const int w = static_cast<int>(std::lround(image.size.x * ppu));
  const int h = static_cast<int>(std::lround(image.size.y * ppu));
  if (w > 0 && h > 0) Texture(renderer, image, w, h);
}

void ArtDraw::WarmTree(engine::Renderer& renderer, const engine::Camera* camera, engine::GameObject& root) {
  for (const auto& c : root.components())
    if (auto* art = dynamic_cast<WarmableArt*>(c.get())) art->Warm(renderer, camera);
  for (const auto& child : root.children()) WarmTree(renderer, camera, *child);
}

void ArtSprite::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  ArtDraw::Draw(renderer, camera, space, transform(), image);
}

}  // namespace gameplay
