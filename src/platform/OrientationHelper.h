#pragma once
// Puts a screen that came up in portrait back into landscape, the only way the game is laid
// out: Create makes the helper on its own object kept across scene loads, CheckOrientation
// looks one frame later, forbids the portrait rotations, forces landscape left and hands the
// screen back to auto-rotation, and the helper then removes its object. Logs through Logger.
// Main thread.
#include "engine/Component.h"
#include "engine/Task.h"

namespace platform {

class OrientationHelper : public engine::Component {
 public:
  static constexpr const char* objectName = "Orientation Helper";

  static OrientationHelper* Create();
  void CheckOrientation();

 private:
  engine::Task Check();
};

}  // namespace platform
