// The terrain editor's edits: the palette, create in keyboard and single-tile modes, delete,
// insert and remove within a lane, pickups and checkpoint values.
#include <gtest/gtest.h>

#include "core/registries/ConfigDatabase.h"
#include "devtools/EditorFixture.h"
#include "devtools/editor/TerrainEditorGuiPropertySelectController.h"
#include "engine/Settings.h"

namespace {

using core::Position;
using core::TileType;

class EditorEditsTest : public editortest::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor();
  }
  // A column of Basic tiles from row `from` to row `to`.
  void Fill(int32_t column, int32_t from, int32_t to) {
    for (int32_t r = from; r <= to; ++r) {
      core::TileData cell(TileType::Basic, Position(column, r));
      view().CreateTile(cell);
    }
  }
};

TEST_F(EditorEditsTest, KeyboardModeBuildsAColumnByTypeAndSize) {
  // Column 5 from row -1 to row 6 after one create at the selected cell, on an empty column and
  // on a column of Basic tiles at rows 1 to 6 with a stray tile at row -1.
  struct Case {
    TileType type;
    int32_t row, size;
    std::string onEmpty, onFilled;
  };
  const std::vector<Case> cases = {
      {TileType::Basic, 1, 1, "..#.....", "..#....."},
      {TileType::Basic, 1, 3, "..###...", "..###..."},
      {TileType::Spike, 1, 0, ".^......", ".^......"},
      {TileType::Spike, 1, 1, "..^.....", "..^....."},
      {TileType::Spike, 1, 3, "..##^...", "..##^..."},
      {TileType::Spike, 0, 0, "^.......", "^.######"},  // lands below the grid
      {TileType::CeilingSpike, 1, 2, ".....v..", "#..##v##"},
      {TileType::CeilingSpike, 1, 1, "....v...", "#..#v###"},  // target taken: the selected tile goes
      {TileType::Spring, 1, 1, "..s.....", "..s....."},
      {TileType::Spring, 1, 4, "..###s..", "..###s.."},
      {TileType::Grow1, 2, 2, "...#g...", "..##g..."},
      {TileType::MovingFromRight, 1, 3, "..<.....", "#.<....."},
      {TileType::Checkpoint, 1, 4, "..c.....", "#.c#####"},
  };
  for (const Case& c : cases) {
    for (bool filled : {false, true}) {
      panel()->ClearEditor();
      if (filled) {
        Fill(5, 1, 6);
        Fill(5, -1, -1);
      }
      Create(c.type, 5, c.row, c.size);
      EXPECT_EQ(Column(5, -1, 6), filled ? c.onFilled : c.onEmpty)
          << core::TileTypeName(c.type) << " size " << c.size << " at row " << c.row
          << (filled ? " on a column" : "");
    }
  }
}

TEST_F(EditorEditsTest, SingleTileModeFillsDownToTheFloorOfTheLane) {
  panel()->keyboardMode = false;
  // The game's lanes are rows 0-7, 8-15, 16-23 and 24 up.
  struct Case {
    int32_t row;
    bool fill;
    int32_t lowestFilled;  // the lowest Basic row below the tile; row + 1 when none
  };
  for (const Case& c :
       {Case{12, true, 8}, Case{9, true, 8}, Case{8, true, 9}, Case{17, true, 16}, Case{20, true, 16},
        Case{3, true, 0}, Case{0, true, 1}, Case{26, true, 24}, Case{12, false, 13}}) {
    panel()->ClearEditor();
    Create(TileType::Spring, 5, c.row, 1, c.fill);
    EXPECT_EQ(At(5, c.row), TileType::Spring) << c.row;
    for (int32_t r = 0; r < c.row; ++r)
      EXPECT_EQ(At(5, r), r >= c.lowestFilled ? TileType::Basic : TileType::Empty)
          << "row " << r << " under " << c.row;
  }
  // A tile at the cell is replaced, not stacked.
  Create(TileType::Checkpoint, 5, 12, 1);
  EXPECT_EQ(At(5, 12), TileType::Checkpoint);
  EXPECT_EQ(At(5, 11), TileType::Empty);
}

