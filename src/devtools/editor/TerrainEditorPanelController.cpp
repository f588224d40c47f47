/*
 * Carries out the panel's commands on the level view that TerrainEditorController holds. An edit
 * reads the cell and tile type from the editor's selectedTileData, which ShowSample keeps in step
 * with the palette, changes tiles through the view, then has the view tidied. CheckTileType brings
 * the checkpoint field back in line with the selected cell after edits, loads and selection
 * changes. The editor and view are looked up anew for each command, and an edit without them does
 * nothing. A level comes in through the scene hand-off or Load and goes out through Save, which
 * must succeed before test play or sending goes on.
 */
#include "devtools/editor/TerrainEditorPanelController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/levels/EditedLevel.h"
#include "core/levels/LaneCalculator.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/StageData.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorGuiPropertySelectController.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/render/Screen.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Tile.h"

namespace devtools {

using core::Position;
using core::TileType;

namespace {
// Set by Awake and emptied by OnDestroy, so Instance() gives null until a panel has woken.
engine::Ref<TerrainEditorPanelController> g_instance;

constexpr const char* kSaved = "Mentés sikeres";
constexpr const char* kSaveFailed = "Mentés sikertelen";
constexpr const char* kLoadFailed = "Betöltés sikertelen";
constexpr const char* kNothingSelected = "Nem választottál ki egyetlen elemet sem.";
constexpr const char* kMailboxKey = "Editor.SendMailbox";

// Works byte by byte, so a letter of several UTF-8 bytes becomes several escapes: "é" (C3 A9)
// turns into "%C3%A9".
std::string PercentEncoded(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned on purpose of the table lookup below: a negative char would shift to a negative index
  // into hex.
  for (unsigned char ch : text) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '_' || ch == '.' || ch == '~';
    if (plain) {
      out.push_back(static_cast<char>(ch));
    } else {
      out.push_back('%');
      // High half first: a space is 0x20, so hex[2] and hex[0] give "%20".
      out.push_back(hex[ch >> 4]);
      out.push_back(hex[ch & 15]);
    }
  }
  return out;
}

// A decimal integer with optional blanks around it and a sign, as a typed field gives it.
std::optional<int32_t> ParseTyped(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops at the "a" and is refused, as are an empty field
  // and a number too large for int32_t.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

TerrainEditorPanelController::TerrainEditorPanelController() {
  OnMessage(core::SceneLoader::kMessage, [this](const std::any& value) {
    // The pointer form of any_cast yields null for another type, so a message with a different
    // payload is ignored instead of throwing.
    if (const auto* table = std::any_cast<core::HandOffTable>(&value)) OnLevelDataSet(*table);
  });
}

TerrainEditorPanelController* TerrainEditorPanelController::Instance() {
  return g_instance.get();
}

void TerrainEditorPanelController::Awake() {
  g_instance = this;
  // Keyboard mode is on unless the setting holds 0.
  keyboardMode = engine::Settings::GetInt(kKeyboardModeKey, 1) != 0;
  checkpointProperty = false;
  UpdateSizeLabel();
}

// Both calls look up the editor controller. If it does not exist by now, CreateSampleTiles makes
// no subscription to position changes and the pickup labels count zero.
void TerrainEditorPanelController::Start() {
  CreateSampleTiles();
  RefreshPickupGUI();
}

void TerrainEditorPanelController::OnDestroy() {
  // A panel clears the reference only while it is the current one, so destroying an old panel
  // after a newer one woke leaves the newer one registered.
  if (g_instance.get() == this) g_instance.reset();
}

TerrainEditorController* TerrainEditorPanelController::Editor() const {
  return TerrainEditorController::Instance();
}

// Null when there is no editor or the editor has no level; callers check before use.
gameplay::Level* TerrainEditorPanelController::View() const {
  auto* editor = Editor();
  return editor ? editor->level.get() : nullptr;
}

// ---- status, position, selection ----

void TerrainEditorPanelController::WarningToStatusBar(const std::string& message) {
  warningLabel = message;
  StartTask(ClearStatusAfter(kStatusSeconds));
}

// Each message starts its own clearing, so an earlier one also clears a later message.
engine::Task TerrainEditorPanelController::ClearStatusAfter(float seconds) {
  // With the 4 second delay, messages at seconds 0 and 3 blank the label at seconds 4 and 7.
  co_await engine::Seconds(seconds);
  warningLabel.clear();
}

void TerrainEditorPanelController::Select(bool active) {
  if (auto* editor = Editor()) editor->selectActive = active;
}

// While a text field has the focus, neither cell selection nor the camera may react to input.
// OnChacngeCheckpointInputField stores a value only in this state, so this call must come before
// the typing.
void TerrainEditorPanelController::InputFieldActive() {
  if (auto* editor = Editor()) editor->selectActive = false;
  if (auto* camera = TerrainEditorCameraController::Instance()) camera->activeController = false;
}

// Counterpart of InputFieldActive; without it selection and camera stay switched off after the
// field is left.
void TerrainEditorPanelController::InputFieldDeactive() {
  if (auto* editor = Editor()) editor->selectActive = true;
  if (auto* camera = TerrainEditorCameraController::Instance()) camera->activeController = true;
}

// Runs from the editor's NewPositionSelectedEvent. CheckTileType takes the cell from
// selectedTileData and not from the argument, so the editor's selection must already be updated
// when the event is raised.
void TerrainEditorPanelController::NewPositionSelected(Position position) {
  positionStatusLabel =
      "Position: {x:" + std::to_string(position.index) + "; y:" + std::to_string(position.height) + "}";
  if (auto* property = TerrainEditorGuiPropertySelectController::Instance())
    property->ActiveSelectPanel(true);
  CheckTileType();
}

void TerrainEditorPanelController::MovingCamera(const std::string& direction) {
  using Moving = TerrainEditorCameraController::MovingType;
  auto* camera = TerrainEditorCameraController::Instance();
  if (!camera) return;
  // The names are matched exactly, case included; any other text moves nothing.
  if (direction == "Up")
    camera->MovingCamera(Moving::Up);
  else if (direction == "Down")
    camera->MovingCamera(Moving::Down);
  else if (direction == "Right")
    camera->MovingCamera(Moving::Right);
  else if (direction == "Left")
    camera->MovingCamera(Moving::Left);
}

engine::Vector2 TerrainEditorPanelController::BlockScreenPosition() const {
  // Measured from the bottom of the screen: with a height of 1080 and a panel of 200 pixels, the
  // panel's lower edge is at y = 880. A panel not yet measured gives the zero vector.
  if (blockHeight <= 0) return {};
  return {0, static_cast<float>(engine::Screen::height()) - blockHeight};
}

// ---- palette ----

bool TerrainEditorPanelController::IsColumnSizeType(TileType type) {
  // These are the types for which Create reads basicLevel in keyboard mode. A type added here
  // needs a sized branch there too, or NextObject would step through sizes that change nothing.
  switch (type) {
    case TileType::Basic:
    case TileType::Spike:
    case TileType::CeilingSpike:
    case TileType::Spring:
    case TileType::Grow1:
    case TileType::Shrink1:
    case TileType::Grow2:
    case TileType::Shrink2:
      return true;
    default:
      return false;
  }
}

TileType TerrainEditorPanelController::SelectedType() const {
  // Also covers an empty palette, where index 0 is already out of range.
  if (selectedObjectIndex < 0 || selectedObjectIndex >= static_cast<int32_t>(sampleTiles.size()))
    return TileType::Empty;
  return sampleTiles[static_cast<size_t>(selectedObjectIndex)].type;
}

void TerrainEditorPanelController::CreateSampleTiles() {
  sampleTiles.clear();
  auto* editor = Editor();
  // The editor's own database goes before the global one; with neither, the palette stays empty.
  if (auto* db = editor && editor->database ? editor->database.get() : core::Database::Instance())
    for (const auto& entry : db->tilePrefabEntries) {
      // Entries that have no registered template are left out, so the palette offers only types
      // with a prefab to build from.
      if (entry.type == TileType::Empty || entry.prefab.empty() || !engine::Templates::Has(entry.prefab))
        continue;
      sampleTiles.push_back({entry.name, entry.type});
    }
  // A rebuilt palette may be shorter than the last one; the index goes back to 0 before ShowSample
  // uses it.
  if (selectedObjectIndex >= static_cast<int32_t>(sampleTiles.size())) selectedObjectIndex = 0;
  ShowSample();
  if (editor)
    positionSelected_ = editor->NewPositionSelectedEvent.Subscribe(
        [this](Position position) { NewPositionSelected(position); });
}

// Writing the type into selectedTileData is what makes the palette choice count, since Create
// reads it from there. With a palette that is not empty, selectedObjectIndex must be in range: the
// name is fetched without a check.
void TerrainEditorPanelController::ShowSample() {
  const TileType type = SelectedType();
  selectedObjectName = sampleTiles.empty() ? "" : sampleTiles[static_cast<size_t>(selectedObjectIndex)].name;
  if (auto* editor = Editor()) editor->selectedTileData.type = type;
}

void TerrainEditorPanelController::UpdateSizeLabel() {
  basicColumnSizeLabel = std::to_string(basicLevel) + "x";
}

// Steps through the sizes of the current type first and moves to the neighbouring type only at the
// end of the range. Basic goes 1, 2, 3, 4 and then on to the next entry; Spike starts at 0.
void TerrainEditorPanelController::NextObject(bool next) {
  const TileType type = SelectedType();
  if (IsColumnSizeType(type)) {
    const int32_t minimum = type == TileType::Spike ? 0 : 1;
    // The test comes before the increment, so the largest size is 4.
    if (next && basicLevel <= 3) {
      ++basicLevel;
      UpdateSizeLabel();
      return;
    }
    if (!next && basicLevel > minimum) {
      --basicLevel;
      UpdateSizeLabel();
      return;
    }
  }
  SelectPanelNextObject(next);
}

void TerrainEditorPanelController::SelectPanelNextObject(bool next) {
  if (sampleTiles.empty()) return;
  const auto count = static_cast<int32_t>(sampleTiles.size());
  // Adding count before the remainder keeps a backward step from going negative: with 5 entries,
  // index 0 goes to (0 + 4) % 5 = 4, and index 4 goes forward to 0.
  selectedObjectIndex = next ? (selectedObjectIndex + 1) % count : (selectedObjectIndex + count - 1) % count;
  ShowSample();
  // Going forward enters a type at its smallest size and going back at its largest, so reversing
  // retraces the same sequence. Types without sizes get a number too, which Create does not read.
  basicLevel = next ? (SelectedType() == TileType::Spike ? 0 : 1) : 4;
  UpdateSizeLabel();
}

// The first entry of the type wins, and an unknown type leaves the selection alone. basicLevel is
// kept, so a 0 left from Spike can meet another type; Create treats it like 1 there.
void TerrainEditorPanelController::SelectPanelSelectType(TileType type) {
  for (size_t i = 0; i < sampleTiles.size(); ++i)
    if (sampleTiles[i].type == type) {
      selectedObjectIndex = static_cast<int32_t>(i);
      ShowSample();
      return;
    }
}

// ---- edits ----

void TerrainEditorPanelController::Place(TileType type, int32_t column, int32_t row) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  // The editor's selected tile data is the template, so its other properties carry over to the new
  // tile.
  core::TileData cell = editor->selectedTileData;
  // A pickup on the template would otherwise be copied onto each tile of a column.
  cell.pickupData.reset();
  cell.type = type;
  cell.position = Position(column, row);
  view->CreateTile(cell);
}

void TerrainEditorPanelController::RemoveAt(int32_t column, int32_t row) {
  if (gameplay::Level* view = View()) view->DestroyTileAtPosition(Position(column, row));
}

void TerrainEditorPanelController::ColumnClear(int32_t column, int32_t row, bool withRowBelowZero) {
  gameplay::Level* view = View();
  if (!view) return;
  // Stops at the first gap, so tiles floating higher in the same column, such as a ceiling spike,
  // stay.
  for (int32_t r = row; view->GetTile(column, r); ++r) view->DestroyTileAtPosition(Position(column, r));
  // A size-0 spike placed from row 0 lands in row -1, below where the upward walk starts, so it
  // needs a removal of its own.
  if (withRowBelowZero) view->DestroyTileAtPosition(Position(column, -1));
}

int32_t TerrainEditorPanelController::CalculateBaseLevel(Position position) {
  // Rows at or below 0 count as the lowest lane. With lanes of 8 rows, height 13 gives 8.
  if (position.height <= 0) return 0;
  return core::LaneCalculator::GetLaneHeightForTileHeight(position.height,
                                                          gameplay::RunConfig::TilesInOneLane());
}

// In keyboard mode basicLevel shapes the column and fillBase has no effect; in single-tile mode it
// is the other way round. The tile type comes from the editor's selectedTileData.
void TerrainEditorPanelController::Create(bool fillBase) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  const Position at = editor->selectedTileData.position;
  const int32_t c = at.index, h = at.height, s = basicLevel;
  const TileType t = editor->selectedTileData.type;
  // Read once, before anything is placed, because the branches below change the cell.
  const bool occupied = view->GetTile(at) != nullptr;
  if (keyboardMode) {
    switch (t) {
      case TileType::Basic:
        if (occupied) ColumnClear(c, h, true);
        // Size 3 at row 5 fills rows 5, 6 and 7; sizes 0 and 1 both give one tile.
        if (s < 2)
          Place(TileType::Basic, c, h);
        else
          for (int32_t r = h; r <= h + s - 1; ++r) Place(TileType::Basic, c, r);
        break;
      case TileType::Spike:
        if (occupied) ColumnClear(c, h, true);
        if (s == 0) {
          // Size 0 puts the spike one row below the selected cell: selected row 4 gives row 3.
          Place(TileType::Spike, c, h + static_cast<int32_t>(SpecialObjects::Spike));
        } else {
          // Basic tiles carry the spike. Size 3 at row 5 gives Basic in rows 5 and 6 and the spike
          // in row 7; at size 1 the loop does not run and the spike stands in row 5 itself.
          for (int32_t r = h; r <= h + s - 2; ++r) Place(TileType::Basic, c, r);
          Place(TileType::Spike, c, h + s - 1);
        }
        break;
      case TileType::CeilingSpike: {
        // Counts the gap up from the selected cell: size 1 at row 0 hangs in row 2, size 3 in row
        // 4. Size 0 counts as 1.
        const int32_t target = h + 1 + std::max(s, 1);
        if (view->GetTile(c, target)) RemoveAt(c, h);
        Place(TileType::CeilingSpike, c, target);
        break;
      }
      case TileType::Spring:
      case TileType::Grow1:
      case TileType::Shrink1:
      case TileType::Grow2:
      case TileType::Shrink2:
        // Placed first so the clear always has a column to take away.
        Place(t, c, h);
        // Unlike Basic and Spike, this clear does not depend on the cell having been occupied, so
        // the cell in row -1 is cleared each time.
        ColumnClear(c, h, true);
        if (s < 2) {
          Place(t, c, h);
        } else {
          // The special tile goes on top of size - 1 Basic tiles: size 4 at row 0 gives Basic in
          // rows 0 to 2 and the special tile in row 3.
          for (int32_t r = h; r <= h + s - 2; ++r) Place(TileType::Basic, c, r);
          Place(t, c, h + s - 1);
        }
        break;
      case TileType::MovingFromRight:
      case TileType::MovingFromLeft:
        // Passing false leaves a tile in row -1 alone.
        if (occupied) ColumnClear(c, h, false);
        Place(t, c, h);
        break;
      default:
        Place(t, c, h);
        break;
    }
  } else {
    // Only the selected cell is replaced here; tiles above it stay.
    if (occupied) RemoveAt(c, h);
    Place(t, c, h);
    const int32_t base = CalculateBaseLevel(at);
    // Fills from just below the new tile down to the first row of its lane: with 8 rows to a lane,
    // a tile in row 11 gets Basic in rows 10, 9 and 8. A tile in the lane's first row has nothing
    // to fill.
    if (fillBase && h - 1 >= base)
      for (int32_t r = h - 1; r >= base; --r) Place(TileType::Basic, c, r);
  }
  // Only this column changed, so only this column is tidied.
  view->Beautify(c, c);
  CheckTileType();
}

