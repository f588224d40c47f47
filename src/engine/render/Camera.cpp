#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  return ObjectRegistry::Get().FindFirst<Camera>(false);
}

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
