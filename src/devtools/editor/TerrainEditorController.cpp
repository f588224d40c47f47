/*
 * Builds the editor's scene objects in Awake and then keeps the selected cell, its marker and the
 * visible tiles in step with the input and the camera. A tap released over the grid goes from
 * screen to world to cell and ends in SetSelectItemPosition, which clamps it, stores it, raises
 * the selection event and moves the marker. The cell size read from the configuration underlies
 * the conversions in both directions as well as the culling, so it has to be known before the
 * level view and the marker are laid out.
 */
#include "devtools/editor/TerrainEditorController.h"

#include <cmath>

#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/scenes/SceneServices.h"
#include "devtools/DevGui.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "devtools/editor/TerrainEditorInput.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Tile.h"
#include "gameplay/view/ViewTemplates.h"

namespace devtools {
namespace {
engine::Ref<TerrainEditorController> g_instance;

// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int32_t RoundHalfEven(float value) {
  return static_cast<int32_t>(std::nearbyint(value));
}
}  // namespace

TerrainEditorController::TerrainEditorController() {
  NewPositionSelectedEvent.Add([](core::Position) {});
}

TerrainEditorController* TerrainEditorController::Instance() {
  return g_instance.get();
}

void TerrainEditorController::Awake() {
  g_instance = this;
  database = core::MakeSceneService<core::Database>(core::Database::kTemplateName, gameObject());
  configDatabase =
      core::MakeSceneService<core::ConfigDatabase>(core::ConfigDatabase::kTemplateName, gameObject());
  // Must come before the objects below: the level's offset and the marker's size are computed from
  // these two values. Without a configuration the defaults of 100 x 90 stay.
  if (configDatabase) {
    defaulColumnWidth = static_cast<float>(configDatabase->levelConfig.tileWidth);
    defaultColumnHeight = static_cast<float>(configDatabase->levelConfig.tileHeight);
  }
  if (!canvas) canvas = engine::GameObject::Create("Canvas", gameObject());
  auto* levelObject = engine::GameObject::Create("Level", canvas.get());
  levelObject->transform().SetLocalScale({1, 1});
  // Half a cell over, and up by the depth of a tile's top face under its point: the tile placed at
  // (w * c, h * r) then fills its cell, its face on the cell's top edge, where the marker frames it.
  levelObject->transform().SetLocalPosition({defaulColumnWidth / 2, -gameplay::ViewTemplates::kTileTop});
  auto* view = levelObject->AddComponent<gameplay::Level>();
  view->isInEditor = true;
  level = view;
  checkpointValues.clear();
  auto* marker = engine::GameObject::Create("SelectObject", canvas.get());
  auto* sprite = marker->AddComponent<gameplay::ArtSprite>();
  sprite->image.art = "art/editor/selection";
  sprite->image.size = {defaulColumnWidth, defaultColumnHeight};
  sprite->sortingOrder = 100;  // over the tiles
  selectObject = marker;
  selectedTileData = core::TileData();
}

void TerrainEditorController::Start() {
  if (auto* c = canvas.get()) c->transform().SetLocalScale({1, 1});
  // (0, 1) is a new selection: the marker is placed and the panel told.
  selectedTileData.position = core::Position(-1, -1);
  // SetSelectItemPosition ignores a cell that is already selected. It never stores a negative
  // coordinate itself, so (-1, -1) is sure to differ from the start cell.
  SetSelectItemPosition(core::Position(0, 1));
}

void TerrainEditorController::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

engine::Vector2 TerrainEditorController::Blocker() {
  // A vector of practically zero length counts as not yet known, and the panel is asked again on
  // the next call. The first other value is kept for good, so a later change of the panel's height
  // is not noticed here.
  if (blocker.x * blocker.x + blocker.y * blocker.y < 1e-10f)
    if (auto* panel = TerrainEditorPanelController::Instance()) blocker = panel->BlockScreenPosition();
  return blocker;
}

engine::Vector2 TerrainEditorController::CellCenter(core::Position cell) const {
  // With 100 x 90 cells, cell (0, 1) is centred on (50, 45). CellAt is the inverse and must change
  // together with this.
  return {defaulColumnWidth * static_cast<float>(cell.index) + defaulColumnWidth / 2,
          defaultColumnHeight * static_cast<float>(cell.height) - defaultColumnHeight / 2};
}