void TerrainEditorPanelController::Delete(bool /*cascade*/, bool deleteAll, bool spikeX0delete) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  const Position at = editor->selectedTileData.position;
  // The whole column goes only in keyboard mode with deleteAll; otherwise just the selected cell
  // is emptied, and spikeX0delete has no effect.
  if (keyboardMode && deleteAll)
    ColumnClear(at.index, at.height, spikeX0delete);
  else
    RemoveAt(at.index, at.height);
  view->Beautify(at.index, at.index);
  CheckTileType();
}

void TerrainEditorPanelController::Insert(bool deInsert) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  const int32_t lane = gameplay::RunConfig::TilesInOneLane();
  const Position at = editor->selectedTileData.position;
  // The edit is confined to the lane of the selected cell: with 8 rows to a lane, row 11 gives b =
  // 8 and top = 15.
  const int32_t c = at.index, b = core::LaneCalculator::GetLaneHeightForTileHeight(at.height, lane),
                top = b + lane - 1;
  if (deInsert) {
    // The removed column goes first: a tile of it must not stay where the next column had a gap.
    for (int32_t r = b; r <= top; ++r) RemoveAt(c, r);
  }
  // This moves the tiles only. Checkpoint values are keyed by cell in a separate map, so the loop
  // below has to apply the same shift to them.
  view->Insert(c, b, top, deInsert);
  // Checkpoint values travel with their tiles.
  core::InsertionOrderedMap<Position, int32_t> moved;
  // Collected in a new map, since shifting keys in place could overwrite a neighbour's value that
  // has not moved yet.
  for (const auto& [cell, value] : editor->checkpointValues) {
    Position p = cell;
    // Values outside the lane keep their cell. Inside it, with the selection in column 4, an
    // insert moves a value from column 6 to 7, while a removal drops the value of column 4 and
    // moves column 6 to 5.
    if (p.height >= b && p.height <= top) {
      if (deInsert && p.index == c) continue;
      if (!deInsert && p.index >= c) ++p.index;
      if (deInsert && p.index > c) --p.index;
    }
    moved.Set(p, value);
  }
  editor->checkpointValues = std::move(moved);
  // Columns beyond the selected one have shifted as well, so the whole level is tidied and not a
  // single column.
  view->Beautify();
  CheckTileType();
}

