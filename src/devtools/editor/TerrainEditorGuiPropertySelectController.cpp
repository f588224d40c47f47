/*
 * Keeps one pending property choice and applies it to, or deletes it from, the tile at the
 * selected cell. Choosing stores the kind in type; applying or deleting looks the tile up again,
 * changes its data, has RefreshTerrainObject rebuild it in the level view, and clears the choice.
 * Outcomes are reported on the panel's status line.
 */
#include "devtools/editor/TerrainEditorGuiPropertySelectController.h"

#include <charconv>

#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Tile.h"

namespace devtools {
namespace {
engine::Ref<TerrainEditorGuiPropertySelectController> g_instance;

void Status(const std::string& message) {
  if (auto* panel = TerrainEditorPanelController::Instance()) panel->WarningToStatusBar(message);
}
}  // namespace

TerrainEditorGuiPropertySelectController* TerrainEditorGuiPropertySelectController::Instance() {
  return g_instance.get();
}

void TerrainEditorGuiPropertySelectController::Awake() {
  g_instance = this;
}

void TerrainEditorGuiPropertySelectController::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

int32_t TerrainEditorGuiPropertySelectController::StringToEnum(const std::string& text, int32_t count) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number in range: with a count of 3, "2" gives 2, while "3", "2x"
  // and a value too large for the integer give 0. As 0 is also a valid result, a caller cannot
  // tell the two apart.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value >= count) return 0;
  return value;
}

bool TerrainEditorGuiPropertySelectController::SelectedProperty() {
  auto* editor = TerrainEditorController::Instance();
  gameplay::Level* view = editor ? editor->level.get() : nullptr;
  // Looked up anew on each call, since the selection may have moved or the tile may have been
  // replaced; on failure selectedTile is left null.
  selectedTile = view ? view->GetTile(editor->selectedTileData.position) : nullptr;
  if (!selectedTile) {
    Status("Nem jelöltél ki elemet.");
    return false;
  }
  return true;
}

void TerrainEditorGuiPropertySelectController::SelectPickupProperty() {
  // Without a tile an earlier pending choice stays as it was.
  if (SelectedProperty()) type = SelectedType::Pickup;
}

void TerrainEditorGuiPropertySelectController::SelectActionSoundProperty() {
  if (SelectedProperty()) type = SelectedType::ActionSound;
}

void TerrainEditorGuiPropertySelectController::RefreshTerrainObject() {
  gameplay::Tile* tile = selectedTile.get();
  auto* editor = TerrainEditorController::Instance();
  gameplay::Level* view = editor ? editor->level.get() : nullptr;
  if (!tile || !tile->data || !view) return;
  // The clone is taken before the tile is destroyed, as the data is reached through that tile.
  // selectedTile then refers to the replacement.
  const auto copy = tile->data->CreateClone();
  view->DestroyTileAtPosition(copy->position);
  selectedTile = view->CreateTile(*copy);
}

void TerrainEditorGuiPropertySelectController::ActiveSelectPanel(bool nextObject) {
  // The tile is the one selected now, not the one selected when the property was chosen.
  if (!nextObject && type && SelectedProperty()) {
    if (*type == SelectedType::Pickup) {
      const auto pickup = static_cast<core::PickupType>(StringToEnum("0", core::kPickupTypeCount));
      // Has to precede the refresh, which builds the new tile from a clone of this data.
      selectedTile->data->pickupData = std::make_shared<core::PickupData>(pickup);
      RefreshTerrainObject();
      Status("Pickup tulajdonságok beállítása sikeres.");
    } else {
      RefreshTerrainObject();
      Status("Action Sound tulajdonságok beállítása sikeres.");
    }
  }
  // Reached on every path, so the choice is dropped even when no tile was found.
  SwitchToSelectPanel();
}

void TerrainEditorGuiPropertySelectController::DeleteProperty() {
  if (type && SelectedProperty()) {
    if (*type == SelectedType::Pickup) {
      selectedTile->data->pickupData.reset();
      RefreshTerrainObject();
      Status("Pickup tulajdonságok törlése sikeres.");
    } else {
      // This kind has no field in the tile data, so the tile is rebuilt from unchanged data.
      RefreshTerrainObject();
      Status("Action Sound tulajdonságok törlése sikeres.");
    }
  }
  SwitchToSelectPanel();
}

void TerrainEditorGuiPropertySelectController::SwitchToSelectPanel() {
  type.reset();
}

}  // namespace devtools
