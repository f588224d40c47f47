#pragma once
// The terrain editor's property panel: a property chosen for the tile at the selected cell
// (a pickup, or an action sound, which changes no tile data), applied or deleted by its buttons.
// The pending choice lives until the next selection, apply or delete.
#include <cstdint>
#include <optional>
#include <string>

#include "core/levels/TileType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace gameplay {
class Tile;
}

namespace devtools {

class TerrainEditorPanelController;

class TerrainEditorGuiPropertySelectController : public engine::Component {
 public:
  enum class SelectedType : int32_t { Pickup = 0, ActionSound = 1 };

  std::optional<SelectedType> type;  // the pending choice
  engine::Ref<gameplay::Tile> selectedTile;

  static TerrainEditorGuiPropertySelectController* Instance();

  bool SelectedProperty();
  void SelectPickupProperty();
  void SelectActionSoundProperty();
  void ActiveSelectPanel(bool nextObject);
  void DeleteProperty();
  void SwitchToSelectPanel();
  void RefreshTerrainObject();
  // The text as an integer; 0 when it is none, negative or not below `count`.
  static int32_t StringToEnum(const std::string& text, int32_t count);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace devtools
