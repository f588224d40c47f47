// The ads' picture panels, filled by name as the publisher's layer would: the announcement shows
// the picture it is given and plays its "a1", the close panel always fetches its own fixed
// picture and plays "a2" when tapped; a download that fails, or a picture larger than allowed,
// leaves the panel without a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/widgets/PicturePanels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "support/LoopbackServer.h"

namespace {
using testsupport::LoopbackServer;

std::string Png(int width = 5, int height = 3) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 220, 255));
  std::string bytes(65536, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(s, rw, 0);
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}

class PicturePanelsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Settings::DeleteKey(core::close::pictureSetting); }
  // A panel on an image, with a machine that goes to "a1" or "a2" when triggered.
  template <class Panel>
  Panel* Make() {
    auto* object = engine::GameObject::Create("Panel");
    object->AddComponent<engine::Image>();
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::FromJson(
        {{"parameters", {{{"name", "a1"}, {"type", "Trigger"}}, {{"name", "a2"}, {"type", "Trigger"}}}},
         {"defaultState", "Idle"},
         {"states", {{{"name", "Idle"}}, {{"name", "a1"}}, {{"name", "a2"}}}},
         {"transitions",
          {{{"from", "Any"},
            {"to", "a1"},
            {"duration", 0},
            {"conditions", {{{"parameter", "a1"}, {"mode", "If"}}}}},
           {{"from", "Any"},
            {"to", "a2"},
            {"duration", 0},
            {"conditions", {{{"parameter", "a2"}, {"mode", "If"}}}}}}}},
        "panel"));
    return object->AddComponent<Panel>();
  }
  // Steps until the download has landed in the panel's material (or a second has passed).
  void Settle(core::PicturePanel* panel) {
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine_.Step();
      if (auto* image = panel->GetComponent<engine::Image>(); image->material && i > 2) break;
    }
    engine_.StepFrames(2);
  }
  static std::string State(core::PicturePanel* panel) {
    return panel->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
  }
  engine::Engine engine_{engine::EngineOptions{.headless = true}};
};

TEST_F(PicturePanelsTest, TheAnnouncementShowsThePictureItIsGiven) {
  LoopbackServer picture(Png());
  auto* panel = Make<core::Announcement>();
  EXPECT_EQ(core::Announcement::Instance(), panel);
  EXPECT_EQ(panel->gameObject()->SendMessage("ReShow", std::string(picture.url("/a.png"))), 1);
  Settle(panel);
  ASSERT_TRUE(panel->Picture());
  EXPECT_EQ(panel->Picture()->width(), 5);
  EXPECT_EQ(State(panel), "a1");

  LoopbackServer missing("", {.status = "404 Not Found"});
  panel->ReShow(missing.url("/b.png"));
  Settle(panel);
  EXPECT_FALSE(panel->Picture()) << "a failed download leaves no picture";

  panel->ReShow(picture.url("/a.png"));
  Settle(panel);
  const engine::TexturePtr shown = panel->Picture();
  ASSERT_TRUE(shown);
  LoopbackServer wide(Png(2049, 1));
  panel->ReShow(wide.url("/wide.png"));
  for (int i = 0; i < 400 && panel->Picture() == shown; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine_.Step();
  }
  EXPECT_EQ(wide.requests(), 1);
  EXPECT_FALSE(panel->Picture()) << "a picture wider than allowed is refused by its header";
}

TEST_F(PicturePanelsTest, TheClosePanelFetchesItsOwnPictureWhateverItIsToldAndPlaysOnATap) {
  LoopbackServer fixed(Png()), other(Png());
  engine::Settings::SetString(core::close::pictureSetting, fixed.url("/fixed.jpg"));
  auto* panel = Make<core::close>();
  panel->gameObject()->SendMessage("ReShow", std::string(other.url("/other.png")));
  Settle(panel);
  EXPECT_TRUE(panel->Picture());
  EXPECT_EQ(fixed.requestLine(), "GET /fixed.jpg HTTP/1.1");
  EXPECT_EQ(other.requestLine(), "");
  EXPECT_EQ(State(panel), "Idle") << "the close panel's download fires nothing";
  engine::PointerEventData tap;
  panel->OnPointerClick(tap);
  engine_.StepFrames(2);
  EXPECT_EQ(State(panel), "a2");
}

}  // namespace
