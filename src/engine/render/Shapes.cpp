/*
 * Turns an object's transform and size into a pixel rectangle centred on its position, then hands
 * that to the renderer or a material. The setters prepare state for Draw: they size a sprite from
 * its region or mark text to be rendered again.
 */
#include "engine/render/Shapes.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Rect Renderable::ScreenRectOf(Vector2 size, const Camera* camera) const {
  const Vector2 scaled = size.Scale(transform().lossyScale());
  // Without a camera a world object is treated as a screen one, its position and size taken as
  // pixels.
  if (space == RenderSpace::Screen || !camera) {
    const Vector2 c = transform().position();
    return {c.x - scaled.x / 2, c.y - scaled.y / 2, scaled.x, scaled.y};
  }
  // At 50 pixels per unit, a scaled size of 2 by 1 becomes 100 by 50 pixels about the projected
  // point.
  const float ppu = camera->pixelsPerUnit();
  const Vector2 c = camera->WorldToScreenPoint(transform().position());
  return {c.x - scaled.x * ppu / 2, c.y - scaled.y * ppu / 2, scaled.x * ppu, scaled.y * ppu};
}

void ShapeRenderer::Draw(Renderer& renderer, const Camera* camera) {
  const Rect r = ScreenRectOf(size, camera);
  if (shape == Shape::Rectangle)
    renderer.FillRect(r, color);
  else
    renderer.FillCircle({r.x + r.width / 2, r.y + r.height / 2}, r.width / 2, color);
}

void SpriteRenderer::SetSprite(const std::string& name) {
  sprite = Sprites::Load(name);
  // A placeholder leaves the size as it was; a 200 by 100 region at 100 pixels per unit gives 2 by
  // 1.
  if (sprite && !sprite->placeholder && sprite->pixelsPerUnit > 0)
    size = sprite->size() / sprite->pixelsPerUnit;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera* camera) {
  Rect r = ScreenRectOf(size, camera);
  // Negative sizes come from tilts past a quarter turn: drawn mirrored.
  const bool flipY = r.height < 0;
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (flipY) {
    r.y += r.height;
    r.height = -r.height;
  }
  // flipX and a negative x scale cancel each other out.
  const bool mirrored = flipX != (transform().lossyScale().x < 0);
  const Rect* source = sprite && sprite->texture ? &sprite->rect : nullptr;
  const auto tex = source ? sprite->texture : texture ? texture : renderer.Placeholder();
  if (material) {
    material->Draw(renderer, MaterialDraw{r, transform().rotation(), color, tex.get(), source});
    return;
  }
  if (tex) renderer.DrawTextureRegion(*tex, source, r, color, transform().rotation(), mirrored, flipY);
}

void TextRenderer::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

void TextRenderer::SetFontSize(int pixels) {
  if (pixels == fontSize_ || pixels <= 0) return;
  fontSize_ = pixels;
  dirty_ = true;
}

void TextRenderer::Draw(Renderer& renderer, const Camera* camera) {
  if (dirty_) {
    // A null result is kept too, so nothing is drawn until the text or font size changes.
    cached_ = renderer.RenderText(text_, fontSize_);
    dirty_ = false;
  }
  if (!cached_) return;
  Vector2 size(static_cast<float>(cached_->width()), static_cast<float>(cached_->height()));
  // World text: 100 texture pixels to the world unit, so it zooms with the camera.
  if (space == RenderSpace::World && camera) size = size / 100.0f;
  Rect r = ScreenRectOf(size, camera);
  // The rectangle starts centred on the position; half its width moves its left or right edge
  // there.
  if (align == Align::Left) r.x += r.width / 2;
  if (align == Align::Right) r.x -= r.width / 2;
  renderer.DrawTexture(*cached_, r, color);
}

}  // namespace engine