TEST_F(EditorEditsTest, DeleteClearsTheColumnInKeyboardModeAndOneTileInSingleTileMode) {
  Fill(3, -1, 4);
  Select(3, 2);
  panel()->Delete(false, true, true);
  EXPECT_EQ(Column(3, -1, 4), ".##...");
  Fill(3, 2, 4);
  panel()->keyboardMode = false;
  panel()->Delete(false, true, true);
  EXPECT_EQ(Column(3, -1, 4), ".##.##");
}

TEST_F(EditorEditsTest, ThePaletteSweepsEverySizeOfAColumnTypeBeforeTheNextType) {
  ASSERT_GE(panel()->sampleTiles.size(), 3u);
  panel()->selectedObjectIndex = 0;
  Choose(panel()->sampleTiles[0].type);
  ASSERT_EQ(panel()->SelectedType(), TileType::Basic);
  panel()->basicLevel = 1;
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    seen.push_back(panel()->selectedObjectName + " " + panel()->basicColumnSizeLabel);
    panel()->NextObject(true);
  }
  // Basic 1..4, then the next sample; a Spike starts at 0.
  EXPECT_EQ(seen[0], "Basic 1x");
  EXPECT_EQ(seen[3], "Basic 4x");
  EXPECT_NE(seen[4].rfind("Basic", 0), 0u);
  EXPECT_EQ(editor()->selectedTileData.type, panel()->SelectedType());
  // Backwards from the first sample: the last sample at size 4.
  panel()->selectedObjectIndex = 0;
  Choose(panel()->sampleTiles[0].type);
  panel()->basicLevel = 1;
  panel()->NextObject(false);
  EXPECT_EQ(panel()->selectedObjectIndex, static_cast<int32_t>(panel()->sampleTiles.size()) - 1);
  EXPECT_EQ(panel()->basicLevel, 4);
  Choose(TileType::Spike);
  panel()->basicLevel = 1;
  panel()->NextObject(false);
  EXPECT_EQ(panel()->basicLevel, 0);
  EXPECT_EQ(panel()->SelectedType(), TileType::Spike);
}

TEST_F(EditorEditsTest, KeyboardModeIsASetting) {
  engine::Settings::SetInt(devtools::TerrainEditorPanelController::kKeyboardModeKey, 0);
  OpenEditor();
  EXPECT_FALSE(panel()->keyboardMode);
  engine::Settings::SetInt(devtools::TerrainEditorPanelController::kKeyboardModeKey, 7);
  OpenEditor();
  EXPECT_TRUE(panel()->keyboardMode);
}

TEST_F(EditorEditsTest, InsertAndRemoveShiftOneLaneWithItsCheckpointValues) {
  // Lane 8-15 of columns 2 to 4; the easy lane below stays.
  for (int32_t c = 2; c <= 4; ++c) Fill(c, 0, 10);
  view().CreateTile(core::TileData(TileType::Checkpoint, Position(3, 11)));
  editor()->checkpointValues.Set(Position(3, 11), 2);
  editor()->checkpointValues.Set(Position(4, 2), 1);  // in the easy lane: stays
  Select(3, 8);
  panel()->Insert(false);
  EXPECT_EQ(Column(3, 6, 11), "##....");
  EXPECT_EQ(Column(4, 6, 12), "#####c.");
  EXPECT_EQ(Column(5, 6, 11), "..###.");
  EXPECT_EQ(*editor()->checkpointValues.Find(Position(4, 11)), 2);
  EXPECT_FALSE(editor()->checkpointValues.Contains(Position(3, 11)));
  EXPECT_EQ(*editor()->checkpointValues.Find(Position(4, 2)), 1);

  // Removing column 2's lane: its tiles go first, so none stays where column 3 had gaps.
  Select(2, 9);
  panel()->Insert(true);
  EXPECT_EQ(Column(2, 6, 11), "##....");
  EXPECT_EQ(Column(3, 6, 11), "#####c");
  EXPECT_EQ(*editor()->checkpointValues.Find(Position(3, 11)), 2);
  EXPECT_EQ(Column(4, 6, 11), "#####.");

  // Removing a column holding a checkpoint drops its value.
  Select(3, 9);
  panel()->Insert(true);
  EXPECT_FALSE(editor()->checkpointValues.Contains(Position(3, 11)));
  EXPECT_FALSE(editor()->checkpointValues.Contains(Position(2, 11)));
}

