// Every screen of the tour the screens benchmark times, drawn at 1280 x 720 with the pointer over
// it: once its pictures and texts are made, drawing a frame allocates nothing (counted as the
// game frame's drawing is; what a frame's updates allocate, the benchmark prints). A frame that
// shows something new (the main menu's character button brings in a character it has not shown
// before every few seconds) makes its picture; such frames must stay rare. And a frame drawn from
// the pictures the renderer keeps of a still screen is, pixel for pixel, the frame drawn whole.
#include <gtest/gtest.h>

#include <SDL_surface.h>

#include <cctype>
#include <cstring>
#include <memory>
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

TEST_P(ScreenFramesTest, AFrameDrawnFromKeptPicturesIsTheFrameDrawnWhole) {
  const auto& stop = ScreenTour::Stops().at(GetParam());
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  ScreenTour tour(engine);
  ASSERT_TRUE(stop.open(tour)) << stop.name << " did not open";
  engine::Input::InjectPointer({640, 360}, false);
  engine.StepFrames(120);
  using Pixels = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  auto* renderer = engine.renderer();
  // Three frames of four are drawn only as the game draws them, so that pictures are kept, a
  // frame the same as the last is left on the screen, and changes come in between.
  for (int i = 0; i < 120; ++i) {
    engine.StepUndrawn();
    renderer->Draw();
    if (i % 4 != 3) continue;
    Pixels kept(renderer->ReadPixels(), SDL_FreeSurface);
    renderer->SetKeepingScreens(false);
    renderer->Draw();
    renderer->SetKeepingScreens(true);
    Pixels whole(renderer->ReadPixels(), SDL_FreeSurface);
    ASSERT_TRUE(kept && whole);
    ASSERT_EQ(kept->pitch, whole->pitch);
    ASSERT_EQ(std::memcmp(kept->pixels, whole->pixels, static_cast<size_t>(kept->pitch) * kept->h), 0)
        << stop.name << ", frame " << i;
  }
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
