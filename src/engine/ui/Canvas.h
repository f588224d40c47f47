#pragma once
// The root of a screen-space UI tree: it covers the screen, lays its tree out, and draws it in
// tree order (parents first, siblings in order) after the world. Canvases among themselves are
// ordered by sortingOrder, then by creation; the pointer reaches the topmost element first.
// A canvas nested inside another one is drawn and hit on its own, not as part of its parent.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

class Graphic;
class GameObject;

class Canvas : public Renderable {
 public:
  Canvas();
  ~Canvas() override;

  // What the tree walk knows at one graphic.
  struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen rectangle that masks apply
  };
  using Visitor = std::function<void(Graphic&, const WalkState&)>;

  // Reference units to screen pixels: 1 unless a CanvasScaler on the canvas sets it. The root's
  // rectangle is the screen divided by it, and texts and vector pictures rasterise at it.
  float scaleFactor() const { return scaleFactor_; }

  // Brings every rectangle of the tree up to date with the screen size.
  void Layout();
  void Draw(Renderer& renderer, const Camera* camera) override;
  // Every enabled graphic on an active object, in drawing order.
  void Walk(const Visitor& visit);

  // Live canvases in drawing order (the last is on top), into a list the caller keeps.
  static void AllInDrawOrder(std::vector<Canvas*>& out);
  // The canvas that draws an object (nearest above it), or nothing.
  static Canvas* Of(const GameObject* object);

 protected:
  void Awake() override;

 private:
  float scaleFactor_ = 1;
};

// Scales a root canvas with the screen: the layout is made for `referenceResolution`, and the
// whole canvas grows or shrinks so that it fits the screen on both axes ("expand": the shorter
// side decides; the other one gains room, which anchors hand out).
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1920, 1080};

  float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
