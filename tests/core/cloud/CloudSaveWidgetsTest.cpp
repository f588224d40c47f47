// The cloud-save screen's widgets: the flashing fill image's timings and the sync light.
#include <gtest/gtest.h>

#include <cmath>

#include "core/cloud/CloudSaveIndicator.h"
#include "core/cloud/FillImgControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
using core::FillImgControl;

// Puts the control on an object with a filled image and reads the results from that image, one
// value for each engine frame.
class FillImgControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* object = engine::GameObject::Create("LoadFillImg");
    image_ = object->AddComponent<engine::Image>();
    image_->type = engine::Image::Type::Filled;
    fill_ = object->AddComponent<FillImgControl>();
  }
  // Steps for `seconds` of game time; the fill after each frame.
  std::vector<float> Run(double seconds) {
    std::vector<float> fills;
    const double until = engine::Time::time() + seconds;
    // Measured in game time, so the tests do not wait in real time. The small tolerance keeps
    // rounding in the summed frame times from adding a frame.
    while (engine::Time::time() < until - 1e-9) {
      engine_.Step();
      fills.push_back(image_->fillAmount);
    }
    return fills;
  }
  // The fill values in the order they were shown, each once.
  static std::vector<float> Steps(const std::vector<float>& fills) {
    // Only neighbouring repeats are merged, so the 0 after 0.9 stays and a second round shows up
    // as new steps.
    std::vector<float> steps;
    for (float f : fills)
      if (steps.empty() || std::fabs(steps.back() - f) > 1e-4f) steps.push_back(f);
    return steps;
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  engine::Image* image_ = nullptr;
  FillImgControl* fill_ = nullptr;
};

TEST_F(FillImgControlTest, FlashingFillsInTenStepsASecondAndStartsAgain) {
  EXPECT_EQ(fill_->img(), image_);
  fill_->FlashMode();
  EXPECT_TRUE(fill_->isFlashing);
  EXPECT_EQ(image_->fillAmount, 0.0f);
  // Slightly over two seconds, so the twentieth step is safely inside the run.
  const auto fills = Run(2.05);
  const auto steps = Steps(fills);
  ASSERT_GE(steps.size(), 20u);
  // Each round goes from 0 to 0.9 and then starts over: step 13 is 0.3.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(steps[i], (i % 10) / 10.0f, 1e-4f) << i;
  // One step per interval: about six frames at sixty a second, never two tasks racing.
  int changes = 0;
  for (size_t i = 1; i < fills.size(); ++i) changes += std::fabs(fills[i] - fills[i - 1]) > 1e-4f;
  EXPECT_NEAR(changes, 20, 1);

  fill_->FlashMode();
  const auto again = Run(1.0);
  // Two tasks running side by side would change the fill about twice as often, near 20 times in
  // this second.
  changes = 0;
  for (size_t i = 1; i < again.size(); ++i) changes += std::fabs(again[i] - again[i - 1]) > 1e-4f;
  EXPECT_NEAR(changes, 10, 1) << "a second FlashMode starts no second task";
}

TEST_F(FillImgControlTest, NormalModeShowsFullButFlashingGoesOnForFiveSeconds) {
  fill_->NormalMode();
  EXPECT_EQ(image_->fillAmount, 1.0f);
  EXPECT_FALSE(fill_->isFlashing);

  fill_->FlashMode();
  Run(0.35);
  fill_->NormalMode();
  EXPECT_EQ(image_->fillAmount, 1.0f);
  // The two runs bracket the five seconds: 4.8 is still before the end and 5.1 is past it.
  Run(4.8);
  EXPECT_TRUE(fill_->isFlashing);
  Run(0.3);
  EXPECT_FALSE(fill_->isFlashing);
  EXPECT_EQ(Steps(Run(1.0)), std::vector<float>{1.0f}) << "the flashing stopped";
}

TEST_F(FillImgControlTest, ATransferStartedWhileTheLastAnswerLingersFlashesUntilItsOwnAnswer) {
  fill_->FlashMode();
  Run(0.35);
  fill_->NormalMode();
  Run(2.0);
  fill_->FlashMode();  // the next transfer, 2 s after the last answer
  // Ends eight seconds after the first answer. If FlashMode left the old countdown running, the
  // flashing would have stopped three seconds in.
  const auto loading = Run(6.0);
  EXPECT_TRUE(fill_->isFlashing) << "still loading past the first answer's five seconds";
  // Six seconds at ten steps each give about 60; stopping at the first answer's limit would leave
  // only about 30.
  EXPECT_GT(Steps(loading).size(), 50u);
  fill_->NormalMode();
  Run(2.0);
  fill_->NormalMode();  // a second answer counts the five seconds afresh
  // Now 6.8 seconds after the earlier answer but only 4.8 after the later one, so flashing here
  // means that the count was restarted.
  Run(4.8);
  EXPECT_TRUE(fill_->isFlashing);
  Run(0.3);
  EXPECT_FALSE(fill_->isFlashing);
  EXPECT_EQ(image_->fillAmount, 1.0f);
}

TEST(CloudSaveIndicatorTest, TheLightShowsTheSyncState) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* object = engine::GameObject::Create("indicator");
  auto* image = object->AddComponent<engine::Image>();
  auto* indicator = object->AddComponent<core::CloudSaveIndicator>();
  // Exact comparison works because the components are plain zeros and ones. Alpha is left out, so
  // the check is about the hue alone.
  const auto is = [&](engine::Color c) {
    return image->color.r == c.r && image->color.g == c.g && image->color.b == c.b;
  };
  indicator->IndicateProgress();
  EXPECT_TRUE(is({0, 1, 1}));
  indicator->IndicateSuccess();
  EXPECT_TRUE(is({0, 1, 0}));
  indicator->IndicateError();
  EXPECT_TRUE(is({1, 0, 0}));
}

}  // namespace
