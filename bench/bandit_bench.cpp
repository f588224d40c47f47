// The one-arm bandit's screen on the software renderer at 1280 x 720 while its three reels spin:
// the main-menu scene as the game loads it, the bandit opened from its layer and a free spin
// started. Each frame's update and draw are timed together; "mean_ms" and "worst_ms" are over
// the frames of spinning (aims: at most 2 ms on the mean, no frame over 4 ms), and
// "allocs_per_frame" counts the heap allocations of those frames (aim: none once warm).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

#include "BenchQuiet.h"
#include "app/AppInstall.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "meta/bandit/OneArmGui.h"

namespace {
// Counted on the main thread only: the save's writer has a thread of its own.
thread_local bool g_counting = false;
thread_local int64_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {
using Clock = std::chrono::steady_clock;

core::MenuSystem* Menu() {
  auto* menu = core::MenuController::Instance();
  return menu ? menu->menuSystem.get() : nullptr;
}

void BM_BanditSpinningFrame(benchmark::State& state) {
  bench::Quiet();
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  app::InstallServices();
  engine::SceneManager::LoadScene(static_cast<int>(core::Scenes::MainMenu));
  for (int i = 0; i < 600 && !(Menu() && Menu()->guiLayer && Menu()->guiLayer->CurrentlyOpen()); ++i)
    engine.Step();
  if (!Menu() || !Menu()->guiLayer) {
    state.SkipWithError("the main menu did not open");
    return;
  }
  Menu()->guiLayer->OpenPanel("panels/OneArmGui", std::nullopt, 0);
  meta::OneArmGui* bandit = nullptr;
  for (int i = 0; i < 300 && !bandit; ++i) {
    engine.Step();
    bandit = dynamic_cast<meta::OneArmGui*>(Menu()->guiLayer->CurrentlyOpen());
  }
  if (!bandit) {
    state.SkipWithError("the bandit did not open");
    return;
  }
  engine.StepFrames(60);
  bandit->ReceiveMessage("b0_btn_onClick", {});
  engine.StepFrames(120);  // warm: every picture of the reels has been drawn at its size
  double total = 0, worst = 0;
  int64_t frames = 0;
  g_allocations = 0;
  for (auto _ : state) {
    g_counting = true;
    const auto t0 = Clock::now();
    engine.Step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    g_counting = false;
    total += ms;
    worst = std::max(worst, ms);
    ++frames;
  }
  state.counters["mean_ms"] = frames ? total / frames : 0;
  state.counters["worst_ms"] = worst;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations) / frames : 0;
  const bool spinning = bandit->oneAramMachine && bandit->oneAramMachine->SpinOn() &&
                        !bandit->oneAramMachine->handler->isStoped;
  if (!spinning) state.SkipWithError("the reels stopped during the measurement");
}
BENCHMARK(BM_BanditSpinningFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
