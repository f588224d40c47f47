// The age-rating notice from the main menu's badge: the notice version follows the channel id
// the bridge reports, "m4399" exactly and nothing else.
#include <cstdlib>

#include "app/AppFixture.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "screens/AgeOfRightPopup.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"

namespace apptest {
namespace {

// Stands in for the platform bridge. GetChannelID() returns the current id, so the test can switch
// channels without a new bridge, and the other calls do nothing.
struct Channel : screens::IMenuBridge {
  std::string id;
  std::string AdLock() const override { return ""; }
  std::string InterProbability() const override { return ""; }
  std::string GetChannelID() const override { return id; }
  void ShowVideoAd(const std::string&) override {}
  void Exit(bool) override {}
};

class AgeOfRightPopupTest : public AppFixture {
 protected:
  AgeOfRightPopupTest() : AppFixture(engine::EngineOptions{.headless = true, .width = 640, .height = 360}) {}
  void TearDown() override {
    // The bridge is static and would carry over into the next test, so it is dropped here.
    screens::MenuServices::bridge.reset();
    AppFixture::TearDown();
  }
};

TEST_F(AgeOfRightPopupTest, TheNoticeOfTheChannelIsShown) {
  auto channel = std::make_shared<Channel>();
  screens::MenuServices::bridge = channel;
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 300));
  engine_.StepFrames(60);
  // One scene serves all four ids. "M4399" shows that case matters, "" and "taptap" take the other
  // notice, and "m4399" comes last as the only match.
  for (const char* id : {"M4399", "", "taptap", "m4399"}) {
    SCOPED_TRACE(std::string("channel \"") + id + "\"");
    channel->id = id;
    auto* hub = dynamic_cast<screens::MainMenuGui*>(OpenMenuScreen());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->SendMessage("OpenAgeOfRightPopup"), 1);
    auto* popups = Menu()->popupLayer.get();
    ASSERT_TRUE(
        StepUntil([&] { return dynamic_cast<screens::AgeOfRightPopup*>(popups->CurrentlyOpen()); }, 60));
    auto* popup = dynamic_cast<screens::AgeOfRightPopup*>(popups->CurrentlyOpen());
    const bool m4399 = std::string(id) == "m4399";
    // Exactly one of the two messages must be active, so both are checked on every pass.
    EXPECT_EQ(popup->MessageOfM4399->activeSelf(), m4399);
    EXPECT_EQ(popup->MessageOfTaptap->activeSelf(), !m4399);
    // Setting the variable to a path saves a picture of the popup, after 30 more frames for it to
    // settle; each pass writes to that same path.
    if (std::getenv("BRELLOQ_SHOW_AGE_POPUP")) {
      engine_.StepFrames(30);
      SDL_Surface* shot = engine_.renderer()->ReadPixels();
      engine::WritePngAtomically(shot, std::getenv("BRELLOQ_SHOW_AGE_POPUP"), "age popup");
      SDL_FreeSurface(shot);
    }
    popups->CloseCurrent();
    // Gives the closed popup time to leave the layer, or the next pass could find the old one
    // still open and check the wrong notice.
    engine_.StepFrames(40);
  }
}

}  // namespace
}  // namespace apptest
