#pragma once
// Frame times as the frame benchmarks report them: each frame timed on the wall clock and in this
// thread's processor time. On a machine shared with builds the wall clock also counts the time
// other processes were given; the processor time is the frame's own cost, so a figure is quoted
// with both ("mean_ms"/"worst_ms" and "cpu_mean_ms"/"cpu_worst_ms").
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <type_traits>

namespace bench {

// This thread's processor time in milliseconds.
inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct FrameTimes {
  double total = 0, worst = 0, cpuTotal = 0, cpuWorst = 0;
  int64_t frames = 0;

  // Times one frame. A frame that returns false is counted in the means but left out of the
  // worst (a frame reported apart). Returns its wall-clock milliseconds.
  template <class F>
  double Time(F&& frame) {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuMs();
    bool counted = true;
    if constexpr (std::is_same_v<decltype(frame()), bool>)
      counted = frame();
    else
      frame();
    const double cpu = CpuMs() - c0;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    total += ms;
    cpuTotal += cpu;
    ++frames;
    if (counted) {
      worst = std::max(worst, ms);
      cpuWorst = std::max(cpuWorst, cpu);
    }
    return ms;
  }
  double seconds() const { return total / 1000.0; }
  void Report(benchmark::State& state) const {
    const double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["mean_ms"] = total / n;
    state.counters["worst_ms"] = worst;
    state.counters["cpu_mean_ms"] = cpuTotal / n;
    state.counters["cpu_worst_ms"] = cpuWorst;
  }
};

}  // namespace bench
