#pragma once
// A text on the canvas: a face, a pixel size, a colour and one of nine alignments inside the
// element's rectangle. Lines wrap at the rectangle's width unless told to overflow; with a best-fit
// minimum, a line too wide for the rectangle is first drawn smaller, down to that size. The text is
// rendered once per change and drawn from the cached picture afterwards. Texts do not catch the
// pointer unless asked (raycastTarget), so labels never stand in the way of what is below them.
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  const FontPtr& font() const { return font_; }
  void SetFont(FontPtr font);  // none: the default face
  int fontSize() const { return fontSize_; }
  void SetFontSize(int pixels);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  // 0: off. Otherwise the smallest pixel size a too-wide line may shrink to before it wraps.
  int bestFitMinSize() const { return bestFitMin_; }
  void SetBestFitMinSize(int pixels);
  // The size the text is drawn at (the font size, or smaller by best fit); 0 before it is drawn.
  int drawnSize() const { return drawnSize_; }

  // The rendered block's size in the element's units (0 without a renderer).
  Vector2 renderedSize();

 protected:
  void OnDraw(Renderer& renderer, Color color) override;

 private:
  void Refresh(Renderer& renderer);
  float PixelScale() const;

  std::string text_;
  FontPtr font_ = Font::Default();
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  int bestFitMin_ = 0;
  int drawnSize_ = 0;
  TexturePtr cached_;
  bool dirty_ = true;
  int cachedWrap_ = -1;
  float cachedScale_ = 1;
};

}  // namespace engine