TEST_F(EditorEditsTest, APickupGoesOnTopOfTheStackAndTogglesOff) {
  Select(4, 1);
  panel()->CreateOrDeletePickUp(core::PickupType::Point);
  EXPECT_EQ(panel()->warningLabel, "Nem választottál ki egyetlen elemet sem.");
  Fill(4, 1, 3);
  panel()->CreateOrDeletePickUp(core::PickupType::Coin);
  ASSERT_TRUE(view().GetTile(4, 3)->data->pickupData);
  EXPECT_EQ(view().GetTile(4, 3)->data->pickupData->type, core::PickupType::Coin);
  EXPECT_FALSE(view().GetTile(4, 1)->data->pickupData);
  panel()->CreateOrDeletePickUp(core::PickupType::Coin);
  EXPECT_FALSE(view().GetTile(4, 3)->data->pickupData);

  // The property panel sets and deletes a point pickup on the selected tile itself.
  auto* property = devtools::TerrainEditorGuiPropertySelectController::Instance();
  ASSERT_NE(property, nullptr);
  property->SelectPickupProperty();
  property->ActiveSelectPanel(false);
  ASSERT_TRUE(view().GetTile(4, 1)->data->pickupData);
  EXPECT_EQ(view().GetTile(4, 1)->data->pickupData->type, core::PickupType::Point);
  EXPECT_EQ(panel()->warningLabel, "Pickup tulajdonságok beállítása sikeres.");
  property->SelectPickupProperty();
  property->DeleteProperty();
  EXPECT_FALSE(view().GetTile(4, 1)->data->pickupData);
  EXPECT_FALSE(property->type);
  Select(9, 9);
  property->SelectPickupProperty();
  EXPECT_EQ(panel()->warningLabel, "Nem jelöltél ki elemet.");
  EXPECT_FALSE(property->type);
}

TEST_F(EditorEditsTest, PickupCountsByLaneRefreshOnlyWhenAsked) {
  for (int32_t row : {1, 7, 8, 15, 16, 30}) {
    core::TileData cell(TileType::Basic, Position(1, row));
    cell.pickupData = std::make_shared<core::PickupData>(core::PickupType::Point);
    view().CreateTile(cell);
  }
  core::TileData coin(TileType::Basic, Position(2, 1));
  coin.pickupData = std::make_shared<core::PickupData>(core::PickupType::Coin);
  view().CreateTile(coin);
  EXPECT_EQ(panel()->easyPickupLabel, "Easy pickup: 0");
  panel()->RefreshPickupGUI();
  EXPECT_EQ(panel()->easyPickupLabel, "Easy pickup: 2");
  EXPECT_EQ(panel()->normalPickupLabel, "Normal pickup: 2");
  EXPECT_EQ(panel()->hardPickupLabel, "Hard pickup: 2");
}

TEST_F(EditorEditsTest, ACheckpointTakesAValueWithinTheCosts) {
  Create(TileType::Checkpoint, 6, 2, 1);
  EXPECT_TRUE(panel()->checkpointProperty);
  EXPECT_EQ(panel()->checkpointInputField, "-1");
  const auto costs = static_cast<int32_t>(editor()->configDatabase->checkpointConfig.checkpointCosts.size());
  ASSERT_GE(costs, 2);
  auto type = [&](const std::string& text) {
    panel()->InputFieldActive();
    panel()->checkpointInputField = text;
    panel()->OnChacngeCheckpointInputField();
    panel()->InputFieldDeactive();
  };
  const Position cell(6, 2);
  type(std::to_string(costs));  // out of range: a cell without a value stays without one
  EXPECT_FALSE(editor()->checkpointValues.Contains(cell));
  type("1");
  EXPECT_EQ(*editor()->checkpointValues.Find(cell), 1);
  type("-3");
  type("x");
  EXPECT_EQ(*editor()->checkpointValues.Find(cell), 1);
  type(" 0 ");
  EXPECT_EQ(*editor()->checkpointValues.Find(cell), 0);
  // Not while the field has no focus.
  panel()->checkpointInputField = "1";
  panel()->OnChacngeCheckpointInputField();
  EXPECT_EQ(*editor()->checkpointValues.Find(cell), 0);
  // The panel follows the selection.
  Select(7, 2);
  EXPECT_FALSE(panel()->checkpointProperty);
  Select(6, 2);
  EXPECT_EQ(panel()->checkpointInputField, "0");
}

}  // namespace
