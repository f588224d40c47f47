#pragma once
// Simple drawables: filled shapes, textured sprites and text, each tinted by a colour whose alpha
// fades it.
#include <string>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class ShapeRenderer : public Renderable {
 public:
  enum class Shape { Rectangle = 0, Circle = 1 };
  Shape shape = Shape::Rectangle;
  Vector2 size{1, 1};  // world units (or pixels on the screen canvas), before the object's scale
  Color color = Color::White();
  void Draw(Renderer& renderer, const Camera* camera) override;
};

class SpriteRenderer : public Renderable {
 public:
  SpritePtr sprite;    // a region of a texture; wins over `texture`
  TexturePtr texture;  // a whole texture; with neither, the placeholder is drawn
  Vector2 size{1, 1};
  Color color = Color::White();
  bool flipX = false;
  MaterialPtr material;  // none: drawn plainly

  // A sprite by name, sized by its pixels per unit; the placeholder when missing (logged).
  void SetSprite(const std::string& name);
  void Draw(Renderer& renderer, const Camera* camera) override;
};

class TextRenderer : public Renderable {
 public:
  enum class Align { Left = 0, Center = 1, Right = 2 };
  Color color = Color::White();
  Align align = Align::Center;

  void SetText(const std::string& text);
  const std::string& text() const { return text_; }
  void SetFontSize(int pixels);  // screen pixels on the canvas; world text scales with the camera
  int fontSize() const { return fontSize_; }
  void Draw(Renderer& renderer, const Camera* camera) override;

 private:
  std::string text_;
  int fontSize_ = 32;
  TexturePtr cached_;
  bool dirty_ = true;
};

}  // namespace engine
