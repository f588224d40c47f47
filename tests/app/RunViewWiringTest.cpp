/*
 * Checks the hooks through which the screens reach the game view, first on their own and then in a
 * loaded stage. The first test registers the view templates, installs the wiring and calls the
 * hooks directly on a bare engine. The shield pack tests put a chosen number of coins in the save,
 * load a stage and press the packs of its in-game screen. They follow each choice through the
 * shown balance and the run's shield count and, once play is pressed, the saved total.
 */
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/RunViewWiring.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIButton.h"
#include "gameplay/GameController.h"
#include "gameplay/view/RiseUp.h"
#include "gameplay/view/Shields.h"
#include "gameplay/view/ViewTemplates.h"
#include "screens/RunViewHooks.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/IngameGui.h"

namespace {

using screens::RunViewHooks;

TEST(RunViewWiringTest, TheScreensHooksReachThePacksAndTheSlideOfTheGameView) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  gameplay::ViewTemplates::Register();
  app::RunViewWiring::Install();
  auto* pack =
      engine::Templates::Instantiate("ShieldToggle.3")->GetComponent<gameplay::ShieldToggleGraphics>();
  ASSERT_NE(pack, nullptr);
  // The starting value and switch state differ from the expected ones, so a hook that returns true
  // without filling them in fails the checks below.
  int32_t value = 0, price = -1;
  bool on = true;
  ASSERT_TRUE(RunViewHooks::readShieldPack(pack, value, price, on));
  EXPECT_EQ(value, 3);
  EXPECT_EQ(price, pack->coinValue);
  EXPECT_FALSE(on);
  EXPECT_FALSE(RunViewHooks::readShieldPack(static_cast<engine::Component*>(pack->toggle.get()), value, price,
                                            on));  // not a pack
  auto* camera = engine::GameObject::Create("camera");
  camera->AddComponent<gameplay::RiseUp>();
  EXPECT_FALSE(RunViewHooks::isStartPropSliding());
  RunViewHooks::slideStartPropDown();
  EXPECT_TRUE(RunViewHooks::isStartPropSliding());
  RunViewHooks::slideStartPropUp();
  // Sliding back up takes time as well; within these 80 frames it has to finish, or the hook would
  // still report a slide.
  engine.StepFrames(80);
  EXPECT_FALSE(RunViewHooks::isStartPropSliding());
  RunViewHooks::showCaption(RunViewHooks::Caption::Hidden, 0, 0, 0, "");  // no banner here: nothing
  RunViewHooks::stopFireworks();
}

class ShieldPacksTest : public apptest::AppFixture {
 protected:
  // The first stage's game scene, ready to play, with `coins` in the save.
  screens::IngameGui* StageWithCoins(int32_t coins) {
    {
      // A temporary save sets the balance before the stage is loaded. The flush comes before the
      // holder is destroyed, so the coins are already stored when the scene starts.
      auto* holder = engine::GameObject::Create("Setup");
      auto* store = holder->AddComponent<core::SaveDatabase>();
      auto* save = holder->AddComponent<core::SaveManager>();
      save->Init(store, nullptr);
      // Adding the difference makes the total exactly the wanted one whatever the save held: with
      // 30 saved and 100 wanted, 70 are added.
      save->AddCoinsOutsideOfStage(coins - save->GetTotalCollectedCoins());
      store->Flush();
      engine::GameObject::DestroyImmediate(holder);
    }
    core::SceneLoader::LoadLevel(core::Scenes::Ingame, false,
                                 core::HandOffTable{{"stageData", gameplay::StageData("brq1_001", 0, 0)}},
                                 false);
    // The controller may not exist while the scene is still loading, so the predicate tests it for
    // null before reading its state.
    if (!StepUntil([&] { return game() && game()->state == gameplay::GameState::BallAppeared; }, 600))
      return nullptr;
    auto* gui = screens::IngameGui::instance.get();
    // The tests index packs 0 and 2, so a screen without exactly three packs counts as a failed
    // setup.
    return gui && gui->shields.size() == 3 ? gui : nullptr;
  }
  static gameplay::GameController* game() { return gameplay::GameController::Instance(); }
};

TEST_F(ShieldPacksTest, ThePacksAreOneGroupPreviewedAndChargedByTheOneChosen) {
  auto* gui = StageWithCoins(100);
  ASSERT_NE(gui, nullptr);
  auto* small = gui->shields[0].get();
  auto* large = gui->shields[2].get();
  // The shipped prices: 20, 50 and 90 coins.
  small->OnSubmit();
  EXPECT_EQ(gui->coinsText->text(), "80");
  // The first pack's 20 coins come back before the 90 are taken: 80 + 20 - 90 = 10.
  large->OnSubmit();
  EXPECT_FALSE(small->isOn()) << "a second pack replaces the first";
  EXPECT_TRUE(large->isOn());
  EXPECT_EQ(gui->coinsText->text(), "10");
  EXPECT_EQ(game()->PlayStats()->shields, 3);
  large->OnSubmit();  // and the chosen one can be given back
  EXPECT_EQ(gui->coinsText->text(), "100");
  EXPECT_EQ(game()->PlayStats()->shields, 0);
  // The same two choices again end at 10 coins; play then has to carry that balance into the save
  // and the three shields into the run.
  small->OnSubmit();
  large->OnSubmit();
  gui->ButtonPlayGame();
  EXPECT_EQ(game()->state, gameplay::GameState::Playing);
  EXPECT_EQ(game()->PlayStats()->shields, 3);
  EXPECT_EQ(core::SaveManager::Instance()->GetTotalCollectedCoins(), 10);
}

// A pack the balance does not cover is refused and the pack chosen before stays chosen.
TEST_F(ShieldPacksTest, APackTooDearIsRefusedAndThePackChosenBeforeStays) {
  auto* gui = StageWithCoins(60);
  ASSERT_NE(gui, nullptr);
  auto* small = gui->shields[0].get();
  auto* large = gui->shields[2].get();
  small->OnSubmit();
  ASSERT_EQ(gui->coinsText->text(), "40");
  // Even with the small pack's 20 coins returned the balance would be 60, short of 90.
  large->OnSubmit();  // 90 coins
  EXPECT_FALSE(large->isOn());
  EXPECT_TRUE(small->isOn());
  EXPECT_EQ(gui->coinsText->text(), "40");
  EXPECT_EQ(game()->PlayStats()->shields, 1);
  auto& popups = *screens::GameGuiController::Instance()->popupPanelManager;
  ASSERT_TRUE(StepUntil([&] { return popups.CurrentlyOpen() != nullptr; }, 60))
      << "the missing coins are shown";
  auto* popup = popups.CurrentlyOpen();
  EXPECT_NE(popup->gameObject()->name().find("NotEnoughCoins"), std::string::npos);
  popups.CloseCurrent();
  // The predicate is never true, so this just lets 60 frames pass for the popup to close before
  // play is pressed.
  StepUntil([] { return false; }, 60);
  gui->ButtonPlayGame();
  EXPECT_EQ(game()->PlayStats()->shields, 1);
  EXPECT_EQ(core::SaveManager::Instance()->GetTotalCollectedCoins(), 40);
}

}  // namespace
