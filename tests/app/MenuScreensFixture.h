#pragma once
// The main-menu scene as main() builds it, for the screens the hub opens: the scene loaded on a
// private data folder, a screen opened on the screen layer and stepped until it stands, its
// buttons pressed by their messages or tapped, and the save read back through the scene's facade.
#include <filesystem>
#include <string>

#include "app/AppFixture.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/GameObject.h"
#include "platform/AnalyticsManager.h"
#include "support/InputSteps.h"

namespace apptest {

class MenuScreensFixture : public AppFixture {
 protected:
  explicit MenuScreensFixture(engine::EngineOptions options = engine::EngineOptions{.render = false})
      : AppFixture(options) {}
  void SetUp() override {
    AppFixture::SetUp();
    analytics_ = platform::AnalyticsManager::onEventLogged().Subscribe(
        [this](const std::string& name, const platform::AnalyticsParameters& parameters) {
          events.push_back(name);
          for (const auto& [key, value] : parameters) events.push_back(name + ":" + key + "=" + value);
        });
  }
  void TearDown() override {
    analytics_.Reset();
    AppFixture::TearDown();
  }

  // Loads the main menu and steps until its hub stands open; `before` edits the save first.
  void LoadMenu(const std::function<void(core::SaveManager&)>& before = {}) {
    if (before) {
      auto* holder = engine::GameObject::Create("Setup");
      auto* store = holder->AddComponent<core::SaveDatabase>();
      auto* save = holder->AddComponent<core::SaveManager>();
      save->Init(store, nullptr);
      before(*save);
      store->Flush();
      engine::GameObject::DestroyImmediate(holder);
    }
    core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
    ASSERT_TRUE(StepUntil([] { return OpenMenuScreen() != nullptr; }, 400));
    engine_.StepFrames(30);
  }
  template <class T>
  static T* Screen(const std::string& name) {
    auto* ms = Menu();
    return ms && ms->guiLayer ? dynamic_cast<T*>(ms->guiLayer->InstanceOf(name)) : nullptr;
  }
  // Opens a screen of the hub's layer and steps until it stands open.
  template <class T>
  T* Open(const std::string& name, int settle = 30) {
    auto* ms = Menu();
    if (!ms || !ms->guiLayer) return nullptr;
    ms->guiLayer->OpenPanel(name, std::nullopt, 0);
    T* screen = Screen<T>(name);
    if (!StepUntil([&] { return screen && OpenMenuScreen() == screen; }, 200)) return nullptr;
    engine_.StepFrames(settle);
    return screen;
  }
  static void Press(core::MenuPanel* panel, const std::string& message, std::any value = {}) {
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->SendMessage(message, value);
  }
  static engine::GameObject* Child(core::MenuPanel* panel, const std::string& path) {
    return panel ? panel->gameObject()->FindChild(path) : nullptr;
  }
  void Tap(engine::GameObject* o) { testsupport::Tap(engine_, o); }
  static core::SaveManager& Save() { return *core::SaveManager::Instance(); }
  // The save file's last write, after every pending write has been made.
  std::filesystem::file_time_type SaveWritten() {
    core::SaveDatabase::FlushAllStores();
    return std::filesystem::last_write_time(data_.path() / "saveData");
  }
  bool Logged(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  std::vector<std::string> events;

 private:
  engine::Subscription analytics_;
};

}  // namespace apptest
