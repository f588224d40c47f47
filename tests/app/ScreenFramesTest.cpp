// Every screen of the tour the screens benchmark times, drawn at 1280 x 720 with the pointer over
// it: once its pictures and texts are made, drawing a frame allocates nothing (counted as the
// game frame's drawing is; what a frame's updates allocate, the benchmark prints). A frame that
// shows something new (the main menu's character button brings in a character it has not shown
// before every few seconds) makes its picture; such frames must stay rare.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "support/AllocationCount.h"
#include "support/ScreenTour.h"

namespace {

using testsupport::ScreenTour;

class ScreenFramesTest : public ::testing::TestWithParam<size_t> {};

TEST_P(ScreenFramesTest, AWarmFrameDrawsWithoutAllocating) {
  const auto& stop = ScreenTour::Stops().at(GetParam());
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  ScreenTour tour(engine);
  ASSERT_TRUE(stop.open(tour)) << stop.name << " did not open";
  engine::Input::InjectPointer({640, 360}, false);
  // Drawn for a few seconds: the copies its drawings keep are made, and a character's face has
  // blinked while drawn.
  engine.StepFrames(240);
  int showingNew = 0;
  for (int i = 0; i < 60; ++i) {
    engine.StepUndrawn();
    int drawing = 0;
    const uint64_t made = engine.renderer()->texturesMade();
    {
      testsupport::AllocationCount count;
      engine.renderer()->Draw();
      drawing = count.count();
    }
    if (engine.renderer()->texturesMade() != made) {
      ++showingNew;
      continue;
    }
    ASSERT_EQ(drawing, 0) << stop.name << ", frame " << i;
  }
  EXPECT_LE(showingNew, 6) << stop.name << ": new pictures on most frames";
}

std::vector<size_t> Indices() {
  std::vector<size_t> out;
  for (size_t i = 0; i < ScreenTour::Stops().size(); ++i)
    if (!ScreenTour::Stops()[i].onlyTimed) out.push_back(i);
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFramesTest, ::testing::ValuesIn(Indices()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name;
                           for (char c : ScreenTour::Stops().at(info.param).name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
