// The main thread's share of a cloud load on the desktop layer: the call that asks for the
// account's copy, for copies of 1 and 64 MiB (the read itself runs on the layer's own thread and
// is waited for outside the timing); beside it, the whole read of such a copy, which the call
// used to make on the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchQuiet.h"
#include "engine/AppPaths.h"
#include "engine/AtomicFile.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "platform/standin/DesktopPublisherActivity.h"

namespace {

void BM_CloudLoadCall(benchmark::State& state) {
  bench::Quiet();
  const auto megabytes = static_cast<size_t>(state.range(0));
  engine::Settings::SetInt(platform::DesktopPublisherActivity::maxCloudBytesSetting, 1 << 30);
  platform::DesktopPublisherActivity layer;
  const auto file = layer.CloudFile("brq");
  std::filesystem::create_directories(file.parent_path());
  engine::AtomicFile::Write(file, std::string(megabytes << 20, 'x'));
  for (auto _ : state) {
    layer.doAndroidCloudLoad("brq");
    state.PauseTiming();
    platform::DesktopPublisherActivity::WaitForReads();
    engine::MainThread::Reset();  // the answers are not delivered here
    state.ResumeTiming();
  }
  std::filesystem::remove(file);
  state.SetLabel(std::to_string(megabytes) + " MiB copy");
}
BENCHMARK(BM_CloudLoadCall)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_CloudCopyRead(benchmark::State& state) {
  bench::Quiet();
  const auto megabytes = static_cast<size_t>(state.range(0));
  const auto file = engine::AppPaths::DataFolder() / "copy";
  engine::AtomicFile::Write(file, std::string(megabytes << 20, 'x'));
  for (auto _ : state) benchmark::DoNotOptimize(engine::AtomicFile::Read(file));
  std::filesystem::remove(file);
  state.SetLabel(std::to_string(megabytes) + " MiB copy");
}
BENCHMARK(BM_CloudCopyRead)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
