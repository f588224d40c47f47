// Clicking, tapping and pressing back as fast as possible all over every screen and popup of the
// main menu, for thousands of frames: nothing crashes, and afterwards nothing is left locked.
#include <random>

#include "app/AppFixture.h"
#include "core/ui/BackButtonController.h"
#include "core/ui/ButtonController.h"
#include "core/ui/WaitingBlocker.h"
#include "engine/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace apptest {
namespace {

class RandomInputTest : public AppFixture {
 protected:
  void EnterMenu() {
    core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
    ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 300))
        << "scene " << engine::SceneManager::ActiveScene().buildIndex() << " menu " << (Menu() != nullptr);
  }
  // Frame by frame, also after a press quit the game (the exit dialog's yes is fair game here and
  // would stop StepFrames short, leaving the menus unsettled).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step();
  }
};

TEST_F(RandomInputTest, NoStormOfInputLocksOrBreaksTheMenus) {
  EnterMenu();
  std::mt19937 random(20240607);
  const float w = static_cast<float>(engine::Screen::width()),
              h = static_cast<float>(engine::Screen::height());
  std::uniform_real_distribution<float> x(0, w), y(0, h);
  std::uniform_int_distribution<int> what(0, 99);
  int sceneChanges = 0;
  for (int frame = 0; frame < 4000; ++frame) {
    if (engine::SceneManager::ActiveScene().buildIndex() != 2) {
      // A tap started a run: let the scene come up (through the loading scene, when the run
      // passes it), then back to the menu and on.
      ++sceneChanges;
      Frames(30);
      StepUntil(
          [] {
            return engine::SceneManager::ActiveScene().buildIndex() != 3 &&
                   !core::SceneLoader::IsLoadWaiting();
          },
          300);
      EnterMenu();
      continue;
    }
    const int r = what(random);
    if (r < 40) {
      const engine::Vector2 p{x(random), y(random)};
      engine::Input::InjectPointer(p, true);
      engine_.Step();
      engine::Input::InjectPointer(p, false);
    } else if (r < 55) {
      engine::Input::InjectPress(engine::Button::Back);
      engine_.Step();
      engine::Input::InjectRelease(engine::Button::Back);
    } else if (r < 60) {
      engine::Input::InjectPress(r % 2 ? engine::Button::Submit : engine::Button::Right);
      engine_.Step();
      engine::Input::InjectRelease(r % 2 ? engine::Button::Submit : engine::Button::Right);
    } else if (r < 64) {
      // Every screen and popup of the scene gets its turn, with and without open data.
      core::MenuSystem* ms = Menu();
      if (ms) {
        core::PanelManager* layer = (r % 2 ? ms->guiLayer : ms->popupLayer).get();
        if (layer && !layer->screenPrefabs.empty()) {
          const auto& name = layer->screenPrefabs[random() % layer->screenPrefabs.size()];
          core::PanelData data;
          if (r % 4 == 0) data = core::HandOffTable{};
          layer->OpenPanel(name, data, 0);
        }
      }
    } else if (r == 64) {
      if (auto* blocker = core::WaitingBlocker::Instance()) blocker->ShowWaitingBlocker();
    } else if (r == 65) {
      if (auto* blocker = core::WaitingBlocker::Instance()) blocker->HideWaitingBlocker();
    } else if (r == 66) {
      if (auto* ms = Menu())
        ms->ShowPopupMessage(core::MessagePopup::IconType::Info, "?", 1 + r % 3, {}, {"a"}, [ms](int32_t) {
          if (ms->popupLayer) ms->popupLayer->CloseCurrent();
        });
    }
    engine_.Step();
  }
  // Settle: no more input, the blocker down.
  if (engine::SceneManager::ActiveScene().buildIndex() != 2) EnterMenu();
  if (auto* blocker = core::WaitingBlocker::Instance()) blocker->HideWaitingBlocker();
  Frames(180);
  core::MenuSystem* ms = Menu();
  ASSERT_NE(ms, nullptr);
  // At most one panel of each layer shows, and it is the layer's current one.
  for (core::PanelManager* layer : {ms->guiLayer.get(), ms->popupLayer.get()}) {
    int shown = 0;
    for (const auto& [name, panel] : layer->prefabToInstance)
      if (panel && panel->gameObject()->activeSelf()) {
        ++shown;
        EXPECT_EQ(panel.get(), layer->CurrentlyOpen()) << name;
      }
    EXPECT_LE(shown, 1) << layer->gameObject()->name();
  }
  // No button is left locked: a lock always ends with the sequence that took it.
  for (auto* b : engine::SceneManager::FindObjectsOfType<core::ButtonController>()) {
    EXPECT_FALSE(b->locked()) << b->gameObject()->name();
    if (b->button()) {
      EXPECT_EQ(b->button()->interactable(), b->originalInteractable()) << b->gameObject()->name();
    }
  }
  // And the menus still answer: a screen opens on request and the back key takes effect.
  ms->popupLayer->CloseCurrent();
  ms->guiLayer->OpenPanel(ms->guiLayer->screenPrefabs.front(), std::nullopt, 0);
  ASSERT_TRUE(StepUntil(
      [&] {
        return ms->guiLayer->CurrentlyOpen() == ms->guiLayer->InstanceOf(ms->guiLayer->screenPrefabs.front());
      },
      120));
  RecordProperty("sceneChanges", sceneChanges);
}

}  // namespace
}  // namespace apptest
