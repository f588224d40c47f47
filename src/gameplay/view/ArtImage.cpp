/*
 * Turns SVG pictures into textures at the pixel size they take on the screen, and draws them. A
 * request goes first to the picture's own slot, then to a map shared by the pictures, and last to
 * the renderer; the answer is stored in the map and the slot on its way back. Warming asks for the
 * same size as drawing does, so the first drawn frame finds its raster ready.
 */
#include "gameplay/view/ArtImage.h"

#include <bit>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace gameplay {
namespace {

// The rasters the renderer gave the run's art, by what was asked: a slot that misses (a tile
// tinted as the ball lands on it, a picture at a new size) finds its raster here without the
// renderer building its text key, so a warm frame takes nothing from the heap. Held weakly: the
// renderer decides how long a raster lives. Main thread only, as drawing is.
struct RasterAsk {
  const void* renderer;
  std::string_view art;
  int width, height;
  engine::Color tint;
};
// The stored form owns its text, while RasterAsk borrows the caller's characters and must not
// outlive them.
struct RasterKey {
  const void* renderer;
  std::string art;
  int width, height;
  engine::Color tint;
  RasterAsk ask() const { return {renderer, art, width, height, tint}; }
};
// is_transparent here and in RasterEqual lets find() take a RasterAsk without building a
// std::string. Keys are hashed through ask(), because a key and an ask that compare equal must
// also hash equal.
struct RasterHash {
  using is_transparent = void;
  size_t operator()(const RasterAsk& k) const {
    size_t h = std::hash<std::string_view>{}(k.art);
    auto mix = [&h](uint64_t v) {
      h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(reinterpret_cast<uintptr_t>(k.renderer));
    // Both sizes share one word with width in the upper half, so 2 by 3 and 3 by 2 give different
    // words. The cast to uint32_t keeps a sign extension of the height out of the width's half.
    mix((static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32) | static_cast<uint32_t>(k.height));
    mix((static_cast<uint64_t>(std::bit_cast<uint32_t>(k.tint.r)) << 32) | std::bit_cast<uint32_t>(k.tint.g));
    mix((static_cast<uint64_t>(std::bit_cast<uint32_t>(k.tint.b)) << 32) | std::bit_cast<uint32_t>(k.tint.a));
    return h;
  }
  size_t operator()(const RasterKey& k) const { return (*this)(k.ask()); }
};
struct RasterEqual {
  using is_transparent = void;
  // The text comes last, so a differing number or tint settles the matter before characters are
  // compared.
  static bool Same(const RasterAsk& a, const RasterAsk& b) {
    return a.renderer == b.renderer && a.width == b.width && a.height == b.height && a.tint == b.tint &&
           a.art == b.art;
  }
  bool operator()(const RasterAsk& a, const RasterKey& b) const { return Same(a, b.ask()); }
  bool operator()(const RasterKey& a, const RasterAsk& b) const { return Same(a.ask(), b); }
  bool operator()(const RasterKey& a, const RasterKey& b) const { return Same(a.ask(), b.ask()); }
};

std::unordered_map<RasterKey, std::weak_ptr<engine::Texture>, RasterHash, RasterEqual>& Rasters() {
  static std::unordered_map<RasterKey, std::weak_ptr<engine::Texture>, RasterHash, RasterEqual> rasters;
  return rasters;
}

}  // namespace

engine::TexturePtr ArtDraw::Raster(engine::Renderer& renderer, const std::string& art, const std::string* svg,
                                   engine::Color tint, int width, int height) {
  auto& rasters = Rasters();
  const RasterAsk ask{&renderer, art, width, height, tint};
  // An entry counts only while its texture still exists and reports itself alive; otherwise the
  // picture is rasterised again below.
  if (auto it = rasters.find(ask); it != rasters.end())
    if (engine::TexturePtr texture = it->second.lock(); texture && texture->alive()) return texture;
  engine::TexturePtr texture = svg ? renderer.RasterizeSvg(art, *svg, width, height, tint)
                                   : renderer.LoadVectorTexture(art, width, height, tint);
  // A stale entry must be assigned to, as emplace leaves an existing key's value untouched and the
  // old weak reference would stay.
  if (auto it = rasters.find(ask); it != rasters.end())
    it->second = texture;
  else
    rasters.emplace(RasterKey{&renderer, art, width, height, tint}, texture);
  return texture;
}

float ArtDraw::PixelsPerUnit(const engine::Camera* camera, engine::RenderSpace space) {
  return space == engine::RenderSpace::Screen || !camera ? 1.0f : camera->pixelsPerUnit();
}

engine::TexturePtr ArtDraw::Texture(engine::Renderer& renderer, const std::string& art,
                                    const std::string* svg, engine::Color tint, int width, int height,
                                    RasterSlot& slot) {
  if (slot.texture && slot.texture->alive() && slot.renderer == &renderer && slot.width == width &&
      slot.height == height && slot.tint == tint)
    return slot.texture;
  // The slot records the size asked for, not the texture's own, which may differ by a pixel and
  // would then fail the comparison above on the next frame.
  slot.renderer = &renderer;
  slot.width = width;
  slot.height = height;
  slot.tint = tint;
  slot.texture = Raster(renderer, art, svg, tint, width, height);
  return slot.texture;
}

void ArtDraw::Draw(engine::Renderer& renderer, const engine::Camera* camera, engine::RenderSpace space,
                   const engine::Transform& frame, const ArtImage& image, engine::Vector2 extraScale) {
  if (!image.visible || image.alpha <= 0 || image.art.empty()) return;
  const float ppu = PixelsPerUnit(camera, space);
  // The owner's scale is left out on purpose of the raster size: an animated scale stretches one
  // raster instead of asking for a new one each frame.
  const int w = static_cast<int>(std::lround(image.size.x * ppu));
  const int h = static_cast<int>(std::lround(image.size.y * ppu));
  // A small picture can round away: 0.004 units at 100 pixels per unit is 0.4, which becomes 0,
  // and nothing is drawn.
  if (w <= 0 || h <= 0) return;
  const engine::TexturePtr tex = Texture(renderer, image, w, h);
  if (!tex) return;
  const engine::Vector2 scale = frame.lossyScale().Scale(extraScale);
  // The raster keeps the picture's own proportions, which may differ from the asked size by a
  // pixel: draw it at its own size.
  float dw = static_cast<float>(tex->width()), dh = static_cast<float>(tex->height());
  // A mirrored picture counts as scaled too, since -1 is 2 away from 1, so it is not snapped to
  // whole pixels.
  const bool scaled = std::fabs(scale.x - 1) > 1e-4f || std::fabs(scale.y - 1) > 1e-4f;
  if (scaled) {
    dw *= std::fabs(scale.x);
    dh *= std::fabs(scale.y);
  }
  const engine::Vector2 anchor = frame.TransformPoint(image.offset);
  const engine::Vector2 at =
      space == engine::RenderSpace::Screen || !camera ? anchor : camera->WorldToScreenPoint(anchor);
  // The pivot is a share of the drawn size: with pivot 0.5, a 100-pixel picture anchored at x 300
  // starts at 250.
  engine::Rect r{at.x - image.pivot.x * dw, at.y - image.pivot.y * dh, dw, dh};
  if (!scaled) {  // whole pixels, so neighbouring pictures meet without seams
    r.x = std::round(r.x);
    r.y = std::round(r.y);
  }
  const float turn = frame.rotation() + image.rotation;
  const engine::Color tint{image.modulate.r, image.modulate.g, image.modulate.b,
                           image.modulate.a * image.alpha};
  // The sizes above were made positive, so the sign of the scale survives only in these two flip
  // flags.
  renderer.DrawTextureRegion(*tex, nullptr, r, tint, turn, scale.x < 0, scale.y < 0);
}

// Must round exactly as Draw does, or the warmed raster would not match the one asked for later.
// Visibility and alpha are not looked at, so a picture that starts hidden is warmed as well.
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