void TerrainEditorPanelController::RefreshTerrainObject() {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  gameplay::Tile* tile = view->GetTile(editor->selectedTileData.position);
  if (!tile || !tile->data) return;
  // Cloned before the destroy, so the rebuilt tile does not depend on data held by the tile being
  // taken away.
  const core::TileData copy = *tile->data->CreateClone();
  view->DestroyTileAtPosition(copy.position);
  view->CreateTile(copy);
}

// Toggles a pickup on the top tile of the stack that the selected cell belongs to. The selected
// cell itself must hold a tile, otherwise only a status message appears.
void TerrainEditorPanelController::CreateOrDeletePickUp(core::PickupType type) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  const Position at = editor->selectedTileData.position;
  gameplay::Tile* tile = view->GetTile(at);
  if (!tile || !tile->data) {
    WarningToStatusBar(kNothingSelected);
    return;
  }
  // Climbs to the last tile before a gap: with row 2 selected and rows 3 and 4 filled, the pickup
  // goes to row 4.
  for (int32_t r = at.height + 1;; ++r) {
    gameplay::Tile* above = view->GetTile(at.index, r);
    if (!above || !above->data) break;
    tile = above;
  }
  auto copy = tile->data->CreateClone();
  // Any pickup already there is removed whatever its type, so changing the type takes two calls.
  if (copy->pickupData)
    copy->pickupData.reset();
  else
    copy->pickupData = std::make_shared<core::PickupData>(type);
  // The change is made on a clone, and the tile is then rebuilt from it; the position comes from
  // the clone because the climb may have left the selected row.
  view->DestroyTileAtPosition(copy->position);
  view->CreateTile(*copy);
  view->Beautify(at.index, at.index);
}

