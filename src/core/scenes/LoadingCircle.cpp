#include "core/scenes/LoadingCircle.h"

#include "core/scenes/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace core {

void LoadingCircle::OnEnable() {
  startTime = engine::Time::unscaledTime();
  angle = steps != 0 ? -360.0f / static_cast<float>(steps) : 0.0f;
}

void LoadingCircle::Update() {
  const double now = engine::Time::unscaledTime();
  if (now > startTime + delay) {
    startTime = now;
    transform().SetLocalRotation(transform().localRotation() + angle);
  }
}

void LoadingCircle::Configure(const engine::LayoutFields& fields) {
  steps = fields.Int("steps", steps);
  delay = fields.Float("delay", delay);
}

void LoadingScene::Awake() {
  OnMessage(SceneLoader::kMessage, [this](const std::any& value) { OnLevelDataSet(value); });
}

}  // namespace core
