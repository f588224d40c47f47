// The terrain editor's grid: a tap becomes a cell through the camera, the selection and its
// announcement, and the camera's drag, steps and jump to the selection.
#include <SDL.h>
#include <gtest/gtest.h>

#include "devtools/EditorFixture.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/view/Tile.h"
#include "gameplay/view/ViewTemplates.h"

namespace {

using core::Position;
using devtools::TerrainEditorCameraController;

class EditorGridTest : public editortest::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor();
    raised_ = editor()->NewPositionSelectedEvent.Subscribe([this](Position p) { announced.push_back(p); });
  }
  static engine::Camera& camera() { return *editor()->mainCamera; }
  static TerrainEditorCameraController& cameraController() {
    return *TerrainEditorCameraController::Instance();
  }
  // A press and release at a screen point, a frame each.
  void Tap(engine::Vector2 screen) {
    engine::Input::InjectPointer(screen, true);
    Step();
    engine::Input::InjectPointer(screen, false);
    Step();
  }
  engine::Vector2 ScreenOf(engine::Vector2 world) { return camera().WorldToScreenPoint(world); }

  std::vector<Position> announced;
  engine::Subscription raised_;
};

TEST_F(EditorGridTest, WorldPointsFallInTheCellWhoseCentreIsNearest) {
  // Cells are 100 x 90, cell (c, r) centred on (100c + 50, 90r - 45); halves go to the even cell.
  struct Case {
    engine::Vector2 world;
    Position cell;
  };
  for (const Case& c : {Case{{250, 45}, {2, 1}}, Case{{300, 45}, {2, 1}}, Case{{400, 45}, {4, 1}},
                        Case{{299, 89}, {2, 1}}, Case{{201, 1}, {2, 1}}, Case{{250, 0}, {2, 0}},
                        Case{{250, 90}, {2, 2}}, Case{{50, -45}, {0, 0}}, Case{{1050, 855}, {10, 10}}})
    EXPECT_EQ(editor()->CellAt(c.world), c.cell) << c.world.x << ", " << c.world.y;
}

TEST_F(EditorGridTest, ATapSelectsTheCellUnderItAndTheMarkerStandsOnIt) {
  ASSERT_EQ(editor()->selectedTileData.position, Position(0, 1));  // the start cell
  const engine::Vector2 centre = editor()->CellCenter({3, 2});
  Tap(ScreenOf(centre));
  EXPECT_EQ(editor()->selectedTileData.position, Position(3, 2));
  EXPECT_EQ(announced, std::vector<Position>{Position(3, 2)});
  EXPECT_EQ(panel()->positionStatusLabel, "Position: {x:3; y:2}");
  EXPECT_EQ(editor()->GetSelectItemActualPosition(), Position(3, 2));
  EXPECT_EQ(editor()->selectObject->transform().position().x, centre.x);

  // Near a cell's edge still that cell; the same cell again announces nothing.
  Tap(ScreenOf(centre + engine::Vector2(40, -40)));
  EXPECT_EQ(announced.size(), 1u);
  panel()->positionStatusLabel = "unchanged";
  editor()->SetSelectItemPosition({3, 2});
  EXPECT_EQ(panel()->positionStatusLabel, "unchanged");
}

TEST_F(EditorGridTest, ATileIsDrawnInTheCellItStandsInAndATapOnItSelectsIt) {
  // A lone tile and the top of a column: the top face of each lies on its cell's top edge, so
  // what a developer taps is the tile the marker then frames.
  Create(core::TileType::Basic, 2, 1, 1);
  Create(core::TileType::Basic, 5, 1, 3);
  for (const Position cell : {Position(2, 1), Position(5, 3)}) {
    SCOPED_TRACE(testing::Message() << cell.index << ", " << cell.height);
    const gameplay::Tile* tile = view().GetTile(cell);
    ASSERT_NE(tile, nullptr);
    const engine::Vector2 centre = editor()->CellCenter(cell), point = tile->transform().position();
    EXPECT_FLOAT_EQ(point.x, centre.x);
    EXPECT_FLOAT_EQ(point.y + gameplay::ViewTemplates::kTileTop, centre.y + 45);
    Tap(ScreenOf(point + engine::Vector2(0, gameplay::ViewTemplates::kTileTop - 10)));  // just under its face
    EXPECT_EQ(editor()->selectedTileData.position, cell);
    Tap(ScreenOf(point + engine::Vector2(0, gameplay::ViewTemplates::kTileTop + 10)));  // just over it
    EXPECT_EQ(editor()->selectedTileData.position, Position(cell.index, cell.height + 1));
  }
}

TEST_F(EditorGridTest, CellsLeftOrBelowTheGridAreRefusedWithAMessage) {
  Select(5, 5);
  editor()->SetSelectItemPosition({-2, 3});
  EXPECT_EQ(editor()->selectedTileData.position, Position(0, 3));
  EXPECT_EQ(panel()->warningLabel, devtools::TerrainEditorController::kOutsideMessage);
  editor()->SetSelectItemPosition({-1, -1});
  EXPECT_EQ(editor()->selectedTileData.position, Position(0, 0));
  // The message goes away by itself.
  StepUntil([] { return panel()->warningLabel.empty(); }, 300);
  EXPECT_TRUE(panel()->warningLabel.empty());
}