void TerrainEditorPanelController::CheckTileType() {
  auto* editor = Editor();
  gameplay::Level* view = View();
  // No editor, no view and an empty cell all end up as null, which hides the checkpoint panel.
  gameplay::Tile* tile = editor && view ? view->GetTile(editor->selectedTileData.position) : nullptr;
  if (tile && tile->type() == TileType::Checkpoint) {
    checkpointProperty = true;
    const int32_t* value = editor->checkpointValues.Find(editor->selectedTileData.position);
    // "-1" stands for a checkpoint without a value; Save does not write negative values.
    checkpointInputField = value ? std::to_string(*value) : "-1";
  } else if (checkpointProperty) {
    HideCheckpointProperty();
  }
}

void TerrainEditorPanelController::HideCheckpointProperty() {
  checkpointProperty = false;
}

void TerrainEditorPanelController::OnChacngeCheckpointInputField() {
  auto* editor = Editor();
  // Nothing is stored while cell selection is on, so text that CheckTileType puts into the field
  // does not count as typed input.
  if (!editor || editor->selectActive) return;
  const Position cell = editor->selectedTileData.position;
  int32_t v = -1;
  bool valid = false;
  const auto parsed = ParseTyped(checkpointInputField);
  if (!parsed) {
    core::Logger::LogException(
        std::invalid_argument("checkpoint value \"" + checkpointInputField + "\" is not a number"));
  } else {
    v = *parsed;
    const auto* config =
        editor->configDatabase ? editor->configDatabase.get() : core::ConfigDatabase::Instance();
    // The value is an index into the configured costs: with 5 costs, 0 to 4 are accepted. Without
    // a config the count is 0 and each number is refused.
    const auto costs = config ? static_cast<int32_t>(config->checkpointConfig.checkpointCosts.size()) : 0;
    valid = v >= 0 && v < costs;
    if (!valid)
      core::Logger::LogError("Hibás érték: " + std::to_string(v));
    else if (editor->checkpointValues.Contains(cell))
      editor->checkpointValues.Set(cell, v);
  }
  // A cell without a value takes a valid number, or -1 for a text that is no number; a number out
  // of range is refused here as it is for a cell that has a value.
  if (!editor->checkpointValues.Contains(cell)) {
    if (valid)
      editor->checkpointValues.Set(cell, v);
    else if (!parsed)
      editor->checkpointValues.Set(cell, -1);
  }
}

