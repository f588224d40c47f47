/*
 * Renders a string into a texture once and draws that texture aligned in the element's rectangle.
 * The setters only store a changed value and mark the picture as stale; Refresh does the
 * rendering, and both OnDraw and renderedSize call it first, so several changes before a draw cost
 * one rendering. Texture sizes are in pixels and are divided by the scale they were rendered at to
 * get back to canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

void Text::SetFont(FontPtr font) {
  if (!font) font = Font::Default();
  if (font == font_) return;
  font_ = std::move(font);
  dirty_ = true;
}

void Text::SetFontSize(int pixels) {
  if (pixels == fontSize_ || pixels <= 0) return;
  fontSize_ = pixels;
  dirty_ = true;
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  dirty_ = true;
}

void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  dirty_ = true;
}

void Text::SetBestFitMinSize(int pixels) {
  if (pixels == bestFitMin_) return;
  bestFitMin_ = std::max(0, pixels);
  dirty_ = true;
}

float Text::PixelScale() const {
  const Canvas* canvas = Canvas::Of(gameObject());
  return canvas ? canvas->scaleFactor() : 1.0f;
}

void Text::Refresh(Renderer& renderer) {
  // Rendered at the canvas's pixel scale, so a scaled canvas shows sharp text.
  const float scale = PixelScale();
  const int width = std::max(1, static_cast<int>(std::lround(rectTransform()->rect().width * scale)));
  const int wrapWidth = wrap_ ? width : 0;
  // A best fit depends on the width even when the text does not wrap.
  const int widthKey = wrap_ || bestFitMin_ > 0 ? width : 0;
  // Without wrapping or best fit the width key is 0, so resizing the rectangle does not render the
  // text again.
  if (!dirty_ && widthKey == cachedWrap_ && scale == cachedScale_) return;
  // Anchors are numbered row by row, three to a row: MiddleRight is 5, so 5 % 3 gives column 2 and
  // 5 / 3 gives row 1.
  const int column = static_cast<int>(alignment_) % 3;
  int pixels = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  if (bestFitMin_ > 0 && bestFitMin_ < fontSize_ && !text_.empty()) {
    // Measured on one line at the full size; a line that does not fit shrinks in proportion.
    if (TexturePtr line = renderer.RenderText(text_, *font_, pixels, 0, static_cast<TextAlign>(column));
        line && line->width() > width) {
      const int least = std::max(1, static_cast<int>(std::lround(bestFitMin_ * scale)));
      pixels = std::max(least, static_cast<int>(pixels * static_cast<double>(width) / line->width()));
    }
  }
  renderer.RenderTextInto(cached_, text_, *font_, pixels, wrapWidth, static_cast<TextAlign>(column));
  drawnSize_ = static_cast<int>(std::lround(pixels / scale));
  cachedWrap_ = widthKey;
  cachedScale_ = scale;
  dirty_ = false;
}

Vector2 Text::renderedSize() {
  Renderer* r = Renderer::Current();
  if (!r) return {};
  Refresh(*r);
  return cached_ ? Vector2{static_cast<float>(cached_->width()), static_cast<float>(cached_->height())} /
                       cachedScale_
                 : Vector2{};
}

void Text::OnDraw(Renderer& renderer, Color c) {
  Refresh(renderer);
  if (!cached_) return;
  const Rect r = rectTransform()->rect();
  const float w = static_cast<float>(cached_->width()) / cachedScale_;
  const float h = static_cast<float>(cached_->height()) / cachedScale_;
  const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  // y grows upwards, so the upper row is measured from the top edge down by the text's height.
  const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  DrawLocalRect(renderer, {x, y, w, h}, cached_.get(), nullptr, c);
}

}  // namespace engine
