// The shipped headless path: `brelloq --headless --autoplay --stage 2 8` (the longest stage) as
// the command line runs it, through RunLauncher and the engine's loop, with the renderer the
// process has. "frames/s" counts the frames from the run being ready (its scene built and set
// up) to its end per second of wall time; "startup_ms" is the time from making the engine to the
// run being ready. The aim is at least 100,000 frames a second. "first_pass_us" and "later_us"
// are the wall time a frame takes while the song's ring of cuts plays its first pass (every cut
// new: read and decoded as the ring reaches it) and in the passes after it, each the least of the
// iterations (a shared machine's pauses fall on some of them); "first/later" their ratio, which
// decoding ahead off the main thread keeps near 1.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "BenchQuiet.h"
#include "app/AppInstall.h"
#include "app/CommandLine.h"
#include "app/RunLauncher.h"
#include "audio/NativeSourceManager.h"
#include "core/logging/Logger.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "gameplay/BeatController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Marks the frame and the time at which the ring's first cut and its second pass begin.
class PassMarks : public gameplay::IBeatListener {
 public:
  struct Mark {
    int64_t frame = -1;
    Clock::time_point at;
  };
  Mark first, second;

  void Play(float) override {}
  void Stop() override {}
  void EnteringBeat(int32_t, float) override {}
  void LeavingBeat(int32_t, float) override {}
  void Beat(int32_t beat, float) override {
    if (beat == 1) {
      first = {engine::Time::frameCount(), Clock::now()};
      auto* player = audio::NativeSourceManager::Instance();
      if (player && !player->musicSourceList.empty())
        secondBeat_ = 8 * player->musicSourceList.front()->cutNumber + 1;
    }
    if (beat == secondBeat_) second = {engine::Time::frameCount(), Clock::now()};
  }

 private:
  int32_t secondBeat_ = -1;
};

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
  double first = std::numeric_limits<double>::infinity(), later = first;  // microseconds a frame
  int exitCode = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    engine::Engine engine({.headless = true});
    app::InstallServices();
    Clock::time_point ready;
    int64_t readyFrame = 0;
    engine::Subscription initialized;
    PassMarks passes;
    engine::Subscription loaded = engine::SceneManager::onSceneLoaded().Subscribe([&](engine::Scene& s) {
      if (s.buildIndex() != gameplay::GameScene::kBuildIndex) return;
      if (auto* game = gameplay::GameController::Instance())
        initialized = game->onInitialized.Subscribe([&, game] {
          ready = Clock::now();
          readyFrame = engine::Time::frameCount();
          if (game->beatController) game->beatController->AddBeatListener(&passes);
        });
    });
    {
      MutedStdout muted;
      exitCode = app::RunLauncher::Run(cl, engine);
    }
    const auto end = Clock::now();
    if (passes.second.frame > passes.first.frame && passes.first.frame >= 0 &&
        engine::Time::frameCount() > passes.second.frame) {
      const auto us = [](Clock::duration d, int64_t n) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n);
      };
      first =
          std::min(first, us(passes.second.at - passes.first.at, passes.second.frame - passes.first.frame));
      later = std::min(later, us(end - passes.second.at, engine::Time::frameCount() - passes.second.frame));
    }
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
  if (std::isfinite(first) && std::isfinite(later)) {
    state.counters["first_pass_us"] = first;
    state.counters["later_us"] = later;
    state.counters["first/later"] = first / later;
  }
}
BENCHMARK(BM_ShippedHeadlessRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
