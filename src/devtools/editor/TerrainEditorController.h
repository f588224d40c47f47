#pragma once
// The core of the terrain editor scene: the level view in edit mode (the run's own tiles), the
// selected cell with its marker, the checkpoint values of the edited level, and the tap that
// selects a cell through the editor camera. Cells left of column 0 or below row 0 cannot be
// selected: the attempt is reported on the status line and takes column or row 0 instead.
//
// World layout: the cell (c, r) is centred on (w * c + w / 2, h * r - h / 2), w x h being the
// tuning registry's cell; the level view is shifted by half a cell so its tiles stand there.
#include <cstdint>

#include "core/levels/InsertionOrdered.h"
#include "core/levels/Position.h"
#include "core/levels/TileData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace core {
class ConfigDatabase;
class Database;
}  // namespace core
namespace gameplay {
class Level;
}

namespace devtools {

class TerrainEditorController : public engine::Component {
 public:
  static constexpr const char* kOutsideMessage = "Ez a mező már nem a pálya része. (Mozgasd a kamerát)";

  core::TileData selectedTileData;  // the selected cell and the palette's tile type; no pickup
  bool selectActive = true;         // taps select cells only while set
  engine::Ref<engine::GameObject> selectObject;
  engine::Ref<core::Database> database;
  engine::Ref<core::ConfigDatabase> configDatabase;
  engine::Ref<gameplay::Level> level;
  engine::Ref<engine::GameObject> canvas;  // holds the level view and the marker
  engine::Ref<engine::Camera> mainCamera;
  core::InsertionOrderedMap<core::Position, int32_t> checkpointValues;
  engine::Event<core::Position> NewPositionSelectedEvent;
  float defaulColumnWidth = 100, defaultColumnHeight = 90;
  engine::Vector2 blocker;  // the tool panel's lower edge on the screen, cached

  TerrainEditorController();
  static TerrainEditorController* Instance();

  // The screen height at and above which a tap belongs to the tool panel.
  engine::Vector2 Blocker();
  void SetSelectItemPosition(core::Position position);
  // The cell under the marker.
  core::Position GetSelectItemActualPosition() const;
  // The cell a world point falls in (halves go to the even neighbour).
  core::Position CellAt(engine::Vector2 world) const;
  // The world centre of a cell.
  engine::Vector2 CellCenter(core::Position cell) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Cull();
};

}  // namespace devtools
