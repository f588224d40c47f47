/*
 * Runs the in-game scene in a headless engine so that a test can act as the player. Construction
 * redirects process-wide state (asset roots, data folder, settings, random seed, scene registry),
 * and destruction puts the paths back and drops what was cached. A test first writes its courses
 * with AddLevel, then calls Load or LoadStage; game(), save() and Root() dereference singletons,
 * so they are for use after that has succeeded. From then on time moves through Step, which also
 * feeds the planned taps into the input.
 */
#pragma once
// The game scene with its screens, played headless: small courses written as level files into a
// private asset root, a private data folder (save and settings), the scene loaded with a
// hand-off, taps pressed at chosen beats, buttons pressed by their panel messages, and optional
// drawing for screenshots.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/levels/LevelTestSupport.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "gameplay/BallController.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "platform/PlatformChecker.h"
#include "screens/GameScreens.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/IngameGui.h"
#include "screens/results/ResultsGui.h"
#include "support/TempFolder.h"

namespace screenstest {

// Rows top first as in leveltest::Grid, plus 'p' / '$': a basic tile with a point / a coin.
inline std::shared_ptr<core::LevelData> Course(const std::vector<std::string>& rows) {
  // Grid gets a copy in which both pickup letters are ordinary '#' tiles; the pickups are attached
  // afterwards from the untouched rows.
  std::vector<std::string> plain = rows;
  for (auto& row : plain)
    for (char& ch : row)
      if (ch == 'p' || ch == '$') ch = '#';
  auto level = leveltest::Grid(plain);
  const auto height = static_cast<int32_t>(rows.size());
  // Rows are listed top first while tile heights count upwards, hence height - 1 - i: of two rows,
  // row 0 lands at height 1 and row 1 at height 0.
  for (int32_t i = 0; i < height; ++i)
    for (int32_t c = 0; c < static_cast<int32_t>(rows[i].size()); ++c)
      if (rows[i][c] == 'p' || rows[i][c] == '$')
        level->tiles.At(c, height - 1 - i)->pickupData = std::make_shared<core::PickupData>(
            rows[i][c] == 'p' ? core::PickupType::Point : core::PickupType::Coin);
  return level;
}

class GameScreensTest : public ::testing::Test {
 protected:
  // The initialisers read the old folder and roots before the body replaces them, so the
  // destructor has something to restore.
  explicit GameScreensTest(bool draw = false)
      : savedData_(engine::AppPaths::DataFolder()),
        savedRoots_(engine::AppPaths::AssetRoots()),
        engine_(engine::EngineOptions{.headless = true, .render = draw}) {
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    // The private root goes in front of the usual ones, which stay listed so that the scene's
    // other assets can still be found.
    auto roots = savedRoots_;
    roots.insert(roots.begin(), assets_.path());
    engine::AppPaths::SetAssetRoots(roots);
    std::filesystem::create_directories(assets_.path() / "LevelSaveFiles");
    engine::Resources::ClearCache();
    engine::Localization::Reset();
    platform::PlatformChecker::Reset();
    engine::Random::InitState(7);
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    screens::GameScreens::Register();
    // Scene 2 builds nothing; it gives a run somewhere to go when it is left, recognisable by its
    // build index.
    engine::SceneManager::Register(2, "MainMenu", [](engine::Scene&) {});
    engine::SceneManager::Register(4, "Ingame", [](engine::Scene& s) {
      gameplay::GameScene::Build(s, {});
      screens::GameScreens::Build(s);
    });
  }
  // Scenes go first, while engine_ still exists, since members are destroyed after this body. The
  // cache is cleared once the old roots are back, and the settings are reloaded once the old data
  // folder is.
  ~GameScreensTest() override {
    engine::SceneManager::Shutdown();
    engine::Time::SetTimeScale(1);
    engine::AppPaths::SetAssetRoots(savedRoots_);
    engine::Resources::ClearCache();
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }

  void AddLevel(const std::string& name, const std::vector<std::string>& rows) {
    AddLevel(name, *Course(rows));
  }
  void AddLevel(const std::string& name, const core::LevelData& level) {
    const auto data = core::SerializedLevelDataManager::Encode(level);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the cache is cleared.
    std::ofstream(assets_.path() / "LevelSaveFiles" / (name + ".txt"))
        << core::SerializedLevelDataManager::Serialize(data);
    engine::Resources::ClearCache();
  }

