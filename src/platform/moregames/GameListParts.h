#pragma once
// Small parts of the panel's list: the marker on the list's content, the reset of the list to
// its top each time it is enabled, and the record of a camera the panel switched off.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class LayoutFields;
}

namespace VornakMoreGames {

// Marks the list's content in the template; no behaviour.
class MoreGamesGameBoxes : public engine::Component {};

class ResetGameListPosition : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> scrollContent;
  engine::Ref<engine::RectTransform> scrollContentStartPosition;  // where the content starts
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnEnable() override;
};

struct CameraConfig {
  explicit CameraConfig(engine::Camera* camera) : camera(camera) {}
  engine::Ref<engine::Camera> camera;
  bool enabled = false;  // whether the camera's object was active when the panel opened
};

}  // namespace VornakMoreGames
