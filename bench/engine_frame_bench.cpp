// One engine frame over many components with per-frame handlers, and task resumption.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class Counter : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

class Waiter : public engine::Component {
 public:
  engine::Task Loop() {
    while (true) co_await engine::Frames(1);
  }

 protected:
  void Start() override { StartTask(Loop()); }
};

template <class T>
void FramePerComponent(benchmark::State& state) {
  engine::Engine engine(engine::EngineOptions{.render = false});
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("c")->AddComponent<T>();
  engine.Step();
  for (auto _ : state) engine.Step();
  // Seconds per component per frame (shown with an SI prefix, e.g. 6n = 6 ns).
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(count) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(FramePerComponent<Counter>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FramePerComponent<Waiter>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
