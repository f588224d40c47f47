#include "gameplay/view/FaceImage.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace gameplay {

void FaceImage::Draw(engine::Renderer& renderer, const engine::Camera* camera) {
  if (!sprite || color.a <= 0) return;
  const float ppu = ArtDraw::PixelsPerUnit(camera, space);
  const int w = static_cast<int>(std::lround(size.x * ppu)), h = static_cast<int>(std::lround(size.y * ppu));
  if (w <= 0 || h <= 0) return;
  constexpr int kSteps = 360 / kTurnStep;
  const float turn = transform().rotation();
  int step = static_cast<int>(std::lround(turn / kTurnStep)) % kSteps;
  if (step < 0) step += kSteps;
  RasterSlot& slot = rasters_[sprite.get()][step];
  engine::TexturePtr tex = slot.texture;
  if (!tex || !tex->alive() || slot.renderer != &renderer || slot.width != w || slot.height != h) {
    slot.renderer = &renderer;
    slot.width = w;
    slot.height = h;
    slot.texture = renderer.RasterizeSvg(sprite->key + "@" + std::to_string(step * kTurnStep),
                                         FaceArt::Svg(*sprite, static_cast<float>(step * kTurnStep)), w, h);
    tex = slot.texture;
  }
  if (!tex) return;
  const engine::Vector2 scale = transform().lossyScale();
  const float dw = static_cast<float>(tex->width()) * std::fabs(scale.x);
  const float dh = static_cast<float>(tex->height()) * std::fabs(scale.y);
  const engine::Vector2 anchor = transform().position();
  const engine::Vector2 at =
      space == engine::RenderSpace::Screen || !camera ? anchor : camera->WorldToScreenPoint(anchor);
  renderer.DrawTextureRegion(*tex, nullptr, {std::round(at.x - dw / 2), std::round(at.y - dh / 2), dw, dh},
                             color, 0, scale.x < 0, scale.y < 0);
}

}  // namespace gameplay
