/*
 * Tests coroutine tasks that a component starts and the engine resumes frame by frame. The Host
 * component's coroutines wait in different ways and append to marks when they get past a wait, so
 * comparing marks shows both the order and the frame of each resumption. Time moves only when a
 * test steps the engine, 1/60 s a frame, which makes the expected frame numbers exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectRegistry.h"
#include "engine/Time.h"
#include "support/AllocationCount.h"

namespace {

class Host : public engine::Component {
 public:
  std::vector<int64_t> marks;

  // The first mark is made before any suspension, so it holds the frame in which the task was
  // started.
  engine::Task WaitFrames() {
    marks.push_back(engine::Time::frameCount());
    co_await engine::Frames(2);
    marks.push_back(engine::Time::frameCount());
  }
  engine::Task WaitSeconds(double s) {
    co_await engine::Seconds(s);
    marks.push_back(engine::Time::frameCount());
  }
  engine::Task WaitReal(double s) {
    co_await engine::RealSeconds(s);
    marks.push_back(engine::Time::frameCount());
  }
  engine::Task Inner() {
    co_await engine::Frames(1);
    marks.push_back(100);
  }
  engine::Task Outer() {
    co_await Inner();
    marks.push_back(200);
    // The predicate reads flag through this, so the task must not outlive its component.
    co_await engine::Until([this] { return flag; });
    marks.push_back(300);
  }
  engine::Task Throws() {
    co_await engine::Frames(1);
    throw std::runtime_error("boom");
  }
  bool flag = false;

  // A blink: closed for a tenth of a second, as the faces do many times a second on a screen.
  int closed = 0;
  engine::Task Blink() {
    ++closed;
    co_await engine::Seconds(0.1);
    --closed;
  }
};

class TaskTest : public ::testing::Test {
 protected:
  // The game object owns the component; host_ only points to it and dangles once that object is
  // destroyed.
  void SetUp() override { host_ = engine::GameObject::Create("host")->AddComponent<Host>(); }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  Host* host_ = nullptr;
};

TEST_F(TaskTest, WaitsResumeOnTheRightFrame) {
  engine_.Step();  // frame 1
  host_->StartTask(host_->WaitFrames());
  engine_.StepFrames(3);
  // StartTask runs the body at once up to its first wait, hence the 1; two frames later is frame
  // 3.
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{1, 3}));
  host_->marks.clear();
  host_->StartTask(host_->WaitSeconds(0.05));  // 3 frames of 1/60 s
  engine_.StepFrames(5);
  // The task started on frame 4, after 1 + 3 steps, and three more frames lead to 7.
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{7}));
}

TEST_F(TaskTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  engine::Time::SetTimeScale(0);
  host_->StartTask(host_->WaitSeconds(0.01));
  host_->StartTask(host_->WaitReal(0.01));
  const double before = engine::Time::time();
  engine_.StepFrames(10);
  EXPECT_EQ(engine::Time::time(), before);
  // One real frame of 1/60 s already exceeds 0.01 s, so the real wait ends on frame 1. The scaled
  // one gains nothing in ten frames and ends on frame 11, the first with the scale back at 1.
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{1}));
  engine::Time::SetTimeScale(1);
  engine_.StepFrames(2);
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{1, 11}));
}

TEST_F(TaskTest, NestedTasksAndPredicatesChain) {
  host_->StartTask(host_->Outer());
  engine_.StepFrames(3);
  // Inner ends after one frame and Outer goes on from there, then stays in Until because flag is
  // still false.
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{100, 200}));
  host_->flag = true;
  engine_.Step();
  EXPECT_EQ(host_->marks, (std::vector<int64_t>{100, 200, 300}));
  EXPECT_EQ(engine::ObjectRegistry::Get().taskCount(), 0u);
}

TEST_F(TaskTest, ATaskEndsWithItsComponent) {
  host_->StartTask(host_->WaitFrames());
  host_->SetEnabled(false);
  EXPECT_EQ(engine::ObjectRegistry::Get().taskCount(), 0u);
  host_->SetEnabled(true);
  host_->StartTask(host_->Outer());
  // Outer is suspended inside Inner here, so both coroutines have to go with the component.
  engine::GameObject::DestroyImmediate(host_->gameObject());
  engine_.StepFrames(3);  // nothing resumes into the destroyed component
  EXPECT_EQ(engine::ObjectRegistry::Get().taskCount(), 0u);
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndEnds) {
  host_->StartTask(host_->Throws());
  // The exception must not escape from the engine's step; the task is dropped instead.
  engine_.StepFrames(2);
  EXPECT_EQ(engine::ObjectRegistry::Get().taskCount(), 0u);
}

}  // namespace

TEST_F(TaskTest, TasksStartedAndEndedInWarmFramesTakeNothingFromTheHeap) {
  auto frames = [&](bool blink) {
    testsupport::AllocationCount allocations;
    for (int i = 0; i < 120; ++i) {
      // A blink lasts six frames and one starts every third, so blinks overlap and more than one
      // coroutine frame is in use at a time.
      if (blink && i % 3 == 0) host_->StartTask(host_->Blink());
      engine_.Step();
    }
    return allocations.count();
  };
  frames(true);  // warm: the first blinks of each size come from the heap
  // Steps without new blinks set the baseline, so the comparison below isolates what starting and
  // ending tasks allocates.
  const int still = frames(false);
  EXPECT_EQ(frames(true), still);
  // Ten frames outlast the six of the last blink, so every increment of closed has met its
  // decrement.
  engine_.StepFrames(10);
  EXPECT_EQ(host_->closed, 0);
}