core::Position TerrainEditorController::CellAt(engine::Vector2 world) const {
  // Cell centres map to whole numbers, so rounding finds the nearest cell: with width 100, x = 149
  // gives 0.99 and column 1. On an edge the even column wins: x = 100 gives 0.5 and column 0, x =
  // 200 gives 1.5 and column 2.
  return {RoundHalfEven((world.x - defaulColumnWidth / 2) / defaulColumnWidth),
          RoundHalfEven((world.y + defaultColumnHeight / 2) / defaultColumnHeight)};
}

void TerrainEditorController::SetSelectItemPosition(core::Position position) {
  auto* panel = TerrainEditorPanelController::Instance();
  if (position.index < 0) {
    if (panel) panel->WarningToStatusBar(kOutsideMessage);
    position.index = 0;
  }
  if (position.height < 0) {
    if (panel) panel->WarningToStatusBar(kOutsideMessage);
    position.height = 0;
  }
  // Compared after the clamping, so a tap outside is reported even when the cell it falls back to
  // is already selected, but raises no second event.
  if (position == selectedTileData.position) return;
  selectedTileData.position = position;
  // Handlers run while the marker still stands on the old cell; they should use the position
  // passed to them, not GetSelectItemActualPosition.
  NewPositionSelectedEvent.Raise(position);
  if (auto* marker = selectObject.get()) marker->transform().SetPosition(CellCenter(position));
}

core::Position TerrainEditorController::GetSelectItemActualPosition() const {
  const engine::GameObject* marker = selectObject.get();
  if (!marker) return selectedTileData.position;
  const engine::Vector2 m = marker->transform().position();
  // The casts truncate instead of rounding, which suffices because the marker is placed on cell
  // centres: (50, 45) gives 0 / 100 and 90 / 90, thus cell (0, 1). Without a marker the stored
  // selection answers.
  return {static_cast<int32_t>((m.x - defaulColumnWidth / 2) / defaulColumnWidth),
          static_cast<int32_t>((m.y + defaultColumnHeight / 2) / defaultColumnHeight)};
}

void TerrainEditorController::Update() {
  if (!TerrainEditorInput::TapEnd() || !TerrainEditorInput::TouchPresent()) return;
  auto* cameraController = TerrainEditorCameraController::Instance();
  // The release that ends a drag still finds cameraMoving set, since the camera controller clears
  // it only at the end of the frame.
  if (!selectActive || (cameraController && cameraController->cameraMoving)) return;
  const engine::Vector2 screen = TerrainEditorInput::GetPointerPosition();
  // A height of 0 means the panel's edge is not known yet; without the second test every tap would
  // then be taken for the panel's.
  if (screen.y >= Blocker().y && Blocker().y > 0) return;
  // A press on one of the panels' windows (a dialog over the grid) is the panel's.
  if (auto* gui = DevGui::Current(); gui && gui->wantsPointer()) return;
  const engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!camera) return;
  SetSelectItemPosition(CellAt(camera->ScreenToWorldPoint(screen)));
}

void TerrainEditorController::LateUpdate() {
  Cull();
}

// Only the tiles in view are switched on (a level of a thousand columns is mostly out of view);
// a tile the clean-up hid under its column stays off.
void TerrainEditorController::Cull() {
  gameplay::Level* view = level.get();
  const engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!view || !camera) return;
  const float s = camera->orthographicSize, a = camera->aspect();
  const engine::Vector2 at = camera->transform().position();
  const float w = defaulColumnWidth, h = defaultColumnHeight;
  // The view's half extents are s * a and s, widened by one cell on each side so that tiles cut by
  // an edge stay on. At the origin with s = 300, aspect 2 and 100 x 90 cells this spans -700 to
  // 700 and -390 to 390.
  const float left = at.x - s * a - w, right = at.x + s * a + w;
  const float bottom = at.y - s - h, top = at.y + s + h;
  for (auto& [position, tile] : view->tiles) {
    const engine::Vector2 p = CellCenter(position);
    // A column reaches down from its cell, so one standing above the view may still hang into it:
    // with top = 390, a centre at 495 and a depth of 120 end at 375, and the tile is shown.
    const bool inside = p.x >= left && p.x <= right && p.y >= bottom && p.y - tile->ColumnDepth() <= top;
    const bool show = inside && !tile->hiddenByBeautify;
    engine::GameObject* object = tile->gameObject();
    // Switches an object only when its state differs, as this runs over every tile of the level
    // each frame.
    if (object->activeSelf() != show) object->SetActive(show);
  }
}

}  // namespace devtools
