#include "gameplay/view/StartMachineAnimationController.h"

namespace gameplay {

engine::Event<>& StartMachineAnimationController::onFortyogas() {
  static engine::Event<> e;
  return e;
}

void StartMachineAnimationController::Awake() {
  // The animation's event arrives as a message of its function's name.
  OnMessage("Fortyog", [this](const std::any&) { Fortyog(); });
}

}  // namespace gameplay
