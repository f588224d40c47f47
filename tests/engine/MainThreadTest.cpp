/*
 * Checks that work posted to MainThread runs on the thread that steps the engine, in the order of
 * posting and not before the next Step. Work belongs to the engine that was alive when it was
 * posted or when its Poster was taken, and ends with it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/MainThread.h"

namespace {

using engine::MainThread;

TEST(MainThreadTest, WorkPostedFromAnyThreadRunsOnTheMainThreadInOrderAFrameLater) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> ran;
  MainThread::Post([&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ran.push_back("a");
    // Posted while the queue runs: the next frame, not this one.
    MainThread::Post([&] { ran.push_back("c"); });
  });
  // The poster is taken on the main thread, as the capture is evaluated before the thread starts.
  // Joining at once puts b surely behind a in the queue.
  std::thread([&, poster = MainThread::CurrentPoster()] {
    poster.Post([&] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ran.push_back("b");
    });
  }).join();
  EXPECT_TRUE(ran.empty()) << "nothing runs inside the call that posts";
  engine.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  engine.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST(MainThreadTest, DelayedWorkWaitsItsUnscaledTimeFromTheNextFrame) {
  engine::Engine engine{engine::EngineOptions{.render = false}};  // 1/60 s a frame
  std::optional<int> ranAtFrame;
  int frame = 0;
  MainThread::PostAfter(0.1, [&] { ranAtFrame = frame; });
  // The exception must neither leave Step nor keep the delayed work from running.
  MainThread::Post([] { throw std::runtime_error("a failing piece of work"); });
  // frame is set before each Step, so the callback sees the number of the frame it runs in. The
  // limit of 10 ends the loop if it never runs.
  for (frame = 1; frame <= 10 && !ranAtFrame; ++frame) engine.Step();
  // Seen on frame 1, due six frames of 1/60 s later.
  EXPECT_EQ(ranAtFrame, 7);
}

// A worker that outlives its engine never calls into the next one.
TEST(MainThreadTest, WorkOfAnEndedEngineIsDropped) {
  bool ran = false;
  std::optional<MainThread::Poster> old;
  {
    engine::Engine first{engine::EngineOptions{.render = false}};
    old = MainThread::CurrentPoster();
    MainThread::Post([&] { ran = true; });
  }
  engine::Engine second{engine::EngineOptions{.render = false}};
  old->Post([&] { ran = true; });
  second.StepFrames(3);
  EXPECT_FALSE(ran);
  MainThread::Post([&] { ran = true; });
  second.Step();
  EXPECT_TRUE(ran);
}

}  // namespace
