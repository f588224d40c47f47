#pragma once
// A sprite on the canvas, tinted by its colour, drawn whole or partly filled (a bar growing
// from one edge, or a pie sweeping round from one side). Without a sprite it is a plain
// rectangle of its colour.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial360: the sweep starts at 0 the bottom, 1 the right, 2 the top, 3 the left.
  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  // A sprite by name; the placeholder when it is missing (logged).
  void SetSprite(const std::string& name) { sprite = Sprites::Load(name); }
  // The rectangle takes the sprite's pixel size.
  void SetNativeSize();

 protected:
  void OnDraw(Renderer& renderer, Color color) override;

 private:
  void DrawRadial(Renderer& renderer, Rect local, Color color);
};

// A whole texture (a render texture, a picture made at run time) on the canvas; `uvRect`
// picks the part shown and repeats it beyond the unit square.
class RawImage : public Graphic {
 public:
  TexturePtr texture;
  Rect uvRect{0, 0, 1, 1};

 protected:
  void OnDraw(Renderer& renderer, Color color) override;
};

}  // namespace engine
