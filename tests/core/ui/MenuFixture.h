#pragma once
// A logic-only engine with a menu root (screen and popup layers, waiting blocker, transition)
// built from the packaged rig, test panels written as layouts into the test's asset overlay, and
// a stand-in input service that hands the back key to its listeners as the scene's would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/input/InputEvents.h"
#include "core/ui/BackButtonController.h"
#include "core/ui/ButtonController.h"
#include "core/ui/CoreLayoutKinds.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layouts.h"
#include "engine/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/PlatformChecker.h"
#include "support/InputSteps.h"

namespace menutest {

// Hands "Back" presses to its listeners in registration order, like the game's input service.
class FakeInputService : public engine::Component, public core::InputService {
 public:
  FakeInputService() { core::InputService::SetCurrent(this); }
  ~FakeInputService() override { core::InputService::ClearCurrent(this); }
  void AddInputListener(core::IInputListener* l) override { listeners.push_back(l); }
  void RemoveInputListener(core::IInputListener* l) override { std::erase(listeners, l); }
  void Send(core::InputEventType type) {
    auto copy = listeners;
    for (auto* l : copy) l->InputOccured(type);
  }
  std::vector<core::IInputListener*> listeners;

 protected:
  void Update() override {
    if (engine::Input::GetButtonDown(engine::Button::Back)) Send(core::InputEventType::Back);
  }
};

// A screen that remembers what it was opened with.
class RecordingPanel : public core::MenuPanel {
 public:
  void OnOpened(const core::PanelData& data) override {
    MenuPanel::OnOpened(data);
    ++opens;
    lastData = data;
  }
  int opens = 0;
  core::PanelData lastData;
};

inline std::string DataTag(const core::PanelData& data) {
  if (!data) return "<none>";
  const auto* tag = core::HandOffValue<std::string>(*data, "tag");
  return tag ? *tag : "<no tag>";
}

inline std::filesystem::path OverlayRoot() {
  return engine::AppPaths::AssetRoots().front();
}

// Writes a layout into the writable asset overlay under ui/<name>.json.
inline void WriteLayout(const std::string& name, const std::string& json) {
  auto path = OverlayRoot() / "ui" / (name + ".json");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json;
  engine::Layouts::ClearCache();
}

// A screen with one button that opens `target` on the screen layer (when given) and a back button.
inline std::string TestScreen(const std::string& name, const std::string& target) {
  std::string open =
      target.empty() ? ""
                     : R"(,{"type":"OnClick","actions":[{"do":"OpenScreen","panel":")" + target + R"("}]})";
  return R"({"name":")" + name + R"(","rect":{"stretch":true},
    "components":[{"type":"CanvasGroup"},{"type":"Animator","controller":"animators/Panel","unscaledTime":true},
                  {"type":"RecordingPanel","initiallySelected":["Go"]}],
    "children":[
      {"name":"Go","rect":{"anchor":[0.5,0.5],"pos":[0,0],"size":[300,100]},
       "components":[{"type":"Image"},{"type":"Button"},{"type":"ButtonController","switchOtherPanel":true})" +
         open + R"(]},
      {"name":"Back","rect":{"anchor":[0,1],"pos":[100,-100],"size":[100,100]},
       "components":[{"type":"Image"},{"type":"Button"},{"type":"ButtonController","switchOtherPanel":true},
                     {"type":"BackButtonController"},{"type":"OnClick","actions":[{"do":"Back"}]}]}
    ]})";
}

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    core::RegisterCoreLayoutKinds();
    engine::Layouts::Register<RecordingPanel>("RecordingPanel");
    platform::PlatformChecker::Reset();
    engine::Localization::Reset();
    core::BackButtonController::lastClickTime = -10;
    WriteLayout("test/ScreenA", TestScreen("ScreenA", "test/ScreenB"));
    WriteLayout("test/ScreenB", TestScreen("ScreenB", "test/ScreenC"));
    WriteLayout("test/ScreenC", TestScreen("ScreenC", "test/ScreenC"));
    WriteLayout("test/Home", TestScreen("Home", "test/Nowhere"));
    input_ = engine::GameObject::Create("Input")->AddComponent<FakeInputService>();
  }

  // The packaged menu rig with these screens in its screen layer.
  void BuildMenu(const std::vector<std::string>& screens = {"test/ScreenA", "test/ScreenB", "test/ScreenC"}) {
    nlohmann::ordered_json rig = {{"template", "rigs/MenuRoot"}};
    rig["patch"]["GuiCanvas/GuiLayer"]["components"] =
        nlohmann::ordered_json::array({{{"type", "PanelManager"}, {"screenPrefabs", screens}}});
    root_ = engine::Layouts::Build(rig, nullptr, "test menu");
    ASSERT_NE(root_, nullptr);
    menu_ = root_->GetComponent<core::MenuSystem>();
    ASSERT_NE(menu_, nullptr);
    engine_.Step();  // Start: the popup layer ties itself to the blocker and the transition
  }

  core::PanelManager& Gui() { return *menu_->guiLayer; }
  core::PanelManager& Popups() { return *menu_->popupLayer; }
  RecordingPanel* Panel(const std::string& name) {
    return dynamic_cast<RecordingPanel*>(Gui().InstanceOf(name));
  }
  engine::UIButton* ButtonOf(const std::string& screen, const std::string& child) {
    auto* o = Panel(screen) ? Panel(screen)->gameObject()->FindChild(child) : nullptr;
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
  }

  void Steps(int n) { engine_.StepFrames(n); }
  // Steps until the condition holds; false after `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Step();
    }
    return done();
  }
  // Opens a screen and waits until its sequence has finished.
  void OpenScreen(const std::string& name, core::PanelData data = std::nullopt) {
    Gui().OpenPanel(name, std::move(data), 0);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Panel(name); }));
    Steps(2);
  }
  engine::GameObject* Find(engine::GameObject* from, const std::string& path) {
    engine::GameObject* o = from;
    size_t start = 0;
    while (o && start <= path.size()) {
      const size_t slash = path.find('/', start);
      o = o->FindChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return o;
  }
  void Click(engine::GameObject* o) { testsupport::Tap(engine_, o); }
  void PressBack() { testsupport::PressKey(engine_, engine::Button::Back); }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  engine::GameObject* root_ = nullptr;
  core::MenuSystem* menu_ = nullptr;
  FakeInputService* input_ = nullptr;
};

}  // namespace menutest
