#pragma once
// The camera of an empty frame, the floor the frame benchmarks report beside their rows. Its
// background changes shade every frame, so that each frame is cleared and drawn: the renderer
// leaves a frame alike to the last one on the screen without drawing it.
#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace bench {

class ShadeEveryFrame : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  void Update() override {
    dark_ = !dark_;
    camera->backgroundColor = dark_ ? engine::Color{0.1f, 0.1f, 0.12f, 1} : engine::Color{0.1f, 0.12f, 0.1f, 1};
  }

 private:
  bool dark_ = false;
};

inline void MakeEmptyFrameCamera() {
  auto* object = engine::GameObject::Create("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  object->AddComponent<ShadeEveryFrame>()->camera = camera;
}

}  // namespace bench
