#pragma once
// An orthographic camera: its object's position is the world point at the screen's centre and
// `orthographicSize` is half the visible height in world units. The first enabled camera on an
// active object (in creation order) is the main one.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  float orthographicSize = 5;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  static Camera* main();
  float pixelsPerUnit() const;
  // Width over height of what the camera draws into.
  float aspect() const;
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
};

}  // namespace engine
