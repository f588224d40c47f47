/*
 * Turns courses drawn as text into level files, plays them in a headless engine one fixed frame at
 * a time, and puts the process-wide paths and settings back afterwards. Course builds the level
 * data, AddLevel and AddAsset write files into a temporary root placed ahead of the normal ones,
 * and Load steps the scene until the ball has appeared. From there Step feeds the presses queued
 * by TapAt into the engine's input, while the handlers from Subscribe append to the event lists.
 * Add files before Load and queue taps after it, since tap times come from the loaded level's
 * clock.
 */
#include "RunFixture.h"

#include <fstream>

#include "core/levels/LevelTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"

namespace runtest {

std::shared_ptr<core::LevelData> Course(const std::vector<std::string>& rows) {
  std::vector<std::string> plain = rows;
  // Grid gets plain Basic tiles in place of 'p' and '$'; the pickups are attached afterwards from
  // the untouched rows.
  for (auto& row : plain)
    for (char& ch : row)
      if (ch == 'p' || ch == '$') ch = '#';
  auto level = leveltest::Grid(plain);
  const auto height = static_cast<int32_t>(rows.size());
  for (int32_t i = 0; i < height; ++i)
    for (int32_t c = 0; c < static_cast<int32_t>(rows[i].size()); ++c) {
      const char ch = rows[i][c];
      if (ch != 'p' && ch != '$') continue;
      // Text rows run top down while tile rows count from the bottom: with 4 rows, text row 0
      // lands at y 3 and text row 3 at y 0.
      level->tiles.At(c, height - 1 - i)->pickupData =
          std::make_shared<core::PickupData>(ch == 'p' ? core::PickupType::Point : core::PickupType::Coin);
    }
  return level;
}

RunHarness::RunHarness(gameplay::GameSceneOptions options, double fixedStep, bool draw)
    : savedData_(engine::AppPaths::DataFolder()),
      savedRoots_(engine::AppPaths::AssetRoots()),
      engine_(engine::EngineOptions{.headless = true,
                                    .render = draw,
                                    .width = draw ? kDrawWidth : 1280,
                                    .height = draw ? kDrawHeight : 720,
                                    .fixedStep = fixedStep}) {
  // The folder moves before the reload, so the settings are read from this run's own folder.
  engine::AppPaths::SetDataFolder(data_.path());
  engine::Settings::Reload();
  auto roots = savedRoots_;
  roots.insert(roots.begin(), assets_.path());
  engine::AppPaths::SetAssetRoots(roots);
  std::filesystem::create_directories(assets_.path() / "LevelSaveFiles");
  engine::Resources::ClearCache();
  core::RegistryTemplates::Register();
  engine::SceneManager::Register(2, "MainMenu", [](engine::Scene&) {});
  // The options are captured by value because the builder runs on a later frame, when the
  // constructor's parameter is gone.
  engine::SceneManager::Register(4, "Ingame",
                                 [options](engine::Scene& s) { gameplay::GameScene::Build(s, options); });
}

RunHarness::~RunHarness() {
  // The handlers go first, as they point into this harness. The scene then shuts down while the
  // temporary folders are still in force, so a save written on the way out lands there and not in
  // the restored data folder.
  subscriptions_.clear();
  engine::SceneManager::Shutdown();
  engine::AppPaths::SetAssetRoots(savedRoots_);
  engine::Resources::ClearCache();
  engine::AppPaths::SetDataFolder(savedData_);
  engine::Settings::Reload();
}

void RunHarness::AddLevel(const std::string& name, const core::LevelData& level) {
  const std::string text =
      core::SerializedLevelDataManager::Serialize(core::SerializedLevelDataManager::Encode(level));
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // cache is cleared.
  std::ofstream(assets_.path() / "LevelSaveFiles" / (name + ".txt")) << text;
  engine::Resources::ClearCache();
}

void RunHarness::AddAsset(const std::string& relativePath, const std::string& text) {
  const auto path = assets_.path() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
  engine::Resources::ClearCache();
}

bool RunHarness::Load(const core::HandOffTable& table, int maxFrames) {
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
  engine_.Step();  // the scene is built at the end of this frame
  // Subscribing before the set-up frames lets events raised during set-up be recorded too.
  Subscribe();
  for (int i = 0; i < maxFrames; ++i) {
    engine_.Step();
    auto* g = gameplay::GameController::Instance();
    // A missing controller or a failed set-up ends the wait at once instead of using up maxFrames.
    if (!g || g->setupFailed()) return false;
    if (g->state == gameplay::GameState::BallAppeared) return true;
  }
  return false;
}

void RunHarness::Subscribe() {
  // Drops the handlers of an earlier load; events and actions already recorded are kept.
  subscriptions_.clear();
  auto* g = gameplay::GameController::Instance();
  if (!g) return;
  auto name = [this](const char* n) { return [this, n] { events.push_back(n); }; };
  subscriptions_.push_back(g->onInitialized.Subscribe(name("initialized")));
  subscriptions_.push_back(g->onGameStarted.Subscribe(name("started")));
  subscriptions_.push_back(g->onBallKilled.Subscribe(name("killed")));
  subscriptions_.push_back(g->onBallFinished.Subscribe(name("finished")));
  subscriptions_.push_back(g->onRefreshShieldCounter.Subscribe(name("shield")));
  subscriptions_.push_back(g->onGameEnded.Subscribe(
      [this](bool success) { events.push_back(success ? "ended success" : "ended failure"); }));
  subscriptions_.push_back(g->onCheckpoint.Subscribe(
      [this](const std::shared_ptr<core::TileData>&) { events.push_back("checkpoint"); }));
  subscriptions_.push_back(
      g->onPickup.Subscribe([this](const std::shared_ptr<core::TileData>&) { events.push_back("pickup"); }));
  subscriptions_.push_back(
      g->ballController->onBallAction.Subscribe([this](gameplay::BallAction a) { actions.push_back(a); }));
  subscriptions_.push_back(
      g->ballController->onLaneChange.Subscribe([this](core::LaneType) { events.push_back("lane"); }));
}

void RunHarness::TapAt(int32_t beat, float lead, float hold) {
  // With a beat length of 0.5 s, beat 4 and the default lead and hold give a press from 1.96 s to
  // 2.03 s.
  const double t = beat * static_cast<double>(clock().Timeline().GetBeatLength());
  presses_.push_back({t - lead, t + hold});
}

void RunHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    auto* g = gameplay::GameController::Instance();
    if (g && g->beatController && g->beatController->running) {
      // A press injected now lands on the next frame, at the clock's next time.
      const double next = g->beatController->currentTime + engine::Time::deltaTime();
      for (auto& p : presses_) {
        // One pass either presses or releases, so even a hold shorter than a frame keeps the
        // button down for one frame.
        if (!p.pressed && next >= p.down) {
          engine::Input::InjectPress(engine::Button::Jump);
          p.pressed = true;
        } else if (p.pressed && !p.released && next >= p.up) {
          engine::Input::InjectRelease(engine::Button::Jump);
          p.released = true;
        }
      }
    }
    engine_.Step();
  }
}

bool RunHarness::RunToEnd(int maxFrames) {
  // At the default step of 1/60 s, 6000 frames are 100 s of play. Load must have succeeded first,
  // because game() dereferences the controller.
  for (int i = 0; i < maxFrames; ++i) {
    Step();
    const auto s = game().state;
    if (s == gameplay::GameState::FinishedSuccess || s == gameplay::GameState::FinishedFailed) return true;
  }
  return false;
}

}  // namespace runtest
