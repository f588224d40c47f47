/*
 * Draws a face frame from rasters kept for each frame and turn step. Draw picks the step from the
 * object's rotation and uses its slot if that still fits; if not, it makes the upright surface
 * when needed and Turned rotates that into a texture. After a draw whose rotation differs from the
 * last one, TurnAhead fills a few more slots from the upright surfaces already in the map.
 */
#include "gameplay/view/FaceImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace gameplay {

// Expects 32-bit pixels with alpha in the fourth byte, since they are read four bytes apart and
// p[3] is the weight. At 0 degrees the source is handed over as it is, with no resampling.
engine::TexturePtr FaceImage::Turned(engine::Renderer& renderer, const SDL_Surface& source, float degrees) {
  if (degrees == 0) return renderer.CreateTexture(const_cast<SDL_Surface*>(&source));
  const int w = source.w, h = source.h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return renderer.Placeholder();
  // Counter-clockwise on the screen (y up) about the body's centre; each pixel samples the upright
  // picture bilinearly, colours weighted by their alpha so the edges keep their ink.
  const float cx = FaceArt::kCenterX / 100 * static_cast<float>(w),
              cy = FaceArt::kCenterY / 100 * static_cast<float>(h);
  const float rad = degrees * std::numbers::pi_v<float> / 180, c = std::cos(rad), sn = std::sin(rad);
  const auto* src = static_cast<const uint8_t*>(source.pixels);
  auto* dst = static_cast<uint8_t*>(out->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // Maps each target pixel back to the source, so the result has no holes. At 90 degrees c is
      // 0 and sn is 1: the pixel at (0, -10) from the centre, above it, reads the source at (10,
      // 0), so what was on the right ends up on top.
      const float sx = c * dx - sn * dy + cx - 0.5f, sy = sn * dx + c * dy + cy - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const int px = x0 + (k & 1), py = y0 + (k >> 1);
        // Neighbours outside the picture add nothing, which makes them count as transparent.
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        const float weight = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        const uint8_t* p = src + py * source.pitch + px * 4;
        const float a = p[3] * weight;
        acc[0] += p[0] * a;
        acc[1] += p[1] * a;
        acc[2] += p[2] * a;
        acc[3] += a;
      }
      uint8_t* q = dst + y * out->pitch + x * 4;
      // With no alpha gathered there is no colour to recover, and the division below would be by
      // zero.
      if (acc[3] <= 0) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      for (int i = 0; i < 3; ++i)
        q[i] = static_cast<uint8_t>(std::clamp(acc[i] / acc[3], 0.0f, 255.0f) + 0.5f);
      q[3] = static_cast<uint8_t>(std::clamp(acc[3], 0.0f, 255.0f) + 0.5f);
    }
  }
  engine::TexturePtr tex = renderer.CreateTexture(out);
  SDL_FreeSurface(out);
  return tex ? tex : renderer.Placeholder();
}

bool FaceImage::Holds(const RasterSlot& slot, const engine::Renderer& renderer, int w, int h) {
  return slot.texture && slot.texture->alive() && slot.renderer == &renderer && slot.width == w &&
         slot.height == h;
}

bool FaceImage::UprightAt(const FrameRasters& frame, const engine::Renderer& renderer, int w, int h) {
  return frame.upright && frame.renderer == &renderer && frame.width == w && frame.height == h;
}

// `svg_` is overwritten for each raster. Slots of an earlier size stay in place, because Holds
// turns them down by size; clearing allTurned makes TurnAhead visit them again.
void FaceImage::RasterizeUpright(FrameRasters& frame, const FaceFrame& face, engine::Renderer& renderer, int w,
                                 int h) {
  FaceArt::Svg(face, 0, svg_);
  frame.upright = renderer.RasterizeSvgSurface(face.key, svg_, w, h);
  frame.renderer = &renderer;
  frame.width = w;
  frame.height = h;
  frame.allTurned = false;
}

