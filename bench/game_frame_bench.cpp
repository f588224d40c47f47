// The game scene as a player sees it, on the software renderer at 1280 x 720, and what it takes
// to get there.
//
// BM_GameSceneFrame plays the longest stage (pack 2, stage 8) with the perfect player and draws
// every frame; each frame's update and draw are timed together (the main loop's step with a
// renderer, without presenting). "mean_ms" is over every frame from the start of play to the end,
// "worst_ms" over the frames of play; the aims are a mean of at most 2 ms and no frame over 4 ms.
// "end_frame_ms" is the frame in which the run ends and its statistics go to the save.
// BM_EmptyFrame, run first, times frames of the same size with nothing but a camera the same way:
// the floor the machine sets in the same run, so that its noise can be told from the game's.
// BM_StartToFirstFrame times the making of the engine and its window-sized software renderer,
// the registries, the scene's load and set-up up to the first drawn frame of the run (aim: at
// most 300 ms), and "resident_mb" is the process's peak resident memory once a whole stage has
// been played and drawn (aim: at most 150 MB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchQuiet.h"
#include "EmptyFrame.h"
#include "FrameTimes.h"
#include "app/AppInstall.h"
#include "app/RunLauncher.h"
#include "core/logging/Logger.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// The peak resident memory of the process so far, in megabytes.
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The longest stage in the game scene, played by the perfect player.
void OpenLongestStage() {
  app::InstallServices();
  app::RunLauncher::RegisterScenes({.autoplay = true});
  core::HandOffTable table;
  table[gameplay::GameController::StageDataKey] = gameplay::StageData("brq3_009", 2, 8);
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(table), false);
}

bool Ended(const gameplay::GameController* game) {
  return game && (game->state == gameplay::GameState::FinishedSuccess ||
                  game->state == gameplay::GameState::FinishedFailed);
}

void BM_EmptyFrame(benchmark::State& state) {
  bench::Quiet();
  bench::FrameTimes times;
  for (auto _ : state) {
    engine::Engine engine({.headless = true, .width = 1280, .height = 720});
    bench::MakeEmptyFrameCamera();
    for (int i = 0; i < 5000; ++i) times.Time([&] { engine.Step(); });
    state.SetIterationTime(times.seconds());
  }
  times.Report(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_GameSceneFrame(benchmark::State& state) {
  bench::Quiet();
  bench::FrameTimes times;
  double endFrame = 0;
  for (auto _ : state) {
    engine::Engine engine({.headless = true, .width = 1280, .height = 720});
    OpenLongestStage();
    // Up to the run being ready (the scene's set-up is timed by the other benchmark).
    for (int i = 0; i < 60; ++i) {
      engine.Step();
      auto* game = gameplay::GameController::Instance();
      if (game && game->state == gameplay::GameState::Playing) break;
    }
    auto* game = gameplay::GameController::Instance();
    if (!game || game->state != gameplay::GameState::Playing) {
      state.SkipWithError("the run did not start");
      break;
    }
    const auto begin = Clock::now();
    for (int i = 0; i < 20000 && !Ended(gameplay::GameController::Instance()); ++i) {
      // The frame in which the run ends also hands the run's statistics to the save (whose
      // writer it may wait for): counted in the mean, reported apart from the worst.
      const double ms = times.Time([&] {
        engine.Step();
        return !Ended(gameplay::GameController::Instance());
      });
      if (Ended(gameplay::GameController::Instance())) endFrame = std::max(endFrame, ms);
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(times.frames), benchmark::Counter::kAvgIterations);
  times.Report(state);
  state.counters["end_frame_ms"] = endFrame;
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_StartToFirstFrame(benchmark::State& state) {
  bench::Quiet();
  double worstStart = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine::Engine engine({.headless = true, .width = 1280, .height = 720});
    OpenLongestStage();
    double startMs = 0;
    for (int i = 0; i < 120; ++i) {
      engine.Step();  // drawn
      auto* game = gameplay::GameController::Instance();
      if (game && game->state != gameplay::GameState::Uninitialized) {
        startMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        break;
      }
    }
    state.SetIterationTime(startMs / 1000.0);
    worstStart = std::max(worstStart, startMs);
    // Then the whole stage, drawn, for the memory it takes.
    for (int i = 0; i < 20000 && !Ended(gameplay::GameController::Instance()); ++i) engine.Step();
  }
  state.counters["worst_start_ms"] = worstStart;
  state.counters["resident_mb"] = PeakResidentMb();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
