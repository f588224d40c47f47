#pragma once
// The base of everything a canvas draws (images, raw images, texts): a colour, whether the
// pointer can hit it, an optional material, and a tint that selectables and toggles set on top
// of the colour without touching it. Graphics are drawn by their canvas in tree order (parents
// before children, siblings in order), faded by the canvas groups above them.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer;
class RectTransform;
class Canvas;
struct Sprite;
struct Vertex;

// Reshapes the graphic of its object just before it is drawn: the four corners of each drawn
// rectangle (lower left, upper left, upper right, lower right) in the graphic's own space, with
// their colours and texture coordinates. Edge fades of scroll views use it.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(std::vector<Vertex>& corners) = 0;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  MaterialPtr material;  // none: drawn plainly

  RectTransform* rectTransform();
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // The colour drawn: colour times tint, alpha faded by the canvas groups.
  Color DrawColor(float groupAlpha) const;
  // The alpha of the colour, keeping red, green and blue (fades).
  void SetAlpha(float alpha) { color.a = alpha; }

  // Called by the canvas.
  void DrawOnCanvas(Renderer& renderer, float groupAlpha);
  // The canvas groups' alpha of the drawing in progress (mesh modifiers keep it).
  float drawGroupAlpha() const { return drawGroupAlpha_; }
  virtual bool Raycast(Vector2 screenPoint);

 protected:
  void Awake() override;
  virtual void OnDraw(Renderer& renderer, Color color) = 0;
  // Draws part of the element (a rectangle in its own space) with a texture region, or a plain
  // fill without a texture, following the element's turn and scale.
  void DrawLocalRect(Renderer& renderer, Rect local, const Texture* texture, const Rect* source, Color color);

  RectTransform* rt_ = nullptr;

 private:
  Color tint_ = Color::White();
  float drawGroupAlpha_ = 1;
};

}  // namespace engine