TEST_F(EditorGridTest, ATapOnThePanelSelectsNothing) {
  Select(1, 1);
  announced.clear();
  const float top = editor()->Blocker().y;
  ASSERT_GT(top, 0);
  const engine::Vector2 onPanel{400, top + 5};
  Tap(onPanel);
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(editor()->selectedTileData.position, Position(1, 1));
}

TEST_F(EditorGridTest, ADragPansTheCameraAndLeavesSelectionOffUntilTurnedOn) {
  Select(1, 1);
  announced.clear();
  const engine::Vector2 before = camera().transform().position();
  const engine::Vector2 start{640, 300};
  engine::Input::InjectPointer(start, true);
  Step();
  engine::Input::InjectPointer(start + engine::Vector2(40, 0), true);  // past a quarter cell: a drag
  Step();
  engine::Input::InjectPointer(start + engine::Vector2(80, 0), true);
  Step();
  engine::Input::InjectPointer(start + engine::Vector2(80, 0), false);
  Step(2);
  EXPECT_LT(camera().transform().position().x, before.x);  // the world follows the finger
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(editor()->selectActive);
  EXPECT_FALSE(cameraController().cameraMoving);

  Tap(ScreenOf(editor()->CellCenter({4, 4})));
  EXPECT_TRUE(announced.empty());
  panel()->Select(true);
  Tap(ScreenOf(editor()->CellCenter({4, 4})));
  EXPECT_EQ(editor()->selectedTileData.position, Position(4, 4));
}

TEST_F(EditorGridTest, TypingSuspendsSelectionAndTheCamera) {
  panel()->InputFieldActive();
  EXPECT_FALSE(editor()->selectActive);
  EXPECT_FALSE(cameraController().activeController);
  Tap(ScreenOf(editor()->CellCenter({6, 2})));
  EXPECT_NE(editor()->selectedTileData.position, Position(6, 2));
  panel()->InputFieldDeactive();
  Tap(ScreenOf(editor()->CellCenter({6, 2})));
  EXPECT_EQ(editor()->selectedTileData.position, Position(6, 2));
}

TEST_F(EditorGridTest, StepButtonsMoveByTheStepAndTheCameraCanJumpToTheSelection) {
  auto& cam = cameraController();
  EXPECT_EQ(cam.movingSpeed, 95);  // (100 + 90) / 2
  struct Case {
    const char* direction;
    engine::Vector2 step;
  };
  for (const Case& c : {Case{"Up", {0, 95}}, Case{"Down", {0, -95}}, Case{"Left", {-95, 0}},
                        Case{"Right", {95, 0}}, Case{"", {0, 0}}, Case{"up", {0, 0}}}) {
    const engine::Vector2 before = cam.transform().position();
    panel()->MovingCamera(c.direction);
    const engine::Vector2 moved = cam.transform().position() - before;
    EXPECT_EQ(moved.x, c.step.x) << c.direction;
    EXPECT_EQ(moved.y, c.step.y) << c.direction;
  }
  Select(7, 3);
  cam.CameraToSelected();
  const engine::Vector2 marker = editor()->selectObject->transform().position();
  EXPECT_EQ(cam.transform().position().x, marker.x);
  EXPECT_EQ(cam.transform().position().y, marker.y + 180);
}

// The editor's panel as drawn headless (the software renderer).
class EditorPanelPictureTest : public editortest::EditorFixture {
 protected:
  EditorPanelPictureTest() : EditorFixture(engine::EngineOptions{}) {}
};

TEST_F(EditorPanelPictureTest, ThePanelsSeparatorsRunTheFullWidth) {
  OpenEditor("brq1_001", true);
  Step(5);
  // The line under the file buttons, as thick at the right end as at a quarter of the width.
  const int w = engine_.renderer()->width(), h = engine_.renderer()->height(), rows = 14;
  SDL_Surface* shot = engine_.renderer()->ReadPixels(
      engine::Rect{0, static_cast<float>(h - 30 - rows), static_cast<float>(w), static_cast<float>(rows)});
  ASSERT_NE(shot, nullptr);
  const auto at = [&](int x, int y) {  // y from the band's top (the buttons' lip)
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch)[x];
  };
  // From under the lip to above the palette's first row every row is one colour across.
  int lineRows = 0;
  for (int y = 1; y < 8; ++y) {
    EXPECT_EQ(at(w * 3 / 4, y), at(w / 4, y)) << "row " << y;
    EXPECT_EQ(at(w - 20, y), at(w / 4, y)) << "row " << y;
    if (at(w / 4, y) != at(w / 4, 1)) ++lineRows;
  }
  EXPECT_GT(lineRows, 0) << "a separator under the file buttons";
  SDL_FreeSurface(shot);
}

}  // namespace
