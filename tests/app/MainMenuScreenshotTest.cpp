// The main-menu scene as a player first sees it, drawn headless and compared with its committed
// reference picture. When the menu's look changes on purpose, BRELLOQ_UPDATE_REFERENCES=1 writes
// the new reference (tests/app/data/main_menu.png); look at it before committing it.
#include "app/AppFixture.h"
#include "core/save/SaveDateTime.h"
#include "core/save/SaveManager.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "support/ReferenceImage.h"

namespace apptest {
namespace {

class MainMenuScreenshotTest : public AppFixture {
 protected:
  MainMenuScreenshotTest()
      : AppFixture(engine::EngineOptions{.headless = true, .width = 640, .height = 360}) {}
  void TearDown() override {
    core::SaveManager::localNow = &core::SaveDateTime::Now;
    engine::Localization::SetDeviceCulture(std::nullopt);
    AppFixture::TearDown();
  }
};

TEST_F(MainMenuScreenshotTest, TheMainMenuLooksAsItsReference) {
  ASSERT_NE(engine_.renderer(), nullptr);
  // A fixed day and language, so the clock's texts and the words are the same on every machine.
  core::SaveManager::localNow = [] { return *core::SaveDateTime::FromCalendar(2024, 3, 10, 12); };
  engine::Localization::SetDeviceCulture("zh_CN.UTF-8");
  engine::Random::InitState(7);  // the character button's face is a random one
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 300));
  engine_.StepFrames(60);  // the screen's open animation
  SDL_Surface* shot = engine_.renderer()->ReadPixels();
  testsupport::ExpectMatchesReference(
      shot, std::filesystem::path(BRELLOQ_TEST_DATA_DIR).parent_path() / "app" / "data" / "main_menu.png");
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace apptest
