// The main thread's cost of one receiver call of the publisher's layer, as the engine delivers it
// (a message by name to the bridge's object) and straight through the receiver table: a login,
// an armed reward paid to its screen, a video completion handed to the rewarded-video manager,
// and a name outside the table. The budget is 50 us a call.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "BenchQuiet.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/BridgeScreens.h"
#include "platform/Plugin_Fenwo.h"

namespace {
using platform::Plugin_Fenwo;

// A bridge over a layer that answers nothing, with a screen that takes every reward.
class Bridge {
 public:
  Bridge() {
    bench::Quiet();
    engine_.emplace(engine::EngineOptions{.render = false});
    platform::PublisherActivity::SetInstance(std::make_shared<platform::PublisherActivity>());
    platform::BridgeScreens::videoCoins = [] { return true; };
    object_ = Plugin_Fenwo::CreateObject();
    bridge_ = object_->GetComponent<Plugin_Fenwo>();
  }
  ~Bridge() {
    platform::BridgeScreens::Clear();
    platform::PublisherActivity::SetInstance(nullptr);
    Plugin_Fenwo::ResetState();
  }
  Plugin_Fenwo& bridge() { return *bridge_; }
  engine::GameObject& object() { return *object_; }

 private:
  std::optional<engine::Engine> engine_;
  engine::GameObject* object_ = nullptr;
  Plugin_Fenwo* bridge_ = nullptr;
};

const std::string kLogin = R"({"PlayerUid":"p-1234567890","token":"0123456789abcdef0123456789abcdef"})";

void BM_LoginAsAMessage(benchmark::State& state) {
  Bridge b;
  const std::any text = kLogin;
  for (auto _ : state) benchmark::DoNotOptimize(b.object().SendMessage("LoginCallBack", text));
}
BENCHMARK(BM_LoginAsAMessage);

void BM_ArmedCoinsReward(benchmark::State& state) {
  Bridge b;
  for (auto _ : state) {
    Plugin_Fenwo::SetAdType("getcoin");
    benchmark::DoNotOptimize(b.bridge().Receive("ShowAdFinish", ""));
  }
}
BENCHMARK(BM_ArmedCoinsReward);

void BM_VideoCompleted(benchmark::State& state) {
  Bridge b;
  for (auto _ : state)
    benchmark::DoNotOptimize(b.bridge().Receive("onVideoCompleted", "desktop video jinbi"));
}
BENCHMARK(BM_VideoCompleted);

void BM_UnknownName(benchmark::State& state) {
  Bridge b;
  for (auto _ : state) benchmark::DoNotOptimize(b.bridge().Receive("NoSuchReceiverAtAll", "x"));
}
BENCHMARK(BM_UnknownName);

}  // namespace
