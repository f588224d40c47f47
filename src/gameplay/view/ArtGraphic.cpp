#include "gameplay/view/ArtGraphic.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace gameplay {

void ArtGraphic::OnDraw(engine::Renderer& renderer, engine::Color color) {
  if (art.empty() || !rt_) return;
  const engine::Rect local = rt_->rect();
  // At the size it takes on the screen (a scaled canvas included), so it is drawn unscaled.
  const engine::Vector2 scale = transform().lossyScale();
  const int w = static_cast<int>(std::lround(local.width * std::fabs(scale.x)));
  const int h = static_cast<int>(std::lround(local.height * std::fabs(scale.y)));
  if (w <= 0 || h <= 0) return;
  const engine::TexturePtr tex = ArtDraw::Texture(renderer, art, nullptr, tint, w, h, raster_);
  if (tex) DrawLocalRect(renderer, local, tex.get(), nullptr, color);
}

}  // namespace gameplay
