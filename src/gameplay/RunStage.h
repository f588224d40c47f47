#pragma once
// The start prop and the camera of the game scene, as far as the run's set-up calls them: the
// prop stands at the start cell and at the finish, and the camera follows the ball when the scene
// is drawn. Their animations and the background belong to the full views.
#include <optional>
#include <vector>

#include "core/levels/Position.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace gameplay {

class StartMachineController : public engine::Component {
 public:
  std::optional<core::Position> startMachine;  // the prop at the start cell
  std::vector<core::Position> endMachines;     // props at finish cells
  bool introSkipped = false;

  void Initialize();
  void SkipIntroAnim() { introSkipped = true; }
  void DropDownBall(bool skipIntroAnim) {
    if (skipIntroAnim) SkipIntroAnim();
  }
  void OnBallFinished();

 private:
  engine::Subscription ballFinished_;
};

class CameraController : public engine::Component {
 public:
  engine::Ref<engine::Camera> gameCamera;
  void Initialize();

 protected:
  void LateUpdate() override;
};

}  // namespace gameplay
