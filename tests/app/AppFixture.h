/*
 * Each test gets its own engine, which does not render by default, and a temporary data folder,
 * and SetUp fills the process-wide registries on top of them. The engine is built with the fixture
 * object, so it exists before SetUp runs. Tests move time on by stepping it and read the menu
 * through the static helpers. TearDown takes back the scenes and the folder, which are static
 * state that would otherwise reach the next test.
 */
#pragma once
// The app as main() wires it (registries, layout kinds of every folder, the start-up and game
// scenes, the core hooks) on a private data folder, with helpers to step until something holds.
#include <gtest/gtest.h>

#include <functional>

#include "app/CoreHooks.h"
#include "app/RunLauncher.h"
#include "app/StartupScenes.h"
#include "audio/AudioTemplates.h"
#include "core/registries/RegistryTemplates.h"
#include "core/scenes/MenuController.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "meta/MetaSetup.h"
#include "platform/moregames/MoreGamesLayoutKinds.h"
#include "screens/ScreensSetup.h"
#include "support/TempFolder.h"

namespace apptest {

class AppFixture : public ::testing::Test {
 protected:
  explicit AppFixture(engine::EngineOptions options = engine::EngineOptions{.render = false})
      : engine_(options) {}
  void SetUp() override {
    saved_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    // Follows the folder switch so that settings come from the test's folder; TearDown keeps the
    // same order when it switches back.
    engine::Settings::Reload();
    engine::Localization::Reset();
    core::RegistryTemplates::Register();
    core::RegisterCoreLayoutKinds();
    VornakMoreGames::RegisterMoreGamesLayoutKinds();
    audio::AudioTemplates::Register();
    screens::Install();
    meta::Install();
    app::RunLauncher::RegisterScenes({});
    app::InstallCoreHooks();
  }
  void TearDown() override {
    engine::SceneManager::Shutdown();
    for (int i : {0, 1, 2, 3, 4}) engine::SceneManager::Unregister(i);
    engine::AppPaths::SetDataFolder(saved_);
    engine::Settings::Reload();
  }
  // The condition is checked before each step and once after the last: a limit of 3 allows 3 steps
  // and 4 checks, a limit of 0 one check.
  bool StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Step();
    }
    return done();
  }
  static core::MenuSystem* Menu() {
    auto* menu = core::MenuController::Instance();
    return menu ? menu->menuSystem.get() : nullptr;
  }
  static core::MenuPanel* OpenMenuScreen() {
    auto* ms = Menu();
    return ms && ms->guiLayer ? ms->guiLayer->CurrentlyOpen() : nullptr;
  }

  testsupport::TempFolder data_;
  std::filesystem::path saved_;
  engine::Engine engine_;
};

}  // namespace apptest