// Recounts from the view's tiles, so it has to be called again after pickups change.
void TerrainEditorPanelController::RefreshPickupGUI() {
  int32_t counts[3] = {0, 0, 0};
  const int32_t lane = gameplay::RunConfig::TilesInOneLane();
  if (gameplay::Level* view = View())
    for (const auto& [position, tile] : view->tiles) {
      // Only Point pickups count; other types appear in none of the three labels.
      if (!tile->data || !tile->data->pickupData || tile->data->pickupData->type != core::PickupType::Point)
        continue;
      // One counter per lane, with rows above the second lane going to the last. With lanes of 8
      // rows, row 7 is easy, row 8 normal and row 16 hard.
      ++counts[position.height < lane ? 0 : position.height < 2 * lane ? 1 : 2];
    }
  easyPickupLabel = "Easy pickup: " + std::to_string(counts[0]);
  normalPickupLabel = "Normal pickup: " + std::to_string(counts[1]);
  hardPickupLabel = "Hard pickup: " + std::to_string(counts[2]);
}

// ---- files, test play, leaving ----

void TerrainEditorPanelController::OnLevelDataSet(const core::HandOffTable& table) {
  // A hand-off without a name empties the field, and a missing "loadTerrain" counts as false.
  const auto* name = core::HandOffValue<std::string>(table, "name");
  saveNameInputField = name ? *name : "";
  const bool* load = core::HandOffValue<bool>(table, "loadTerrain");
  if (load && *load) StartTask(LoadAfter());
}

