// The boxes' entrance effects: what random mode draws (one direction, one scale effect and one
// spin axis, every one of them reachable, never a fade), the two seconds an entrance takes with a
// new component's values and where it leaves the element, the spin without an axis, and game
// time's hold on it.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/moregames/GUIEffects.h"
#include "support/LogCapture.h"

namespace {
using VornakMoreGames::GUIEffects;

class GUIEffectsTest : public ::testing::Test {
 protected:
  // The position is away from the origin, so an effect that ended at zero instead of at the
  // element's own place would be noticed. The flags are set before the first step, which starts
  // the effects.
  GUIEffects* Box(bool random = true) {
    auto* box = engine::RectTransform::Create("Box", canvas)->gameObject();
    engine::RectTransform::Of(box)->SetAnchoredPosition({100, -50});
    auto* effects = box->AddComponent<GUIEffects>();
    effects->isRandom = random;
    return effects;
  }
  // Counts game time, with a tiny tolerance for rounding in the sum of frame times. At a time
  // scale of 0 it would loop forever, so the last test counts steps instead.
  void StepSeconds(double seconds) {
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() + 1e-9 < end) engine.Step();
  }
  // The time scale and the draw function are shared by the whole process and must be put back. The
  // max + 1 turns Range's exclusive upper bound into an inclusive one.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    GUIEffects::randomInclusive = [](int min, int max) { return engine::Random::Range(min, max + 1); };
  }

  engine::Engine engine{engine::EngineOptions{.render = false}};
  // Declared after the engine because members are initialised in that order, and the canvas object
  // needs a running engine.
  engine::GameObject* canvas = [] {
    auto* o = engine::GameObject::Create("Canvas");
    o->AddComponent<engine::Canvas>();
    return o;
  }();
};

TEST_F(GUIEffectsTest, RandomModeDrawsOneOfEachAndReachesEveryChoice) {
  std::set<std::string> directions;
  std::set<int> scales, axes;
  // Enough draws that missing one of eight equally likely directions is practically impossible, at
  // about (7/8) to the power of 400 for each.
  for (int i = 0; i < 400; ++i) {
    auto* e = Box();
    e->isFade = e->isMoveFromTop = e->isPopUp = true;  // cleared by random mode
    engine.Step();
    const std::pair<const char*, bool> flags[] = {{"Bottom", e->isMoveFromBottom},
                                                  {"Left", e->isMoveFromLeft},
                                                  {"Right", e->isMoveFromRight},
                                                  {"Top", e->isMoveFromTop},
                                                  {"TopRight", e->isMoveFromTopRight},
                                                  {"TopLeft", e->isMoveFromTopLeft},
                                                  {"BottomRight", e->isMoveFromBottomRight},
                                                  {"BottomLeft", e->isMoveFromBottomLeft}};
    int set = 0;
    for (const auto& [name, on] : flags)
      if (on) {
        ++set;
        directions.insert(name);
      }
    ASSERT_EQ(set, 1) << "exactly one direction";
    // Two booleans differ only when exactly one is set, so this rules out both none and both.
    ASSERT_NE(e->isPopUp, e->isReversePopUp) << "exactly one scale effect";
    ASSERT_EQ(e->axisX + e->axisY + e->axisZ, 1) << "exactly one axis";
    ASSERT_TRUE(e->isRotation);
    ASSERT_FALSE(e->isFade);
    scales.insert(e->isPopUp ? 1 : 2);
    axes.insert(e->axisX ? 0 : e->axisY ? 1 : 2);
    // Removes the box so that its running tweens do not pile up over 400 rounds.
    engine::GameObject::Destroy(e->gameObject());
  }
  EXPECT_EQ(directions.size(), 8u) << "every side and corner, the last of the draw included";
  EXPECT_EQ(scales.size(), 2u);
  EXPECT_EQ(axes.size(), 3u);
}

TEST_F(GUIEffectsTest, AnEntranceTakesTwoSecondsAndEndsWhereTheElementWas) {
  GUIEffects::randomInclusive = [](int min, int) { return min; };  // Bottom, pop-up, about x
  auto* e = Box();
  auto* box = e->gameObject();
  // Read before the first step, because that step moves the box to its starting place off the
  // screen.
  const engine::Vector2 home = box->transform().localPosition();
  engine.Step();
  EXPECT_LT(box->transform().localPosition().y, home.y - 100) << "it starts below the screen";
  EXPECT_LT(box->transform().localScale().x, 0.1f) << "and from nothing";
  // Stops just short of the two seconds; the 0.15 s below then crosses the end. Together they fix
  // the duration from both sides.
  StepSeconds(1.9);
  EXPECT_GT(engine::Tween::Count(box), 0);
  StepSeconds(0.15);
  EXPECT_EQ(engine::Tween::Count(box), 0) << "fly, pop and spin all end at 2 s";
  EXPECT_NEAR(box->transform().localPosition().x, home.x, 1e-3);
  EXPECT_NEAR(box->transform().localPosition().y, home.y, 1e-3);
  EXPECT_NEAR(box->transform().localScale().x, 1, 1e-4);
  // Adding 720 keeps the value positive whichever way the box turned: a tilt of 360 gives 1080 and
  // one of -360 gives 360, both with remainder 0.
  EXPECT_NEAR(std::fmod(box->transform().localTilt().x + 720, 360), 0, 1e-2) << "one whole turn";
  EXPECT_EQ(e->tempNumberOfRotations, 1);
}

TEST_F(GUIEffectsTest, ASpinWithoutAnAxisTurnsAboutAllThreeAndSaysSo) {
  testsupport::LogCapture log;
  // Random mode would choose an axis itself, so it is off here and the spin is the only flag set.
  auto* e = Box(false);
  e->isRotation = true;
  engine.Step();
  EXPECT_EQ(e->rotationVector.x, 1);
  EXPECT_EQ(e->rotationVector.y, 1);
  EXPECT_EQ(e->rotationVector.z, 1);
  EXPECT_TRUE(log.Contains("You have not selected your axis to rotate in GUIEffects."));
}

TEST_F(GUIEffectsTest, ItHoldsStillWhileGameTimeStandsUnlessToldOtherwise) {
  GUIEffects::randomInclusive = [](int min, int) { return min; };
  auto* frozen = Box();
  auto* free = Box();
  free->ignoreTimeScale = true;
  // One step at normal speed starts both entrances, so the freeze catches them under way.
  engine.Step();
  engine::Time::SetTimeScale(0);
  const engine::Vector2 at = frozen->transform().localPosition();
  for (int i = 0; i < 150; ++i) engine.Step();
  // Compared exactly, not nearly: a frozen tween must not move the element even by a rounding
  // error.
  EXPECT_EQ(frozen->transform().localPosition().y, at.y) << "frozen with the game";
  EXPECT_EQ(engine::Tween::Count(free->gameObject()), 0) << "done after 2.5 s of real time";
}

}  // namespace
