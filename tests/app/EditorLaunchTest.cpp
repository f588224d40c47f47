// The level editor from the command line, in process as main() opens it: --editor the editor
// menu, --edit LEVEL the terrain editor with that level on the grid; a name the editor would
// refuse is refused when the line is read.
#include "app/AppFixture.h"
#include "app/EditorLaunch.h"
#include "core/levels/EditedLevel.h"
#include "devtools/DevTools.h"
#include "devtools/editor/MainMenuPanelController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "gameplay/view/Level.h"

namespace apptest {
namespace {

// Adds the devtools setup to the common app fixture, because the scenes and controllers these
// tests wait for belong to devtools.
class EditorLaunchTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    devtools::Install();
  }
  // Scene registrations are static in SceneManager, so indices 5 and 6 are taken out again here
  // and do not carry over into the next test.
  void TearDown() override {
    AppFixture::TearDown();
    for (int i : {5, 6}) engine::SceneManager::Unregister(i);
  }
  static bool InScene(core::Scenes scene) {
    return engine::SceneManager::ActiveScene().buildIndex() == static_cast<int>(scene);
  }
};

TEST_F(EditorLaunchTest, EditorOpensTheEditorMenu) {
  const auto cl = app::CommandLine::Parse({"--headless", "--editor"});
  ASSERT_TRUE(cl.error.empty()) << cl.error;
  ASSERT_TRUE(app::OpenLevelEditor(cl));
  // A true result from OpenLevelEditor does not mean the scene is up yet, so the test steps
  // frames, at most 300, until the scene and its controller are both there.
  EXPECT_TRUE(StepUntil(
      [] {
        return InScene(core::Scenes::EditorMenu) &&
               engine::SceneManager::FindObjectOfType<devtools::MainMenuPanelController>();
      },
      300));
}

TEST_F(EditorLaunchTest, EditOpensTheTerrainEditorWithThatLevelOnTheGrid) {
  const auto cl = app::CommandLine::Parse({"--headless", "--edit", "brq1_001"});
  ASSERT_TRUE(cl.error.empty()) << cl.error;
  ASSERT_TRUE(app::OpenLevelEditor(cl));
  ASSERT_TRUE(StepUntil(
      [] { return InScene(core::Scenes::TerrainEditor) && devtools::TerrainEditorController::Instance(); },
      300));
  // Loading the level directly first makes a missing or unreadable level fail here, not as an
  // empty grid below.
  const auto packaged = core::EditedLevel::Load("brq1_001");
  ASSERT_NE(packaged, nullptr);
  auto* editor = devtools::TerrainEditorController::Instance();
  // The level pointer can still be null in the first frames, so it is tested before its tiles are
  // read.
  EXPECT_TRUE(StepUntil([&] { return editor->level && !editor->level->tiles.empty(); }, 30))
      << "the level is loaded two frames after the editor starts";
  EXPECT_EQ(devtools::TerrainEditorPanelController::Instance()->saveNameInputField, "brq1_001");
}

TEST_F(EditorLaunchTest, ANameTheEditorWouldRefuseIsAnErrorAndNoRunOrEditorOpens) {
  // The names cover path separators, the empty name, a dot, a space and a length of 65, one over
  // the limit of 64.
  for (const std::string& bad :
       std::vector<std::string>{"../brq1_001", "a/b", "", "level.txt", "new level", std::string(65, 'a')}) {
    SCOPED_TRACE(bad);
    const auto cl = app::CommandLine::Parse({"--headless", "--edit", bad});
    EXPECT_NE(cl.error.find("--edit needs a level name of 1 to 64 letters, digits"), std::string::npos)
        << cl.error;
    EXPECT_FALSE(app::OpenLevelEditor(cl));
  }
  // Exactly 64 letters still pass, as do capitals, an underscore and a hyphen.
  EXPECT_TRUE(app::CommandLine::Parse({"--edit", std::string(64, 'a')}).error.empty());
  EXPECT_TRUE(app::CommandLine::Parse({"--edit", "My_level-2"}).error.empty());
  // A line without an editor option parses cleanly and still gives false, so false alone does not
  // signal an error.
  EXPECT_FALSE(app::OpenLevelEditor(app::CommandLine::Parse({"--headless"})));
}

}  // namespace
}  // namespace apptest
