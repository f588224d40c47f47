/*
 * Keeps a list of living cameras and converts between world units and the pixels of what is being
 * drawn into. A camera joins the list when built and leaves it when destroyed, so the search for
 * the main camera meets no dead pointers. The conversions take their size from the current
 * renderer's view, or from Screen when there is no renderer.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

Camera::Camera() {
  Cameras().push_back(this);
}

Camera::~Camera() {
  std::erase(Cameras(), this);
}

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

// A view 1080 pixels high with an orthographicSize of 5 gives 1080 / 10 = 108. A size of 0 or less
// gives 1, so ScreenToWorldPoint does not divide by zero through it.
float Camera::pixelsPerUnit() const {
  const Renderer* r = Renderer::Current();
  const float h = r ? static_cast<float>(r->viewHeight()) : static_cast<float>(Screen::height());
  return orthographicSize > 0 ? h / (2 * orthographicSize) : 1.0f;
}

float Camera::aspect() const {
  const Renderer* r = Renderer::Current();
  const float w = r ? static_cast<float>(r->viewWidth()) : static_cast<float>(Screen::width());
  const float h = r ? static_cast<float>(r->viewHeight()) : static_cast<float>(Screen::height());
  return h > 0 ? w / h : 1.0f;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  const Renderer* r = Renderer::Current();
  const Vector2 screen =
      r ? Vector2(static_cast<float>(r->viewWidth()), static_cast<float>(r->viewHeight()))
        : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // At 108 pixels per unit on a 1920 by 1080 view, a point 2 units right of the camera lands at x
  // = 216 + 960 = 1176.
  return (world - transform().position()) * pixelsPerUnit() + screen / 2;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
  const Renderer* r = Renderer::Current();
  const Vector2 screen =
      r ? Vector2(static_cast<float>(r->viewWidth()), static_cast<float>(r->viewHeight()))
        : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  return (screenPoint - screen / 2) / pixelsPerUnit() + transform().position();
}

}  // namespace engine
