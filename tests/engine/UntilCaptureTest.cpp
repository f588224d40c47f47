// A wait built in the co_await expression itself: its predicate and what the predicate owns
// must be released exactly once. GCC 12 destroys such temporaries twice, which is why the
// build uses clang (see the top-level CMakeLists.txt).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace {

class UntilHost : public engine::Component {
 public:
  bool flag = false;
  bool done = false;
  std::weak_ptr<int> seen;

  engine::Task WaitWithOwningCapture() {
    auto token = std::make_shared<int>(7);
    seen = token;
    // A capture too large for std::function's inline buffer, so a second destruction frees twice.
    co_await engine::Until(
        [this, token, label = std::string(64, 'x')] { return flag && *token == 7 && !label.empty(); });
    done = true;
  }
};

TEST(UntilCapture, AnOwningCaptureIsReleasedExactlyOnce) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* host = engine::GameObject::Create("host")->AddComponent<UntilHost>();
  host->StartTask(host->WaitWithOwningCapture());
  engine.StepFrames(2);
  EXPECT_GE(host->seen.use_count(), 2);  // the task's local and the waiting predicate
  host->flag = true;
  engine.StepFrames(2);
  EXPECT_TRUE(host->done);
  EXPECT_EQ(host->seen.use_count(), 0);
}

}  // namespace