engine::Task TerrainEditorPanelController::LoadAfter() {
  // The editor, the view and the level name are read when Load runs, two frames on, not when the
  // message arrives.
  co_await engine::Frames(2);
  Load();
}

// The result tells StartTest and SendLevel whether to go on. Success and failure are both shown in
// the status bar, and an exception on the way counts as a failed save.
bool TerrainEditorPanelController::Save() {
  bool saved = false;
  try {
    auto* editor = Editor();
    gameplay::Level* view = View();
    // The name becomes a file name, so it is checked before anything is gathered or written.
    if (!core::EditedLevel::IsValidName(saveNameInputField)) {
      core::Logger::LogError("Level name refused: \"" + saveNameInputField +
                             "\" (1 to 64 letters, digits, _ or -)");
    } else if (editor && view) {
      std::vector<std::shared_ptr<core::TileData>> tiles;
      tiles.reserve(view->tiles.size());
      for (const auto& [position, tile] : view->tiles)
        if (tile->data) tiles.push_back(tile->data);
      // Only the values of checkpoint tiles are the level's; a value left on a cell whose tile was
      // taken away, or one never given, is not written.
      core::InsertionOrderedMap<Position, int32_t> values;
      for (const auto& [cell, value] : editor->checkpointValues) {
        gameplay::Tile* tile = view->GetTile(cell);
        if (value >= 0 && tile && tile->type() == TileType::Checkpoint) values.Set(cell, value);
      }
      saved = levelDataManager.SaveLevelData(core::EditedLevel::FileName(saveNameInputField), tiles, values,
                                             true, true, core::FileManager::DirectoryType::GameDirectory,
                                             core::FileManager::FileType::Level);
    }
  } catch (const std::exception& e) {
    core::Logger::LogException(e);
    saved = false;
  }
  WarningToStatusBar(saved ? kSaved : kSaveFailed);
  if (gameplay::Level* view = View()) view->Beautify();
  return saved;
}

