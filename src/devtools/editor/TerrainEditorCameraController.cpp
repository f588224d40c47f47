/*
 * Turns pointer movement into camera movement for the one controller reachable through the static
 * reference. A press starts as a mere candidate in Update; once it travels far enough it becomes a
 * drag, which switches selection off in the editor controller and shifts the camera until release.
 * The editor controller reads cameraMoving before it selects a cell, so that flag has to outlast
 * the frame of the release.
 */
#include "devtools/editor/TerrainEditorCameraController.h"

#include <cmath>

#include "core/registries/ConfigDatabase.h"
#include "devtools/DevGui.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorInput.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace devtools {
namespace {
engine::Ref<TerrainEditorCameraController> g_instance;
}  // namespace

TerrainEditorCameraController* TerrainEditorCameraController::Instance() {
  return g_instance.get();
}

void TerrainEditorCameraController::Awake() {
  g_instance = this;
  if (!mainCamera) mainCamera = GetComponent<engine::Camera>();
}

void TerrainEditorCameraController::OnDestroy() {
  // A newer instance may have replaced this one in Awake; its reference must survive.
  if (g_instance.get() == this) g_instance.reset();
}

void TerrainEditorCameraController::Start() {
  InitCameraToSelectedObject();
  int32_t w = 100, h = 90;
  if (auto* config = core::ConfigDatabase::Instance()) {
    w = config->levelConfig.tileWidth;
    h = config->levelConfig.tileHeight;
  }
  // Mean of the cell's sides in whole units: the fallback 100 x 90 gives 95. Update derives its
  // drag threshold from this too.
  movingSpeed = static_cast<float>((w + h) / 2);
}

// The start cell one cell in from the view's left edge and one and a half rows above its bottom
// edge, below the tool panel at the top.
void TerrainEditorCameraController::InitCameraToSelectedObject() {
  auto* editor = TerrainEditorController::Instance();
  engine::Camera* camera = mainCamera.get();
  if (!editor || !camera || !editor->selectObject) return;
  const engine::Vector2 c = transform().position();
  const engine::Vector2 o = camera->ScreenToWorldPoint({0, 0});
  const engine::Vector2 m = editor->selectObject->transform().position();
  // Distances from the view's centre to its bottom-left corner, so the result holds for any zoom
  // or aspect.
  const float halfWidth = c.x - o.x, halfHeight = c.y - o.y;
  transform().SetPosition(
      {m.x + halfWidth - editor->defaulColumnWidth, m.y + halfHeight - 1.5f * editor->defaultColumnHeight});
}

void TerrainEditorCameraController::CameraToSelected() {
  auto* editor = TerrainEditorController::Instance();
  if (!editor || !editor->selectObject) return;
  const engine::Vector2 m = editor->selectObject->transform().position();
  // The camera's centre goes two rows above the cell, 180 units for 90-unit rows, so the cell
  // appears below the middle.
  transform().SetPosition({m.x, m.y + 2 * editor->defaultColumnHeight});
}

void TerrainEditorCameraController::MovingCamera(MovingType type) {
  engine::Vector2 step;
  switch (type) {
    case MovingType::Up:
      step = {0, movingSpeed};
      break;
    case MovingType::Down:
      step = {0, -movingSpeed};
      break;
    case MovingType::Left:
      step = {-movingSpeed, 0};
      break;
    case MovingType::Right:
      step = {movingSpeed, 0};
      break;
  }
  transform().SetPosition(transform().position() + step);
}

// Waits for the end of the frame because the editor controller tests cameraMoving on the same
// release; clearing it at once could let the tap that ends a drag select a cell.
engine::Task TerrainEditorCameraController::CameraMoving(bool active) {
  co_await engine::EndOfFrame();
  cameraMoving = active;
}

void TerrainEditorCameraController::Update() {
  if (!activeController || !TerrainEditorInput::TouchPresent()) return;
  const engine::Vector2 p = TerrainEditorInput::GetPointerPosition();
  if (TerrainEditorInput::TapBegin()) {
    // A press on a panel window is no drag of the grid.
    if (auto* gui = DevGui::Current(); gui && gui->wantsPointer()) return;
    beginPosition = p;
    clickedWithMouse = true;
  }
  if (cameraMovingWithMouse || clickedWithMouse) {
    const engine::Vector2 d = p - beginPosition;
    beginPointEndActualPointDistance = d;
    // With a speed of 95 the drag starts beyond 23.75, horizontal and vertical travel added. The
    // reference point moves to the pointer here, so the camera does not jump by the distance
    // already covered.
    if (clickedWithMouse && std::fabs(d.x) + std::fabs(d.y) > movingSpeed * 0.25f) {
      beginPosition = p;
      cameraMovingWithMouse = true;
      clickedWithMouse = false;
      if (auto* editor = TerrainEditorController::Instance()) editor->selectActive = false;
    }
    if (cameraMovingWithMouse && (p.x != beginPosition.x || p.y != beginPosition.y)) {
      beginPosition = p;
      const float size = mainCamera ? mainCamera->orthographicSize : 300.0f;
      // Subtracted, so the grid follows the pointer. The factor grows with the zoom: at size 300 a
      // movement of 10 shifts the camera by 15.5 units, at size 600 by 31.
      transform().SetPosition(transform().position() - d * (1.55f * (size / 300.0f)));
      cameraMoving = true;
    }
  }
  if (TerrainEditorInput::TapEnd()) {
    cameraMovingWithMouse = false;
    clickedWithMouse = false;
    StartTask(CameraMoving(false));
  }
}

}  // namespace devtools
