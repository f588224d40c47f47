// The hub's buttons to the music select, the character select and the options, tapped as a
// player taps them: each opens its screen (no coming-soon popup). The editor button shows only
// with the debug switch on and leads to the editor menu.
#include "app/MenuScreensFixture.h"
#include "core/logging/DebugMode.h"
#include "devtools/DevTools.h"
#include "devtools/editor/MainMenuPanelController.h"
#include "screens/MainMenuGui.h"
#include "screens/characters/CharacterSelectGui.h"
#include "screens/music/MusicSelectGui.h"
#include "screens/options/OptionsGui.h"

namespace apptest {
namespace {

class HubButtonsTest : public MenuScreensFixture {
 protected:
  void SetUp() override {
    MenuScreensFixture::SetUp();
    devtools::Install();
    // The debug switch is static and outlives the test, so its value is kept here and put back in
    // TearDown.
    debug_ = Ulvat::DebugMode::active();
  }
  void TearDown() override {
    Ulvat::DebugMode::SetIsDebug(debug_);
    MenuScreensFixture::TearDown();
    for (int i : {5, 6}) engine::SceneManager::Unregister(i);
  }
  // Null while no screen or a different one is open, which lets the tests poll it to learn when
  // the hub is back.
  static screens::MainMenuGui* Hub() { return dynamic_cast<screens::MainMenuGui*>(OpenMenuScreen()); }
  // Null means either no menu or no open popup, so it shows the absence of a popup only once a
  // menu is known to be up.
  static core::MenuPanel* OpenPopup() { return Menu() ? Menu()->popupLayer->CurrentlyOpen() : nullptr; }

 private:
  bool debug_ = false;
};

TEST_F(HubButtonsTest, TheMusicCharacterAndOptionsButtonsOpenTheirScreens) {
  LoadMenu([](core::SaveManager& save) { save.RegisterTutorialCompleted(); });
  // A plain function pointer is enough for the check, since the lambdas below capture nothing.
  struct Case {
    const char* button;
    bool (*opened)(core::MenuPanel*);
  };
  const Case cases[] = {
      {"MusicButton",
       [](core::MenuPanel* p) { return dynamic_cast<screens::MusicSelectGui*>(p) != nullptr; }},
      {"CharacterButton",
       [](core::MenuPanel* p) { return dynamic_cast<screens::CharacterSelectGui*>(p) != nullptr; }},
      {"OptionsButton", [](core::MenuPanel* p) { return dynamic_cast<screens::OptionsGui*>(p) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // From the second case on, this waits for the previous round's OpenPreviousPanel to bring the
    // hub back.
    ASSERT_TRUE(StepUntil([] { return Hub() != nullptr; }, 200)) << "back on the hub";
    engine_.StepFrames(30);
    auto* button = Child(Hub(), c.button);
    ASSERT_NE(button, nullptr);
    Tap(button);
    EXPECT_TRUE(StepUntil([&] { return c.opened(OpenMenuScreen()); }, 200)) << "its screen opens";
    EXPECT_EQ(OpenPopup(), nullptr) << "no coming-soon popup";
    engine_.StepFrames(30);
    // Returns to the hub, where the next case looks for its button.
    Menu()->guiLayer->OpenPreviousPanel();
  }
}

TEST_F(HubButtonsTest, TheEditorButtonShowsOnlyWithTheDebugSwitchAndOpensTheEditorMenu) {
  // The order matters: the round with debug on comes last and leaves a hub with a visible editor
  // button for the tap after the loop.
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Set before the menu loads, so that the freshly loaded hub is the one checked against this
    // value.
    Ulvat::DebugMode::SetIsDebug(debug);
    LoadMenu();
    auto* button = Child(Hub(), "EditorButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeSelf(), debug);
  }
  Tap(Child(Hub(), "EditorButton"));
  EXPECT_TRUE(StepUntil(
      [] {
        return engine::SceneManager::ActiveScene().buildIndex() ==
                   static_cast<int>(core::Scenes::EditorMenu) &&
               engine::SceneManager::FindObjectOfType<devtools::MainMenuPanelController>() != nullptr;
      },
      400));
}

}  // namespace
}  // namespace apptest
