/*
 * Drives the connectivity check and the picture download through a real engine loop that the tests
 * step by hand. Lookups are replaced by lambdas set through a static resolver, and downloads go to
 * a loopback server. Callbacks append to locals of the test, which then steps frames until an
 * answer has landed and compares what arrived. To keep a lookup under way, a lambda spins on a
 * shared atomic flag until the test sets it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/util/DownloadHelper.h"
#include "core/util/InternetChecker.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LoopbackServer.h"

namespace {

class OnlineFixture : public ::testing::Test {
 protected:
  // The resolver is static and outlives the fixture, so it is cleared here; otherwise the next
  // test would start with this one's lambda.
  void TearDown() override { core::InternetChecker::SetResolver(nullptr); }
  // Steps frames (sleeping a little so workers can finish) until the predicate holds.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The predicate is tested before each frame, so a condition that already holds steps nothing.
    // With the default of 600 frames the sleeps alone give workers at least 1.2 seconds of real
    // time.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(OnlineFixture, EveryCheckIsAnsweredOnceOnTheMainThread) {
  struct Case {
    core::InternetChecker::Resolver resolver;
    bool expected;
  } cases[] = {
      {[](const std::string&) { return true; }, true},
      {[](const std::string&) { return false; }, false},
      {[](const std::string&) -> bool { throw std::runtime_error("no network"); }, false},
  };
  auto* checker = engine::GameObject::Create("checker")->AddComponent<core::InternetChecker>();
  EXPECT_EQ(core::InternetChecker::Instance(), checker);
  for (auto& c : cases) {
    core::InternetChecker::SetResolver(c.resolver);
    std::vector<bool> answers;
    const auto mainThread = std::this_thread::get_id();
    checker->IsConnected([&](bool ok) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      answers.push_back(ok);
    });
    EXPECT_TRUE(answers.empty()) << "the answer comes on a later frame";
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // A second answer arriving in these frames would lengthen the vector and fail the comparison
    // with a single element.
    engine_.StepFrames(5);
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
  }
}

TEST_F(OnlineFixture, AHangingLookupTimesOutAsNotConnected) {
  // Shared ownership, because the lambda may still be reading the flag on a worker after this test
  // body has returned.
  auto release = std::make_shared<std::atomic<bool>>(false);
  core::InternetChecker::SetResolver([release](const std::string&) {
    while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  });
  auto* checker = engine::GameObject::Create("checker")->AddComponent<core::InternetChecker>();
  checker->timeoutSeconds = 0.1;  // six frames of stepped time
  int calls = 0;
  // Starts as true so that the false expected at the end can only have come from the callback.
  bool result = true;
  checker->IsConnected([&](bool ok) {
    ++calls;
    result = ok;
  });
  // Ten frames pass the six-frame limit while the lookup is still blocked, so the answer must come
  // from the time-out.
  engine_.StepFrames(10);
  *release = true;
  // The released lookup now returns true; if that late result were passed on, calls would become 2
  // and result would flip.
  engine_.StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
}

// The answer does not hang on the checker's object: deactivated or destroyed while its lookup is
// under way, the checker still answers every call once, on the main thread.
TEST_F(OnlineFixture, ACheckerThatGoesAwayStillAnswersItsCalls) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    auto release = std::make_shared<std::atomic<bool>>(false);
    core::InternetChecker::SetResolver([release](const std::string&) {
      while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return true;
    });
    auto* object = engine::GameObject::Create("checker");
    auto* checker = object->AddComponent<core::InternetChecker>();
    std::vector<bool> answers;
    const auto mainThread = std::this_thread::get_id();
    checker->IsConnected([&](bool ok) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      answers.push_back(ok);
    });
    if (destroy)
      engine::GameObject::DestroyImmediate(object);
    else
      object->SetActive(false);
    // These frames run with the object gone or inactive and the lookup still blocked, so the
    // answer can only come afterwards.
    engine_.StepFrames(2);
    *release = true;
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    engine_.StepFrames(300);  // past the time-out: still one answer
    EXPECT_EQ(answers, std::vector<bool>{true});
  }
}

TEST_F(OnlineFixture, AFailedPictureDownloadStillAnswersWithNoTexture) {
  testsupport::LoopbackServer server("not a picture");
  auto* helper = engine::GameObject::Create("dl")->AddComponent<core::DownloadHelper>();
  EXPECT_EQ(core::DownloadHelper::Instance(), helper);
  int calls = 0;
  // A non-null start value, so that the null checked below proves the callback delivered it.
  engine::TexturePtr got = std::make_shared<engine::Texture>(nullptr, 0, 0);
  helper->DownloadImageAsTexture(server.url(), [&](engine::TexturePtr t) {
    ++calls;
    got = t;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  helper->DownloadImageAsTexture(server.url(), nullptr);  // no callback: nothing to do
}

}  // namespace