void TerrainEditorPanelController::SaveButton() {
  Save();
  if (gameplay::Level* view = View()) view->Beautify();
}

// Only opens the confirmation and remembers the action; MessgePanelSaveButton runs it, and Cancel
// closes the panel without running anything.
void TerrainEditorPanelController::SaveMessage(int32_t type) {
  savePanel = true;
  saveType = type;
}

void TerrainEditorPanelController::MessgePanelSaveButton() {
  switch (saveType) {
    case 0:
      Save();
      break;
    case 1:
      TestLevel();
      break;
    case 2:
      TestLevelAndTeleportBallToSelectedPosition();
      break;
    default:
      break;
  }
  // The panel closes even when the save failed; the outcome is in the status bar.
  savePanel = false;
}

void TerrainEditorPanelController::Cancel() {
  savePanel = false;
}

void TerrainEditorPanelController::TestLevel() {
  StartTest(false);
}

void TerrainEditorPanelController::TestLevelAndTeleportBallToSelectedPosition() {
  StartTest(true);
}

void TerrainEditorPanelController::StartTest(bool fromSelectedCell) {
  // The hand-off carries the level's name and not its tiles, so the edits must be on disk first. A
  // failed save keeps the user in the editor.
  if (!Save()) return;
  core::HandOffTable table;
  table["stageData"] = core::StageData(saveNameInputField, -1, -1);
  // "startPosition" is in the table only for a test from the selected cell.
  if (fromSelectedCell)
    if (auto* editor = Editor()) table["startPosition"] = editor->GetSelectItemActualPosition();
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, true, std::move(table), true);
  core::SceneLoader::ActivateLevel();
}

