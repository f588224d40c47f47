#include <gtest/gtest.h>

#include "app/RunViewWiring.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIButton.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/ViewTemplates.h"
#include "screens/RunViewHooks.h"

namespace {

using screens::RunViewHooks;

TEST(RunViewWiringTest, TheScreensHooksReachThePacksAndTheSlideOfTheGameView) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  gameplay::ViewTemplates::Register();
  app::RunViewWiring::Install();
  auto* pack =
      engine::Templates::Instantiate("ShieldToggle.3")->GetComponent<gameplay::ShieldToggleGraphics>();
  ASSERT_NE(pack, nullptr);
  int32_t value = 0, price = -1;
  bool on = true;
  ASSERT_TRUE(RunViewHooks::readShieldPack(pack, value, price, on));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(price, pack->coinValue);
  EXPECT_FALSE(on);
  EXPECT_FALSE(RunViewHooks::readShieldPack(static_cast<engine::Component*>(pack->toggle.get()), value, price, on));  // not a pack
  auto* camera = engine::GameObject::Create("camera");
  camera->AddComponent<gameplay::RiseUp>();
  EXPECT_FALSE(RunViewHooks::isStartPropSliding());
  RunViewHooks::slideStartPropDown();
  EXPECT_TRUE(RunViewHooks::isStartPropSliding());
  RunViewHooks::slideStartPropUp();
  engine.StepFrames(80);
  EXPECT_FALSE(RunViewHooks::isStartPropSliding());
  RunViewHooks::showCaption(RunViewHooks::Caption::Hidden, 0, 0, 0, "");  // no banner here: nothing
  RunViewHooks::stopFireworks();
}

}  // namespace
