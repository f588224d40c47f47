#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() { return ObjectRegistry::Get().FindFirst<Camera>(false); }

float Camera::pixelsPerUnit() const {
  const Renderer* r = Renderer::Current();
  const float h = r ? static_cast<float>(r->height()) : 720.0f;
  return orthographicSize > 0 ? h / (2 * orthographicSize) : 1.0f;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  const Renderer* r = Renderer::Current();
  const Vector2 screen = r ? Vector2(static_cast<float>(r->width()), static_cast<float>(r->height())) : Vector2(1280, 720);
  return (world - transform().position()) * pixelsPerUnit() + screen / 2;
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
  const Renderer* r = Renderer::Current();
  const Vector2 screen = r ? Vector2(static_cast<float>(r->width()), static_cast<float>(r->height())) : Vector2(1280, 720);
  return (screenPoint - screen / 2) / pixelsPerUnit() + transform().position();
}

}  // namespace engine
