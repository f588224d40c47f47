// The shipped headless path: `brelloq --headless --autoplay --stage 2 8` (the longest stage) as
// the command line runs it, through RunLauncher and the engine's loop, with the renderer the
// process has. "frames/s" counts the frames from the run being ready (its scene built and set
// up) to its end per second of wall time; "startup_ms" is the time from making the engine to the
// run being ready. The aim is at least 100,000 frames a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/AppInstall.h"
#include "app/CommandLine.h"
#include "app/RunLauncher.h"
#include "BenchQuiet.h"
#include "core/logging/Logger.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// The outcome line goes to stdout, which the benchmark's own report uses.
class MutedStdout {
 public:
  MutedStdout() : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~MutedStdout() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

void BM_ShippedHeadlessRun(benchmark::State& state) {
  bench::Quiet();
  const auto cl = app::CommandLine::Parse({"--headless", "--autoplay", "--stage", "2", "8"});
  int64_t frames = 0;
  double seconds = 0, startup = 0;
  int exitCode = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine::Engine engine({.headless = true});
    app::InstallServices();
    Clock::time_point ready;
    int64_t readyFrame = 0;
    engine::Subscription initialized;
    engine::Subscription loaded = engine::SceneManager::onSceneLoaded().Subscribe([&](engine::Scene& s) {
      if (s.buildIndex() != gameplay::GameScene::kBuildIndex) return;
      if (auto* game = gameplay::GameController::Instance())
        initialized = game->onInitialized.Subscribe([&] {
          ready = Clock::now();
          readyFrame = engine::Time::frameCount();
        });
    });
    {
      MutedStdout muted;
      exitCode = app::RunLauncher::Run(cl, engine);
    }
    const auto end = Clock::now();
    frames += engine::Time::frameCount() - readyFrame;
    seconds += std::chrono::duration<double>(end - ready).count();
    startup += std::chrono::duration<double, std::milli>(ready - begin).count();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  if (exitCode != 0) state.SkipWithError("the perfect player did not finish the stage");
  state.counters["frames/s"] = static_cast<double>(frames) / seconds;
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["startup_ms"] = benchmark::Counter(startup, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShippedHeadlessRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
