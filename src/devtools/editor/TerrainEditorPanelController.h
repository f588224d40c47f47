#pragma once
// The terrain editor's tool panel: the status and position lines, the palette of tile types and
// column sizes, the edits around the selected cell (create in keyboard or single-tile mode,
// delete, insert and remove a column within a lane, pickups, checkpoint values), the pickup
// counts, and the level's way in and out: save (with a backup of the file replaced), load,
// clear, send, test play in the game scene, and back to the editor menu. Its texts are the
// editor's own fixed Hungarian strings. The widgets are drawn by TerrainEditorGuiController; every
// operation here works without them.
//
// Every edit ends with the level view's clean-up (Level::Beautify), which merges stacked column
// tiles into one drawn column.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/Position.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/levels/TileType.h"
#include "core/scenes/HandOffTable.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace gameplay {
class Level;
class Tile;
}  // namespace gameplay

namespace devtools {

class TerrainEditorController;
class TerrainEditorGuiPropertySelectController;

class TerrainEditorPanelController : public engine::Component {
 public:
  // The row offsets of a size-1 ceiling spike and a size-0 spike from the selected cell.
  enum class SpecialObjects : int32_t { CeilingSpike = 2, Spike = -1 };

  struct SampleTile {
    std::string name;
    core::TileType type = core::TileType::Empty;
  };

  static constexpr const char* kKeyboardModeKey = "TerrainEditor.keyboardMode";
  static constexpr float kStatusSeconds = 4;

  // What the status and other lines show.
  std::string warningLabel;
  std::string positionStatusLabel;
  std::string selectedObjectName;
  std::string basicColumnSizeLabel;
  std::string easyPickupLabel, normalPickupLabel, hardPickupLabel;
  std::string saveNameInputField;    // the level's name as typed
  bool checkpointProperty = false;   // the checkpoint panel is shown
  std::string checkpointInputField;  // its value field
  bool savePanel = false;            // the confirmation panel is shown
  int32_t saveType = 0;              // what it runs: 0 save, 1 test, 2 test from the selected cell
  float blockHeight = 0;  // the panel's height on the screen, in pixels (its lower edge is the grid's top)

  std::vector<SampleTile> sampleTiles;
  int32_t selectedObjectIndex = 0;
  int32_t basicLevel = 1;  // the column size
  bool keyboardMode = true;
  core::SerializedLevelDataManager levelDataManager;

  // Where the send link goes: the scheme's text, percent-encoded. A window opens it.
  static inline engine::Event<const std::string&> onOpenMailLink;

  TerrainEditorPanelController();
  static TerrainEditorPanelController* Instance();

  // ---- status, position, selection ----
  void WarningToStatusBar(const std::string& message);
  void Select(bool active);
  void InputFieldActive();
  void InputFieldDeactive();
  void NewPositionSelected(core::Position position);
  void MovingCamera(const std::string& direction);
  engine::Vector2 BlockScreenPosition() const;

  // ---- palette ----
  void CreateSampleTiles();
  void NextObject(bool next);
  void SelectPanelNextObject(bool next);
  void SelectPanelSelectType(core::TileType type);
  core::TileType SelectedType() const;
  static bool IsColumnSizeType(core::TileType type);

  // ---- edits ----
  void Create(bool fillBase);
  void Delete(bool cascade, bool deleteAll, bool spikeX0delete);
  // The first row of the cell's lane (the game's lanes: rows 0 to 7, 8 to 15, ...), down to which
  // single-tile mode fills a column.
  static int32_t CalculateBaseLevel(core::Position position);
  void Insert(bool deInsert);
  void RefreshTerrainObject();
  void CreateOrDeletePickUp(core::PickupType type);
  void CheckTileType();
  void HideCheckpointProperty();
  void OnChacngeCheckpointInputField();
  void RefreshPickupGUI();

  // ---- files, test play, leaving ----
  void OnLevelDataSet(const core::HandOffTable& table);
  engine::Task LoadAfter();
  bool Save();
  void SaveButton();
  void SaveMessage(int32_t type);
  void MessgePanelSaveButton();
  void Cancel();
  void TestLevel();
  void TestLevelAndTeleportBallToSelectedPosition();
  void Load();
  void Load(core::FileManager::DirectoryType directoryType);
  void BackToMainMenu();
  void SendLevel();
  std::string TilesToString();
  void ClearEditor();
  // The mail link of a send: the mailbox of the setting "Editor.SendMailbox", the level's name
  // as the subject and the level's text as the body, both percent-encoded.
  std::string MailLink(const std::string& subject, const std::string& body) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  TerrainEditorController* Editor() const;
  gameplay::Level* View() const;
  void Place(core::TileType type, int32_t column, int32_t row);
  void RemoveAt(int32_t column, int32_t row);
  // The tiles at (c, h) and upwards to the first empty cell, and the cell (c, -1) when asked.
  void ColumnClear(int32_t column, int32_t row, bool withRowBelowZero);
  void UpdateSizeLabel();
  void ShowSample();
  void StartTest(bool fromSelectedCell);
  engine::Task ClearStatusAfter(float seconds);

  engine::Subscription positionSelected_;
};

}  // namespace devtools
