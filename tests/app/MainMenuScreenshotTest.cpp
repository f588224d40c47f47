// The main-menu scene as a player first sees it, drawn headless and compared with its committed
// reference picture. When the menu's look changes on purpose, BRELLOQ_UPDATE_REFERENCES=1 writes
// the new reference (tests/app/data/main_menu.png); look at it before committing it.
#include "app/AppFixture.h"
#include "core/cloud/CloudSaveIndicator.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveDateTime.h"
#include "core/save/SaveManager.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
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

// The menu's pieces on a 16:9 screen and on a wide phone's, once the tutorial is done.
struct ScreenSize {
  int width, height;
};

class MainMenuLayoutTest : public AppFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  MainMenuLayoutTest()
      : AppFixture(engine::EngineOptions{
            .headless = true, .width = GetParam().width, .height = GetParam().height}) {}
  void SetUp() override {
    AppFixture::SetUp();
    auto* holder = engine::GameObject::Create("Setup");
    auto* store = holder->AddComponent<core::SaveDatabase>();
    auto* save = holder->AddComponent<core::SaveManager>();
    save->Init(store, nullptr);
    save->RegisterTutorialCompleted();
    store->Flush();
    engine::GameObject::DestroyImmediate(holder);
    engine::Localization::SetDeviceCulture("zh_CN.UTF-8");
  }
  void TearDown() override {
    engine::Localization::SetDeviceCulture(std::nullopt);
    AppFixture::TearDown();
  }
  // Where a text's letters are drawn, in screen pixels.
  static engine::Rect Drawn(engine::Text* t) {
    const engine::Rect box = t->rectTransform()->worldRect();
    const engine::Vector2 size = t->renderedSize() * engine::Canvas::Of(t->gameObject())->scaleFactor();
    const int column = static_cast<int>(t->alignment()) % 3;
    const float x = column == 0   ? box.x
                    : column == 1 ? box.x + (box.width - size.x) / 2
                                  : box.x + box.width - size.x;
    return {x, box.y + (box.height - size.y) / 2, size.x, size.y};
  }
  static bool Apart(const engine::Rect& a, const engine::Rect& b, float margin) {
    return a.x + a.width + margin <= b.x || b.x + b.width + margin <= a.x || a.y + a.height + margin <= b.y ||
           b.y + b.height + margin <= a.y;
  }
};

TEST_P(MainMenuLayoutTest, TheTitleThePackNameTheMoonAndTheSyncLightKeepTheirShapesAndPlaces) {
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 300));
  engine_.StepFrames(90);
  auto* hub = dynamic_cast<screens::MainMenuGui*>(OpenMenuScreen());
  ASSERT_TRUE(hub && hub->levelSelectGui);
  auto* title = hub->gameObject()->FindChild("Title")->GetComponent<engine::Text>();
  engine::Text* pack = hub->levelSelectGui->levelPackNameText.get();
  ASSERT_FALSE(pack->text().empty());
  // The pack's name stands under the title, its line clear of the title's.
  const engine::Rect above = Drawn(title), below = Drawn(pack);
  EXPECT_GE(above.y, below.y + below.height + 4) << "the title touches the pack's name";
  // The moon stays round however wide the sky is stretched.
  auto* moon = engine::SceneManager::Find("Moon");
  ASSERT_NE(moon, nullptr);
  const engine::Rect disc = engine::RectTransform::Of(moon)->worldRect();
  EXPECT_NEAR(disc.width, disc.height, 1);
  // The sync light is a badge on its cloud, clear of the exit button.
  engine::GameObject* light = hub->cloudSaveIndicator->image->gameObject();
  const engine::Rect cloud = engine::RectTransform::Of(hub->cloudSaveIndicator->gameObject())->worldRect();
  const engine::Rect dot = engine::RectTransform::Of(light)->worldRect();
  EXPECT_NE(light, hub->cloudSaveIndicator->gameObject());
  EXPECT_TRUE(cloud.Contains({dot.x + dot.width / 2, dot.y + dot.height / 2}));
  const engine::Rect exit =
      engine::RectTransform::Of(hub->gameObject()->FindChild("ExitButton"))->worldRect();
  EXPECT_TRUE(Apart(cloud, exit, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuLayoutTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace apptest
