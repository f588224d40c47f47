// Every screen of the tour the screens benchmark times, drawn at 1280 x 720 with the pointer over
// it: once its pictures and texts are made, drawing a frame allocates nothing, and a frame of a
// menu screen (its update, the pointer's routing and its drawing) allocates nothing at all.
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

TEST_P(ScreenFramesTest, AWarmFrameAllocatesNothing) {
  const auto& stop = ScreenTour::Stops().at(GetParam());
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  ScreenTour tour(engine);
  ASSERT_TRUE(stop.open(tour)) << stop.name << " did not open";
  engine::Input::InjectPointer({640, 360}, false);
  engine.StepFrames(120);  // drawn: the copies its drawings keep are made
  for (int i = 0; i < 60; ++i) {
    int frame = 0, drawing = 0;
    {
      testsupport::AllocationCount whole;
      engine.StepUndrawn();
      {
        testsupport::AllocationCount draw;
        engine.renderer()->Draw();
        drawing = draw.count();
      }
      frame = whole.count();
    }
    ASSERT_EQ(drawing, 0) << stop.name << ", drawing frame " << i;
    if (stop.held == ScreenTour::Stop::Held::WholeFrame) ASSERT_EQ(frame, 0) << stop.name << ", frame " << i;
  }
}

std::vector<size_t> Indices() {
  std::vector<size_t> out;
  for (size_t i = 0; i < ScreenTour::Stops().size(); ++i)
    if (ScreenTour::Stops()[i].held != ScreenTour::Stop::Held::Timed) out.push_back(i);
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
