/*
 * Tests tweens by starting them on a game object, stepping the engine in frames of 1/60 s and
 * reading the transform back. Durations therefore translate into frame counts, and many checks sit
 * just before or just after the frame where a tween should end. The easing curves are tested
 * directly as functions, without stepping. Completion callbacks count into locals, which shows
 * whether a tween ended by itself, was replaced or lost its object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Tween.h"

namespace {

using engine::Tween;
using engine::TweenOptions;
using engine::Vector2;

class TweenTest : public ::testing::Test {
 protected:
  engine::Engine engine_{engine::EngineOptions{.render = false}};
  // Members are initialized in declaration order, so engine_ has to stay above this one for the
  // box to be created in a running engine.
  engine::GameObject* box_ = engine::GameObject::Create("box");
};

TEST_F(TweenTest, ALinearMoveRunsInWholeMillisecondsAndLandsOnItsEnd) {
  int completions = 0;
  Tween::MoveTo(box_, {100, 50},
                {.time = 1, .ease = engine::Ease::Linear, .onComplete = [&] { ++completions; }});
  engine_.Step();  // the tween's first frame
  engine_.StepFrames(29);
  // Thirty frames are half a second. One frame moves the box 100 / 60 = 1.67 units, so a tolerance
  // of 1 catches a tween that is a whole frame off.
  EXPECT_NEAR(box_->transform().localPosition().x, 50, 1);
  engine_.StepFrames(29);
  EXPECT_EQ(completions, 0) << "59 frames of 1/60 s are not yet a second";
  // This is frame 60, counting the first step: 1 + 29 + 29 + 1.
  engine_.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box_->transform().localPosition(), (Vector2{100, 50}));
  engine_.StepFrames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::Count(box_), 0) << "a finished tween removes itself";
}

TEST_F(TweenTest, EasesFollowTheirCurves) {
  struct Case {
    engine::Ease ease;
    float t, want;
  };
  const float s = 0.5f;  // the spring at half-way, from its formula
  // Works out to about 0.657 * 1.6 = 1.051, so the spring is already past its end at half-way.
  const float spring =
      (std::sin(s * std::numbers::pi_v<float> * (0.2f + 2.5f * s * s * s)) * std::pow(1 - s, 2.2f) + s) *
      (1 + 1.2f * (1 - s));
  const Case cases[] = {
      {engine::Ease::Linear, 0.25f, 0.25f},
      {engine::Ease::Spring, 0.5f, spring},
      {engine::Ease::ExpoOut, 0.5f, 1 - std::pow(2.0f, -5.0f)},
      {engine::Ease::ExpoOut, 1, 1 - std::pow(2.0f, -10.0f)},  // short of its end: tweens snap there
      {engine::Ease::BackInOut, 0.1f, -0.0375f},               // pulls back first
      {engine::Ease::BackInOut, 1, 1},
  };
  // With a start of 0 and an end of 1 the returned value is the curve itself.
  for (const auto& c : cases)
    EXPECT_NEAR(engine::EaseValue(c.ease, 0, 1, c.t), c.want, 1e-3f)
        << static_cast<int>(c.ease) << " at " << c.t;
  EXPECT_GT(engine::EaseValue(engine::Ease::Spring, 0, 1, 0.6f), 1.05f) << "the spring overshoots";
  EXPECT_LT(engine::EaseValue(engine::Ease::Spring, 0, 1, 0.8f), 0.98f) << "and swings back";
}

TEST_F(TweenTest, DelaysFromTweensAndTheTimeScale) {
  box_->transform().SetLocalScale({1, 1});
  // A from-tween ends at the value the object has when it is called, so the scale is set to 1
  // beforehand.
  Tween::ScaleFrom(box_, {0, 0}, {.time = 0.5f, .delay = 0.5f, .ease = engine::Ease::Linear});
  EXPECT_EQ(box_->transform().localScale(), (Vector2{0, 0})) << "a from-tween starts at once at its start";
  engine_.StepFrames(30);
  EXPECT_EQ(box_->transform().localScale(), (Vector2{0, 0})) << "still waiting";
  // The delay takes 30 frames and the growth another 30; the extra frame passes the end for
  // certain.
  engine_.StepFrames(31);
  EXPECT_EQ(box_->transform().localScale(), (Vector2{1, 1}));

  auto* other = engine::GameObject::Create("other");
  engine::Time::SetTimeScale(0);
  Tween::MoveTo(box_, {10, 0}, {.time = 0.1f});
  Tween::MoveTo(other, {10, 0}, {.time = 0.1f, .ignoreTimeScale = true});
  engine_.StepFrames(10);
  EXPECT_EQ(box_->transform().localPosition(), (Vector2{0, 0}));
  EXPECT_EQ(other->transform().localPosition(), (Vector2{10, 0}));
  // The time scale is static and would freeze the scaled tweens of later tests.
  engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, WorldMovesSpinsAndReplacedOrOrphanedTweens) {
  auto* parent = engine::GameObject::Create("parent");
  parent->transform().SetPosition({100, 0});
  box_->SetParent(parent);
  Tween::MoveTo(box_, {0, 0}, {.time = 0.2f, .isLocal = false});
  engine_.StepFrames(20);
  EXPECT_EQ(box_->transform().position(), (Vector2{0, 0}));
  // The tween aims at world position 0 while the parent stands at 100, so the local position has
  // to be 0 - 100 = -100.
  EXPECT_EQ(box_->transform().localPosition(), (Vector2{-100, 0}));

  // The amounts are whole turns: z = 1 becomes 360 degrees, x = 0.5 a tilt of 180. Six frames are
  // 0.1 s, half of the run, so the tilt is caught on its way.
  Tween::RotateBy(box_, {.x = 0.5f, .z = 1}, {.time = 0.2f});
  engine_.StepFrames(6);
  const float tiltMid = box_->transform().localTilt().x;
  EXPECT_GT(tiltMid, 0);
  EXPECT_LT(tiltMid, 180);
  engine_.StepFrames(20);
  EXPECT_FLOAT_EQ(box_->transform().localRotation(), 360);
  EXPECT_NEAR(box_->transform().lossyScale().y, -1, 1e-5f) << "half a turn about x shows it mirrored";

  int firstDone = 0, secondDone = 0;
  Tween::MoveTo(box_, {500, 0}, {.time = 1, .onComplete = [&] { ++firstDone; }});
  engine_.StepFrames(5);
  Tween::MoveTo(box_, {-500, 0}, {.time = 0.1f, .onComplete = [&] { ++secondDone; }});
  // Ninety frames are 1.5 s, long enough for the first move to have completed had it survived.
  engine_.StepFrames(90);
  EXPECT_EQ(firstDone, 0) << "the newer move replaced it";
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(box_->transform().localPosition(), (Vector2{-500, 0}));

  int orphanDone = 0;
  float last = 0;
  Tween::ValueTo(box_, 0, 1, [&](float v) { last = v; }, {.time = 1, .onComplete = [&] { ++orphanDone; }});
  engine_.StepFrames(10);
  // The box is a child of parent and goes with it, so from here on only locals are checked and
  // box_ is not touched. The tween had run 10 of its 60 frames, which leaves last strictly between
  // 0 and 1.
  engine::GameObject::Destroy(parent);
  engine_.StepFrames(90);
  EXPECT_EQ(orphanDone, 0) << "a tween on a destroyed object just ends";
  EXPECT_GT(last, 0);
  EXPECT_LT(last, 1);
}

}  // namespace
