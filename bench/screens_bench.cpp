// Every screen of the game drawn on the software renderer at 1280 x 720, one row per screen.
//
// Each row opens its screen in a freshly installed app (tests/support/ScreenTour.cpp), lets it
// settle, draws 120 frames to warm the caches and then times 600 frames, each frame's update and
// drawing together (the main loop's step, without presenting), with the pointer over the middle
// of the screen as a mouse would be. "mean_ms" and "worst_ms" are over those frames (aims: a
// mean of at most 2 ms, no frame over 4 ms), on the wall clock and ("cpu_") in the processor
// time the frames took, the figures to quote on a busy machine; "allocs" counts the allocations
// of operator new in them (aim: none). The first row, an empty frame of the same size, is the floor the
// machine sets: a figure of the others near it is the machine's noise, not the screen's.
//
// A new screen gets its row by one line in the table of tests/support/ScreenTour.cpp (how is
// written at the top of ScreenTour.h); the app tests hold it to allocating nothing as well.
// BRELLOQ_SCREEN_PICTURES=DIR writes each row's last frame to DIR/<row>.png, to compare the
// pictures of two builds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchQuiet.h"
#include "EmptyFrame.h"
#include "FrameTimes.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "support/AllocationCount.h"
#include "support/ScreenTour.h"

namespace {

constexpr int kWarmFrames = 120, kTimedFrames = 600;

void TimeFrames(benchmark::State& state, engine::Engine& engine, const std::string& name) {
  engine::Input::InjectPointer({640, 360}, false);
  for (int i = 0; i < kWarmFrames; ++i) engine.Step();
  bench::FrameTimes times;
  int allocations = 0;
  for (int i = 0; i < kTimedFrames; ++i)
    times.Time([&] {
      testsupport::AllocationCount counted;
      engine.Step();
      allocations += counted.count();
    });
  state.SetIterationTime(times.seconds());
  times.Report(state);
  state.counters["allocs"] = allocations;
  if (const char* folder = std::getenv("BRELLOQ_SCREEN_PICTURES")) {
    std::string file = name;
    std::replace_if(
        file.begin(), file.end(), [](char c) { return c == ' ' || c == ',' || c == '+'; }, '_');
    engine.renderer()->Screenshot(std::filesystem::path(folder) / (file + ".png"));
  }
}

void EmptyFrame(benchmark::State& state) {
  bench::Quiet();
  for (auto _ : state) {
    engine::Engine engine({.headless = true, .width = 1280, .height = 720});
    bench::MakeEmptyFrameCamera();
    TimeFrames(state, engine, "empty frame");
  }
}

void Screen(benchmark::State& state, const testsupport::ScreenTour::Stop& stop) {
  bench::Quiet();
  for (auto _ : state) {
    engine::Engine engine({.headless = true, .width = 1280, .height = 720});
    testsupport::ScreenTour tour(engine);
    if (!stop.open(tour)) {
      state.SkipWithError("the screen did not open");
      break;
    }
    TimeFrames(state, engine, stop.name);
  }
}

[[maybe_unused]] const bool registered = [] {
  benchmark::RegisterBenchmark("empty frame", EmptyFrame)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
  for (const auto& stop : testsupport::ScreenTour::Stops())
    benchmark::RegisterBenchmark(stop.name.c_str(), Screen, stop)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  return true;
}();

}  // namespace
