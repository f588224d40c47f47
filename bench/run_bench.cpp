// A whole run simulated without drawing, and the building of a day's course.
//
// BM_ThreeMinuteRun plays a daily course of about 530 columns (three minutes at 177 beats a
// minute) in the game scene with the perfect player, from the scene's set-up to the end of the
// run, at 60 frames a second of game time; "frames/s" is simulated frames per second of wall
// time, the scene's set-up and the course's building included, the save written when the scene
// goes not (the aim is above 100,000, so a month of daily courses plays in seconds).
// BM_BuildDailyCourse builds the same course from the shipped section levels: microseconds.
// BM_RunByCourseLength plays, undrawn, the longest stage (pack 2, stage 8) and daily courses of
// 1, 4 and 16 times that length (520, 2,080 and 8,320 tiles) with the perfect player: "frame_us"
// is the mean frame over the first 3,000 frames of play (aim: the 8,320-tile course within 1.25
// times the longest stage's, as tiles out of view cost nothing per frame), "setup_ms" the load
// and set-up up to play, "memory_mb" the heap the course's scene adds (aims: both at
// most linear in the length).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "BenchQuiet.h"
#include "core/logging/Logger.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SceneManager.h"
#include "gameplay/DailyChallengeBuilder.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace {

gameplay::DailyChallengeData ThreeMinutes() {
  return gameplay::DailyChallengeData{
      738885, 0.3f, 0.5f, 0.2f, 520, 20, core::DailyChallengeDifficulty::Medium};
}

// An engine without drawing at 60 frames a second, with the game scene played by the perfect player.
std::unique_ptr<engine::Engine> GameSceneWithThePerfectPlayer() {
  auto engine =
      std::make_unique<engine::Engine>(engine::EngineOptions{.render = false, .fixedStep = 1.0 / 60.0});
  engine::SceneManager::Register(2, "MainMenu", [](engine::Scene&) {});
  engine::SceneManager::Register(gameplay::GameScene::kBuildIndex, "Ingame",
                                 [](engine::Scene& s) { gameplay::GameScene::Build(s, {.autoplay = true}); });
  return engine;
}

void BM_ThreeMinuteRun(benchmark::State& state) {
  bench::Quiet();
  int64_t frames = 0;
  for (auto _ : state) {
    auto engine = GameSceneWithThePerfectPlayer();
    core::HandOffTable table;
    table[gameplay::GameController::DailyChallengeDataKey] = ThreeMinutes();
    const auto begin = std::chrono::steady_clock::now();
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
    for (int i = 0; i < 200000; ++i) {
      engine->Step();
      ++frames;
      auto* game = gameplay::GameController::Instance();
      if (!game || game->setupFailed()) {
        state.SkipWithError("the run did not start");
        break;
      }
      if (game->state == gameplay::GameState::FinishedSuccess ||
          game->state == gameplay::GameState::FinishedFailed)
        break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    engine.reset();  // the save written at the end of the scene is not part of the simulation
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ThreeMinuteRun)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BuildDailyCourse(benchmark::State& state) {
  bench::Quiet();
  engine::Engine engine{engine::EngineOptions{.render = false}};
  gameplay::DailyChallengeBuilder::Sections sections;
  for (char i = '1'; i <= '8'; ++i) {
    for (auto [list, prefix] : {std::pair{&sections.easy, "section_easy_0"},
                                {&sections.medium, "section_medium_0"},
                                {&sections.hard, "section_hard_0"}}) {
      std::string name(prefix);
      name.push_back(i);
      list->push_back(std::move(name));
    }
  }
  int32_t width = 0;
  for (auto _ : state) {
    gameplay::DailyChallengeBuilder builder;
    auto course = builder.Build(ThreeMinutes(), sections, [](const std::string& name) {
      return core::LevelData::CreateFromSave(name);
    });
    if (!course) {
      state.SkipWithError("the course was not built");
      break;
    }
    width = course->width();
    benchmark::DoNotOptimize(course);
  }
  state.counters["columns"] = width;
}
BENCHMARK(BM_BuildDailyCourse)->Unit(benchmark::kMicrosecond);

// The heap in use now, in megabytes (resident memory does not shrink when a course is freed, so
// it would not tell one iteration's course from the last's).
double HeapMb() {
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Argument 0: the longest stage; n > 0: a daily course of n x 520 tiles.
void BM_RunByCourseLength(benchmark::State& state) {
  bench::Quiet();
  const int64_t times = state.range(0);
  constexpr int kFrames = 3000;
  double frameUs = 0, setupMs = 0, memoryMb = 0;
  for (auto _ : state) {
    auto engine = GameSceneWithThePerfectPlayer();
    core::HandOffTable table;
    if (times == 0) {
      table[gameplay::GameController::StageDataKey] = gameplay::StageData("brq3_009", 2, 8);
    } else {
      auto data = ThreeMinutes();
      data.numberOfTiles *= static_cast<int32_t>(times);
      table[gameplay::GameController::DailyChallengeDataKey] = data;
    }
    const double before = HeapMb();
    const auto begin = std::chrono::steady_clock::now();
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, table, false);
    auto playing = [] {
      auto* game = gameplay::GameController::Instance();
      return game && game->state == gameplay::GameState::Playing;
    };
    for (int i = 0; i < 600 && !playing(); ++i) engine->Step();
    if (!playing()) {
      state.SkipWithError("the run did not start");
      break;
    }
    const auto ready = std::chrono::steady_clock::now();
    setupMs = std::chrono::duration<double, std::milli>(ready - begin).count();
    memoryMb = HeapMb() - before;
    int frames = 0;
    for (; frames < kFrames && playing(); ++frames) engine->Step();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - ready).count();
    frameUs = us / std::max(frames, 1);
    state.SetIterationTime(us / 1e6);
    engine.reset();
  }
  state.SetLabel(times == 0 ? "longest stage" : std::to_string(520 * times) + " tiles");
  state.counters["frame_us"] = frameUs;
  state.counters["setup_ms"] = setupMs;
  state.counters["memory_mb"] = memoryMb;
}
BENCHMARK(BM_RunByCourseLength)
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