void TerrainEditorPanelController::Load() {
  // A copy saved from the editor goes before the packaged level of the same name.
  Load(core::EditedLevel::HasSavedCopy(saveNameInputField)
           ? core::FileManager::DirectoryType::GameDirectory
           : core::FileManager::DirectoryType::ResourcesDirectory);
}

// Replaces the grid, the checkpoint values and the labels, but only once the file has been read. A
// refused name and a failed read end in the same status message.
void TerrainEditorPanelController::Load(core::FileManager::DirectoryType directoryType) {
  auto* editor = Editor();
  gameplay::Level* view = View();
  if (!editor || !view) return;
  std::shared_ptr<core::LevelData> data;
  if (core::EditedLevel::IsValidName(saveNameInputField)) {
    data = levelDataManager.LoadLevelData(core::EditedLevel::FileName(saveNameInputField), directoryType,
                                          core::FileManager::FileType::Level);
    if (!data) core::Logger::LogError("Level not loaded: " + levelDataManager.lastError());
  } else {
    core::Logger::LogError("Level name refused: \"" + saveNameInputField +
                           "\" (1 to 64 letters, digits, _ or -)");
  }
  // A level that cannot be read leaves the grid as it was.
  if (!data) {
    WarningToStatusBar(kLoadFailed);
    return;
  }
  // Emptied first, because cells that the new level leaves blank are skipped below and would keep
  // their old tiles.
  view->DestroyAllTiles();
  for (int32_t c = 0; c < data->width(); ++c)
    for (int32_t r = 0; r < data->height(); ++r)
      if (const auto& cell = data->tiles.At(c, r)) view->CreateTile(*cell);
  // Must be in place before CheckTileType, which looks up the selected cell's value in this map.
  editor->checkpointValues = data->checkpointValues;
  view->Beautify();
  RefreshPickupGUI();
  CheckTileType();
}

// Hands the name back to the menu. Nothing is saved here, so edits since the last save are not
// kept.
void TerrainEditorPanelController::BackToMainMenu() {
  core::HandOffTable table;
  table["name"] = saveNameInputField;
  core::SceneLoader::LoadLevel(core::Scenes::EditorMenu, true, std::move(table), true);
  core::SceneLoader::ActivateLevel();
}

std::string TerrainEditorPanelController::TilesToString() {
  core::Logger::LogWarning("Ez a metódus nincs készen.");
  return "";
}

std::string TerrainEditorPanelController::MailLink(const std::string& subject,
                                                   const std::string& body) const {
  // Encoding each part keeps characters of the text from being read as link syntax: an "&" in the
  // subject becomes "%26" and does not start a new field.
  return "mailto:" + PercentEncoded(engine::Settings::GetString(kMailboxKey, "")) +
         "?subject=" + PercentEncoded(subject) + "&body=" + PercentEncoded(body);
}

void TerrainEditorPanelController::SendLevel() {
  // A failed save raises no link.
  if (!Save()) return;
  onOpenMailLink.Raise(MailLink(saveNameInputField, TilesToString()));
}

void TerrainEditorPanelController::ClearEditor() {
  if (gameplay::Level* view = View()) view->DestroyAllTiles();
  // The values belong to the tiles just taken away.
  if (auto* editor = Editor()) editor->checkpointValues.clear();
  // With the tiles gone, this hides the checkpoint panel if it was open.
  CheckTileType();
}

}  // namespace devtools