  // Loads the game scene and steps until the in-game display stands ready for play; `before`
  // runs once the scene's save facade exists, before the run is set up.
  bool Load(const core::HandOffTable& table, std::function<void(core::SaveManager&)> before = {},
            int maxFrames = 120) {
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
    for (int i = 0; i < maxFrames; ++i) {
      // Steps the engine directly, so planned taps are not fed in during loading.
      engine_.Step();
      // The exchange empties `before` while handing it over, so later frames skip this branch.
      if (before && core::SaveManager::Instance())
        std::exchange(before, nullptr)(*core::SaveManager::Instance());
      auto* g = gameplay::GameController::Instance();
      if (g && g->setupFailed()) return false;
      if (g && g->state == gameplay::GameState::BallAppeared && Ingame() && Ingame()->isActiveAndEnabled() &&
          g->startTimer != gameplay::GameController::kNotReady)
        return true;
    }
    return false;
  }
  bool LoadStage(const std::string& name, std::function<void(core::SaveManager&)> before = {},
                 int32_t pack = 0, int32_t level = 0) {
    core::HandOffTable t;
    t[gameplay::GameController::StageDataKey] = gameplay::StageData(name, pack, level);
    return Load(t, std::move(before));
  }

  gameplay::GameController& game() { return *gameplay::GameController::Instance(); }
  core::SaveManager& save() { return *core::SaveManager::Instance(); }
  screens::IngameGui* Ingame() { return screens::IngameGui::instance.get(); }
  screens::ResultsGui* Results() { return screens::ResultsGui::instance.get(); }
  screens::GameGuiController& Root() { return *screens::GameGuiController::Instance(); }

  // A panel's button as its layout sends it.
  static void Press(core::MenuPanel* panel, const std::string& message) {
    // A fatal assertion returns from Press alone; the calling test is marked failed but runs on.
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->SendMessage(message);
  }

  // A tap `lead` seconds before beat k of the running clock.
  void TapAt(int32_t beat, double lead = 0.04) { taps_.push_back({beat, lead, false, false}); }
  // Input has to be injected before the frame that should see it, so the clock is predicted one
  // delta ahead. With beats of 0.5 s, a tap on beat 4 with lead 0.04 is pressed before the first
  // frame predicted at 1.96 s or later and released from 2.03 s on. The else keeps press and
  // release in separate frames.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      auto* g = gameplay::GameController::Instance();
      if (g && g->beatController && g->beatController->running) {
        const double next = g->beatController->currentTime + engine::Time::deltaTime();
        const double length = g->beatController->Timeline().GetBeatLength();
        for (auto& t : taps_) {
          if (!t.down && next >= t.beat * length - t.lead) {
            engine::Input::InjectPress(engine::Button::Jump);
            t.down = true;
          } else if (t.down && !t.up && next >= t.beat * length + 0.03) {
            engine::Input::InjectRelease(engine::Button::Jump);
            t.up = true;
          }
        }
      }
      engine_.Step();
    }
  }
  // The condition is tested before each step and once more after the last, so one that already
  // holds costs no frame and one met by the final step still counts.
  bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  bool Ended() {
    const auto s = game().state;
    return s == gameplay::GameState::FinishedSuccess || s == gameplay::GameState::FinishedFailed;
  }
  // Steps until the run ended and the results screen is open and settled.
  bool RunToResults() {
    // True for a lost run as well as a won one; the outcome has to be read from game().state.
    if (!StepUntil([&] { return Ended(); })) return false;
    if (!StepUntil([&] { return Results() && Root().gameGuiPanelManager->CurrentlyOpen() == Results(); },
                   120))
      return false;
    Step(30);
    return true;
  }
  // Planned taps survive a new Load, and those not yet pressed would fire in the next run.
  void ClearTaps() { taps_.clear(); }

  // Declared before engine_ and therefore destroyed after it, so the folders outlive the engine.
  testsupport::TempFolder assets_, data_;
  std::filesystem::path savedData_;
  std::vector<std::filesystem::path> savedRoots_;
  engine::Engine engine_;

 private:
  struct Tap {
    int32_t beat;
    double lead;
    bool down, up;
  };
  std::vector<Tap> taps_;
};

}  // namespace screenstest
