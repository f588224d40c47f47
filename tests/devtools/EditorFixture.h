/*
 * Redirects the engine to throwaway folders, registers the scenes and drives the editor through
 * its controllers as a user would. SetUp prepares paths, registries and scene builders, but opens
 * nothing; a test calls OpenEditor before it uses editor(), panel() or view(). The helpers then
 * change the selection and the palette, and read the result back from the tiles of the view.
 * Engine state is global, so TearDown puts back the paths found at construction. Frames advance
 * only through Step and StepUntil.
 */
#pragma once
// The terrain editor scene (and the game scene its test play goes to) on a private data folder
// and a private asset root searched first, stepped frame by frame without drawing unless asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "audio/AudioTemplates.h"
#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/registries/RegistryTemplates.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CoreLayoutKinds.h"
#include "devtools/DevTools.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/GameScene.h"
#include "gameplay/view/Level.h"
#include "gameplay/view/Tile.h"
#include "meta/MetaSetup.h"
#include "screens/GameScreens.h"
#include "screens/ScreensSetup.h"
#include "support/TempFolder.h"

namespace editortest {

class EditorFixture : public ::testing::Test {
 protected:
  // The paths are read here, before SetUp redirects them. Rendering is off by default; a test that
  // reads pixels passes its own options.
  explicit EditorFixture(engine::EngineOptions options = engine::EngineOptions{.render = false})
      : savedData_(engine::AppPaths::DataFolder()),
        savedRoots_(engine::AppPaths::AssetRoots()),
        engine_(options) {}

  void SetUp() override {
    engine::AppPaths::SetDataFolder(data_.path());
    // Must follow the change of folder, so that the settings come from the private one.
    engine::Settings::Reload();
    auto roots = savedRoots_;
    // In first place a test's level hides a shipped one of the same name, while all other assets
    // are still found in the usual roots.
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    // An output stream does not create folders, so AddPackagedLevel needs this one to exist.
    std::filesystem::create_directories(assets_.path() / "LevelSaveFiles");
    engine::Resources::ClearCache();
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    audio::AudioTemplates::Register();
    screens::Install();
    meta::Install();
    devtools::Install();
    engine::SceneManager::Register(static_cast<int>(core::Scenes::MainMenu), "MainMenu",
                                   [](engine::Scene&) {});
    // The builder captures this fixture and reads gameOptions at each build, so a test may change
    // the options after SetUp.
    engine::SceneManager::Register(gameplay::GameScene::kBuildIndex, "Ingame", [this](engine::Scene& s) {
      gameplay::GameScene::Build(s, gameOptions);
      screens::GameScreens::Build(s);
    });
  }
  void TearDown() override {
    // The scenes go down while the private folders are still in place. The cache is cleared after
    // the roots are restored and the settings are reloaded after the data folder is, so nothing of
    // this test reaches the next.
    engine::SceneManager::Shutdown();
    for (int i : {2, 4}) engine::SceneManager::Unregister(i);
    engine::AppPaths::SetAssetRoots(savedRoots_);
    engine::Resources::ClearCache();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }

  // Opens the terrain editor with a hand-off and runs its set-up (and a load it asks for).
  void OpenEditor(const std::string& name = "", bool load = false) {
    core::HandOffTable table;
    table["name"] = name;
    table["loadTerrain"] = load;
    core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, false, std::move(table), false);
    Step(5);
    // A fatal check in a helper leaves only the helper; the calling test goes on.
    ASSERT_NE(editor(), nullptr);
    ASSERT_NE(panel(), nullptr);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Step();
  }
  // Tests the condition before each frame, so one that already holds costs no frame. It is
  // evaluated once more for the result and must therefore have no side effects.
  bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) engine_.Step();
    return done();
  }

  static devtools::TerrainEditorController* editor() { return devtools::TerrainEditorController::Instance(); }
  static devtools::TerrainEditorPanelController* panel() {
    return devtools::TerrainEditorPanelController::Instance();
  }
  // Valid only while the editor scene is open, since it dereferences the instance.
  static gameplay::Level& view() { return *editor()->level; }

  void Select(int32_t column, int32_t row) { editor()->SetSelectItemPosition(core::Position(column, row)); }
  // The palette's type (the size left as it is).
  void Choose(core::TileType type) { panel()->SelectPanelSelectType(type); }
  // Acts at the selected cell, so type, size and selection must all be set before the last call.
  // They stay set afterwards.
  void Create(core::TileType type, int32_t column, int32_t row, int32_t size, bool fillBase = false) {
    Choose(type);
    panel()->basicLevel = size;
    Select(column, row);
    panel()->Create(fillBase);
  }
  // The tile type at a cell of the view (Empty where none stands).
  static core::TileType At(int32_t column, int32_t row) {
    gameplay::Tile* tile = view().GetTile(column, row);
    return tile ? tile->type() : core::TileType::Empty;
  }
  // The filled cells of a column from `fromRow` up to `toRow`, as one letter each ('.' none).
  static std::string Column(int32_t column, int32_t fromRow, int32_t toRow) {
    // Both ends are included and the lowest row comes first: tiles on rows 0 and 1, read from -1
    // to 4, give ".##...".
    std::string out;
    for (int32_t r = fromRow; r <= toRow; ++r) out += Letter(At(column, r));
    return out;
  }
  static char Letter(core::TileType type) {
    switch (type) {
      case core::TileType::Empty:
        return '.';
      case core::TileType::Basic:
        return '#';
      case core::TileType::Start:
        return 'S';
      case core::TileType::End:
        return 'E';
      case core::TileType::Spike:
        return '^';
      case core::TileType::CeilingSpike:
        return 'v';
      case core::TileType::Spring:
        return 's';
      case core::TileType::Checkpoint:
        return 'c';
      case core::TileType::Grow1:
        return 'g';
      case core::TileType::MovingFromRight:
        return '<';
      default:
        // A type without a letter shows up as a mismatch instead of passing for an empty cell.
        return '?';
    }
  }

  // A packaged level of this test's asset root.
  void AddPackagedLevel(const std::string& name, const core::LevelData& level) {
    std::ofstream(assets_.path() / "LevelSaveFiles" / (name + ".txt"), std::ios::binary)
        << "\xEF\xBB\xBF"
        << core::SerializedLevelDataManager::Serialize(core::SerializedLevelDataManager::Encode(level));
    // Drops anything cached from before the file was written, so the next load sees the new level.
    engine::Resources::ClearCache();
  }
  // Takes the name as it is on disk: a level saved as Test03 is found under test03. The file need
  // not exist.
  std::filesystem::path SavedFile(const std::string& file) const {
    return data_.path() / "LevelSaveFiles" / (file + ".txt");
  }
  // Binary mode keeps the bytes exact for comparison. A missing file reads as an empty string.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  gameplay::GameSceneOptions gameOptions;
  testsupport::TempFolder data_, assets_;
  std::filesystem::path savedData_;
  std::vector<std::filesystem::path> savedRoots_;
  // Declared last, so it is destroyed first, while the temporary folders still exist.
  engine::Engine engine_;
};

}  // namespace editortest
