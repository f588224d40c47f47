// The level editor on the software renderer at 1280 x 720, with a level of 1,000 columns.
//
// BM_EditorFrame opens the terrain editor on that level and draws frame after frame while the
// camera pans across the whole level and back (one step button press a frame) and a tile is
// created every tenth frame; each frame's update and draw (the tool panel included) are timed
// together. "worst_ms" is the slowest frame (aim: at most 4 ms), "worst_cpu_ms" the most processor
// time a frame took (the same without the time other processes took), "mean_ms" the mean.
// BM_EnterTestPlay times the test play button: the save (with its backup), the game scene's
// load and set-up up to its first drawn frame with the run initialised (aim: under 300 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchQuiet.h"
#include "FrameTimes.h"
#include "app/AppInstall.h"
#include "app/RunLauncher.h"
#include "core/levels/EditedLevel.h"
#include "core/levels/FileManager.h"
#include "core/levels/LevelData.h"
#include "core/levels/SerializedLevelDataManager.h"
#include "core/scenes/SceneLoader.h"
#include "devtools/editor/TerrainEditorCameraController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "devtools/editor/TerrainEditorPanelController.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "gameplay/GameController.h"
#include "gameplay/view/Level.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kColumns = 1000;
const std::string kLevel = "bench1000";

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A course of 1,000 columns as the packaged stages are made: a floor with steps, spikes, springs,
// checkpoints and pickups, saved in the data folder as the editor saves it.
void SaveLongLevel() {
  std::vector<std::vector<int32_t>> rows(24, std::vector<int32_t>(kColumns, 0));
  auto set = [&](int32_t c, int32_t r, int32_t code) { rows[23 - r][c] = code; };
  for (int32_t c = 0; c < kColumns; ++c) {
    const int32_t top = 2 + (c / 7) % 4 + (c / 200) * 4;
    for (int32_t r = 0; r < top; ++r) set(c, r, 1);
    const int32_t code = c == 0              ? 2
                         : c == kColumns - 1 ? 3
                         : c % 23 == 0       ? 16
                         : c % 17 == 0       ? 6
                         : c % 11 == 0       ? 4
                                             : 1;
    set(c, top, code);
  }
  auto level = core::LevelData::CreateFromArray(rows);
  for (int32_t c = 3; c < kColumns; c += 5)
    if (auto tile = level->tiles.At(c, 5)) tile->pickupData = std::make_shared<core::PickupData>();
  core::SerializedLevelDataManager manager;
  manager.SaveLevelData(core::EditedLevel::FileName(kLevel), *level, true, false,
                        core::FileManager::DirectoryType::GameDirectory, core::FileManager::FileType::Level);
}

// The editor open on the long level; false when it did not get there.
bool OpenEditor(engine::Engine& engine) {
  core::HandOffTable table;
  table["name"] = kLevel;
  table["loadTerrain"] = true;
  core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, false, std::move(table), false);
  for (int i = 0; i < 30; ++i) {
    engine.Step();
    auto* editor = devtools::TerrainEditorController::Instance();
    if (editor && editor->level && editor->level->tiles.size() > 1000) return true;
  }
  return false;
}

void BM_EditorFrame(benchmark::State& state) {
  bench::Quiet();
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  app::InstallServices();
  app::RunLauncher::RegisterScenes({});
  SaveLongLevel();
  if (!OpenEditor(engine)) {
    state.SkipWithError("the editor did not open the level");
    return;
  }
  auto* panel = devtools::TerrainEditorPanelController::Instance();
  auto* editor = devtools::TerrainEditorController::Instance();
  for (int i = 0; i < 10; ++i) engine.Step();  // the palette sample and the first rasters
  double total = 0, worst = 0, worstCpu = 0;
  int64_t frames = 0;
  const int32_t steps = kColumns * 100 / 95;  // step presses across the level
  for (auto _ : state) {
    for (int32_t i = 0; i < 2 * steps; ++i) {
      panel->MovingCamera(i < steps ? "Right" : "Left");
      if (i % 10 == 0) {
        editor->SetSelectItemPosition(editor->CellAt(editor->mainCamera->transform().position()));
        panel->Create(false);
      }
      const auto t0 = Clock::now();
      const double c0 = bench::CpuMs();
      engine.Step();
      const double ms = Ms(Clock::now() - t0);
      total += ms;
      worst = std::max(worst, ms);
      worstCpu = std::max(worstCpu, bench::CpuMs() - c0);
      ++frames;
    }
  }
  state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
  state.counters["worst_ms"] = worst;
  state.counters["worst_cpu_ms"] = worstCpu;
  state.counters["tiles"] = static_cast<double>(editor->level->tiles.size());
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EnterTestPlay(benchmark::State& state) {
  bench::Quiet();
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  app::InstallServices();
  app::RunLauncher::RegisterScenes({});
  SaveLongLevel();
  double worst = 0, total = 0;
  int64_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!OpenEditor(engine)) {
      state.SkipWithError("the editor did not open the level");
      return;
    }
    state.ResumeTiming();
    const auto t0 = Clock::now();
    devtools::TerrainEditorPanelController::Instance()->TestLevel();
    bool ready = false;
    for (int i = 0; i < 120 && !ready; ++i) {
      engine.Step();
      auto* game = gameplay::GameController::Instance();
      ready = game && game->state != gameplay::GameState::Uninitialized;
    }
    const double ms = Ms(Clock::now() - t0);
    if (!ready) {
      state.SkipWithError("the test run did not start");
      return;
    }
    worst = std::max(worst, ms);
    total += ms;
    ++entries;
  }
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = entries ? total / static_cast<double>(entries) : 0;
}
BENCHMARK(BM_EnterTestPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
