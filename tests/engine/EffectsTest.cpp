/*
 * Drives particle systems, 2D bodies and animation curves through a headless engine and checks
 * what they report after a known number of frames. Effects move on only when a test steps the
 * engine, and sixty frames make one second of game time, so lifetimes and distances can be worked
 * out by hand. The curve test works on asset roots and a resource cache that are shared beyond the
 * fixture, so it puts the roots back and clears the cache when it ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody2D.h"
#include "support/AllocationCount.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Vector2;

class EffectsTest : public ::testing::Test {
 protected:
  // The engine member is built before SetUp runs, so the seed is set after its construction and
  // each test starts from the same random state.
  void SetUp() override { engine::Random::InitState(7); }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

TEST_F(EffectsTest, ABurstPlaysPausesRewindsAndLivesOutItsParticlesAfterStop) {
  auto* fx = engine::GameObject::Create("firework")->AddComponent<engine::ParticleSystem>();
  fx->playOnAwake = false;
  fx->duration = 1;
  // Equal bounds give each particle the same life, 30 frames, whatever the random state.
  fx->startLifetime = {0.5f, 0.5f};
  fx->bursts = {{0, 20}};
  fx->startColor = {1, 0, 0, 1};
  fx->Play();
  engine_.Step();
  EXPECT_EQ(fx->particleCount(), 20);
  fx->Pause();
  engine_.StepFrames(60);
  EXPECT_EQ(fx->particleCount(), 20) << "a paused burst stands still";
  fx->Play();
  // With the step before the pause this makes 31 frames, about 0.52 s: past the particles' 0.5 s
  // but within the system's duration of 1 s, so it still counts as emitting.
  engine_.StepFrames(30);
  EXPECT_EQ(fx->particleCount(), 0) << "half a second of life";
  EXPECT_TRUE(fx->isEmitting());
  // 62 unpaused frames in all, about 1.03 s.
  engine_.StepFrames(31);
  EXPECT_FALSE(fx->isPlaying()) << "a burst that does not loop ends after its duration";

  fx->Play();
  engine_.Step();
  fx->Pause();
  fx->Rewind();
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_EQ(fx->time(), 0);

  fx->loop = true;
  // Sixty a second is one a frame, so ten frames give about ten particles. The burst is cleared
  // because it would add twenty more.
  fx->rateOverTime = 60;
  fx->bursts.clear();
  fx->Play();
  engine_.StepFrames(10);
  const int streaming = fx->particleCount();
  EXPECT_NEAR(streaming, 10, 1);
  fx->Stop();
  // The oldest particle is now about 20 frames old and lives 30. After 30 further frames even the
  // youngest is past its end.
  engine_.StepFrames(10);
  EXPECT_GT(fx->particleCount(), 0) << "stopping ends the emission, not the particles";
  engine_.StepFrames(30);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isAlive());
}

TEST_F(EffectsTest, ABurstTakesItsRoomAtOnceAndAReplayedOneTakesNone) {
  auto* fx = engine::GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
  fx->playOnAwake = false;
  fx->duration = 0.1f;
  fx->startLifetime = {0.2f, 0.2f};
  fx->bursts = {{0, 30}};
  // Lets the new component go through its first frame before anything is counted.
  engine_.Step();
  const auto burst = [&] {
    // Counts from here, so only the play and the one step after it are measured.
    testsupport::AllocationCount count;
    fx->Play();
    engine_.Step();
    return count.count();
  };
  EXPECT_LE(burst(), 1) << "one allocation for thirty particles, not one per doubling";
  EXPECT_EQ(fx->particleCount(), 30);
  // 30 frames are 0.5 s, longer than the 0.1 s duration and 0.2 s of life together.
  engine_.StepFrames(30);  // done, and lived out
  ASSERT_EQ(fx->particleCount(), 0);
  EXPECT_EQ(burst(), 0);
  EXPECT_EQ(fx->particleCount(), 30);
}

TEST_F(EffectsTest, BodiesFlyOnImpulsesSpinAndFallAtFiftyStepsASecond) {
  int steps = 0;
  struct Counter : engine::Component {
    int* steps;
    explicit Counter(int* s) : steps(s) {}
    void FixedUpdate() override { ++*steps; }
  };
  auto* shard = engine::GameObject::Create("shard");
  shard->AddComponent<Counter>(&steps);
  auto* body = shard->AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->angularDrag = 0;
  body->AddForce({10, 5}, engine::Rigidbody2D::ForceMode::Impulse);
  body->angularVelocity = 90;
  // This step may already run a fixed update, so the count is reset after it.
  engine_.Step();  // starts
  steps = 0;
  engine_.StepFrames(60);
  EXPECT_EQ(steps, 50);
  // At 10 units a second one fixed step moves the body 0.2, so the tolerance of 0.25 allows for
  // one step more or less.
  EXPECT_NEAR(shard->transform().position().x, 10, 0.25f);
  EXPECT_NEAR(shard->transform().position().y, 5, 0.15f);
  EXPECT_NEAR(shard->transform().rotation(), 90, 2);

  body->gravityScale = 1;
  body->velocity = {0, 0};
  const float y0 = shard->transform().position().y;
  engine_.StepFrames(60);
  // Half of 9.81 is 4.905. Summing the fall over 50 steps of 0.02 s misses that by about 0.1,
  // which the tolerance takes in.
  EXPECT_NEAR(shard->transform().position().y - y0, -0.5f * 9.81f, 0.15f) << "a second of free fall";
}

TEST_F(EffectsTest, CurvesLoadFromAssetsAndPassThroughTheirKeys) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "hop.json") << R"({"keys": [[0, 0], [0.5, 1], [1, 0]]})";
  std::ofstream(folder / "ramp.json") << R"({"keys": [[0, 0], [1, 2]], "linear": true})";
  std::ofstream(folder / "broken.json") << R"({"keys": [[0]]})";
  const auto roots = engine::AppPaths::AssetRoots();
  engine::AppPaths::SetAssetRoots({folder.path()});
  engine::Resources::ClearCache();

  auto hop = engine::AnimationCurve::Load("hop");
  ASSERT_TRUE(hop);
  EXPECT_FLOAT_EQ(hop->Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(hop->Evaluate(-3), 0) << "held before the first key";
  // A straight line between the keys would give exactly 0.5 here.
  EXPECT_GT(hop->Evaluate(0.25f), 0.5f) << "smooth through the peak";
  auto ramp = engine::AnimationCurve::Load("ramp");
  ASSERT_TRUE(ramp);
  EXPECT_FLOAT_EQ(ramp->Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(ramp->Evaluate(9), 2);
  testsupport::LogCapture log;
  EXPECT_FALSE(engine::AnimationCurve::Load("broken"));
  EXPECT_TRUE(log.Contains("curve broken is not valid"));

  engine::AppPaths::SetAssetRoots(roots);
  engine::Resources::ClearCache();
}

}  // namespace
