#pragma once
// The base of everything drawn. World renderables are placed by their transform in world units
// and drawn through the main camera; screen renderables (the UI canvas) are placed in screen
// pixels, origin bottom left, and drawn after the world. Within each, lower sortingOrder first,
// then creation order.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
class Camera;

enum class RenderSpace { World = 0, Screen = 1 };

class Renderable : public Component {
 public:
  Renderable();
  ~Renderable() override;
  Renderable(const Renderable&) = delete;
  Renderable& operator=(const Renderable&) = delete;

  RenderSpace space = RenderSpace::World;
  int sortingOrder = 0;

  // Every renderable that exists, in creation order; the renderer draws the live ones.
  static const std::vector<Renderable*>& All();

  virtual void Draw(Renderer& renderer, const Camera* camera) = 0;
  // What an animation's alpha track sets on a drawable the animator does not know by itself.
  virtual void SetAnimatedAlpha(float) {}

 protected:
  // The screen rectangle of a box of `size` centred on this object's world position.
  Rect ScreenRectOf(Vector2 size, const Camera* camera) const;

 private:
  size_t index_;  // its place in All()
};

}  // namespace engine