void FaceImage::TurnAhead(engine::Renderer& renderer, int w, int h) {
  // The budget is shared by all frames in the map, not given to each. When it runs out, the next
  // call scans again and passes over the slots already held; allTurned spares a finished frame
  // that scan.
  int budget = kTurnsAheadPerFrame;
  for (auto& [key, frame] : rasters_) {
    if (frame.allTurned || !UprightAt(frame, renderer, w, h)) continue;
    for (int step = 0; step < kSteps; ++step) {
      RasterSlot& slot = frame.turns[step];
      if (Holds(slot, renderer, w, h)) continue;
      slot.renderer = &renderer;
      slot.width = w;
      slot.height = h;
      slot.texture = Turned(renderer, *frame.upright, static_cast<float>(step * kTurnStep));
      if (--budget == 0) return;
    }
    frame.allTurned = true;
  }
}

void FaceImage::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  if (!sprite || color.a <= 0) return;
  const float ppu = ArtDraw::PixelsPerUnit(camera, space);
  const int w = static_cast<int>(std::lround(size.x * ppu)), h = static_cast<int>(std::lround(size.y * ppu));
  if (w <= 0 || h <= 0) return;
  const float turn = transform().rotation();
  // Rounds to the nearest step and wraps it into 0 to 89: -10 degrees gives -2.5, rounded away
  // from zero to -3, then 87, which is drawn as 348 degrees.
  int step = static_cast<int>(std::lround(turn / kTurnStep)) % kSteps;
  if (step < 0) step += kSteps;
  // References into an unordered_map stay valid when it grows, so `frame` and `slot` survive the
  // insertions made below for the frames rasterised along.
  FrameRasters& frame = rasters_[sprite.get()];
  if (!frame.frame) frame.frame = sprite;
  RasterSlot& slot = frame.turns[step];
  engine::TexturePtr tex = slot.texture;
  if (!Holds(slot, renderer, w, h)) {
    slot.renderer = &renderer;
    slot.width = w;
    slot.height = h;
    // One raster of the frame, turned on the CPU for each step: far cheaper than rasterising the
    // picture again, so a new step never holds up a frame.
    if (!UprightAt(frame, renderer, w, h)) RasterizeUpright(frame, *sprite, renderer, w, h);
    const engine::SurfacePtr upright = frame.upright;
    // Upright only, once a size (each new turn step would build their pictures' text again):
    // turning a raster kept is cheap next to rasterising.
    if (upright && !rasterisedAlong.empty() &&
        (alongFor_ != rasterisedAlong.front().get() || alongW_ != w || alongH_ != h)) {
      for (const FaceFramePtr& along : rasterisedAlong) {
        if (!along || along == sprite) continue;
        // Kept as that frame's upright too, so its steps are turned ahead of its first showing.
        FrameRasters& other = rasters_[along.get()];
        other.frame = along;
        RasterizeUpright(other, *along, renderer, w, h);
      }
      alongFor_ = rasterisedAlong.front().get();
      alongW_ = w;
      alongH_ = h;
    }
    slot.texture =
        upright ? Turned(renderer, *upright, static_cast<float>(step * kTurnStep)) : renderer.Placeholder();
    tex = slot.texture;
  }
  if (!tex) return;
  const engine::Vector2 scale = transform().lossyScale();
  const float dw = static_cast<float>(tex->width()) * std::fabs(scale.x);
  const float dh = static_cast<float>(tex->height()) * std::fabs(scale.y);
  const engine::Vector2 anchor = transform().position();
  const engine::Vector2 at =
      space == engine::RenderSpace::Screen || !camera ? anchor : camera->WorldToScreenPoint(anchor);
  // The sizes use the absolute scale, so a mirrored object is drawn through the flip flags instead
  // of a negative width or height.
  renderer.DrawTextureRegion(*tex, nullptr, {std::round(at.x - dw / 2), std::round(at.y - dh / 2), dw, dh},
                             color, 0, scale.x < 0, scale.y < 0);
  // NaN compares unequal to everything, so without the isnan test the very first draw would count
  // as a turn.
  if (turn != lastTurn_ && !std::isnan(lastTurn_)) TurnAhead(renderer, w, h);
  lastTurn_ = turn;
}

}  // namespace gameplay
