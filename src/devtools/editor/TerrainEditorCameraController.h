#pragma once
// The terrain editor's camera: a drag of the pointer pans it (the tap that ends a drag selects
// nothing, and selection stays off until the panel turns it on again), four step buttons move it
// by about a cell, and a button brings it to the selected cell. Its first frame places it so the
// start cell sits near the grid's bottom-left corner.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace devtools {

class TerrainEditorCameraController : public engine::Component {
 public:
  enum class MovingType : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

  bool activeController = true;  // reacts to the pointer
  bool cameraMoving = false;     // a drag moved the camera in this gesture
  float movingSpeed = 1;         // world units per step button press
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector2 beginPosition;                     // pointer at the last reference point
  engine::Vector2 beginPointEndActualPointDistance;  // pointer movement since then
  bool cameraMovingWithMouse = false;                // a drag is under way
  bool clickedWithMouse = false;                     // a touch that is not (yet) a drag

  static TerrainEditorCameraController* Instance();

  void InitCameraToSelectedObject();
  void CameraToSelected();
  void MovingCamera(MovingType type);
  engine::Task CameraMoving(bool active);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace devtools
