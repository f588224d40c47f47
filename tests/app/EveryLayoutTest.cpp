// Every layout the game ships, built with every folder's component kinds: a path, a component
// type or an include that names nothing fails here (the game only logs it), and so does a button's
// message that no component of its panel receives (the game's press would do nothing).
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "audio/voicemaker/VoicemakerLayoutKinds.h"
#include "core/ui/ClickActions.h"
#include "core/ui/MenuPanel.h"
#include "engine/EngineLog.h"
#include "engine/Layouts.h"
#include "engine/Scene.h"

namespace {

// The layouts under assets/ui by name ("panels/MainMenuGui"), scene layouts apart.
struct Shipped {
  std::vector<std::string> trees, scenes;
};
Shipped ShippedLayouts() {
  Shipped out;
  const std::filesystem::path root = std::filesystem::path(BRELLOQ_ASSETS_DIR) / "ui";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string name = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    if (name == "palette") continue;  // colours, not a tree
    (name.starts_with("scenes/") ? out.scenes : out.trees).push_back(name);
  }
  return out;
}

// The layout errors of one build, from the engine's log.
class LayoutErrors {
 public:
  LayoutErrors() {
    previous_ = engine::EngineLog::SetSink([this](engine::LogLevel level, const std::string& text) {
      if (level < engine::LogLevel::Warning ||
          (!text.starts_with("layout") && !text.starts_with("no layout")))
        return;
      std::lock_guard lock(mutex_);
      lines_.push_back(text);
    });
  }
  ~LayoutErrors() { engine::EngineLog::SetSink(previous_); }
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  engine::EngineLog::Sink previous_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

core::MenuPanel* EnclosingPanel(engine::GameObject* o) {
  for (; o; o = o->parent())
    if (auto* panel = o->GetComponent<core::MenuPanel>()) return panel;
  return nullptr;
}

// "Control: message" for every message of a control that no component of its panel's object receives.
std::vector<std::string> UnansweredMessages(engine::GameObject* root) {
  std::vector<core::ClickActions*> controls;
  root->GetComponentsInChildren(controls, true);
  std::vector<std::string> out;
  for (auto* control : controls)
    for (const auto& action : control->actions) {
      if (action.kind != core::ClickActions::Kind::Message) continue;
      auto* panel = EnclosingPanel(control->gameObject());
      bool received = false;
      if (panel)
        for (const auto& component : panel->gameObject()->components())
          received |= component->Receives(action.name);
      if (!received) out.push_back(control->gameObject()->name() + ": " + action.name);
    }
  return out;
}

class EveryLayoutTest : public apptest::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    audio::RegisterVoicemakerLayoutKinds();
  }
};

TEST_F(EveryLayoutTest, EveryPathNamesSomethingAndEveryMessageIsReceived) {
  const Shipped shipped = ShippedLayouts();
  ASSERT_FALSE(shipped.trees.empty());
  LayoutErrors errors;
  for (const auto& name : shipped.trees) {
    SCOPED_TRACE(name);
    // Built awake, as a layer builds its panels: the controllers take their messages in Awake.
    auto* root = engine::Layouts::Instantiate(name);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(errors.Take(), std::vector<std::string>{});
    EXPECT_EQ(UnansweredMessages(root), std::vector<std::string>{});
    engine::GameObject::DestroyImmediate(root);
  }
  for (const auto& name : shipped.scenes) {
    SCOPED_TRACE(name);
    engine::Scene scene(90, name);
    ASSERT_TRUE(engine::Layouts::BuildScene(scene, name));
    EXPECT_EQ(errors.Take(), std::vector<std::string>{});
    for (const auto& root : scene.roots())
      EXPECT_EQ(UnansweredMessages(root.get()), std::vector<std::string>{});
    scene.Clear();
  }
}

// The check itself: a layout with a path to nothing and a message nobody takes is caught.
TEST_F(EveryLayoutTest, APathToNothingAndAMessageNobodyTakesAreCaught) {
  const nlohmann::ordered_json layout = nlohmann::ordered_json::parse(R"({
    "name": "Broken", "rect": {"stretch": true},
    "components": [{"type": "CanvasGroup"}, {"type": "MenuPanel", "initiallySelected": ["Nowhere"]}],
    "children": [{"name": "Go", "rect": {"size": [100, 100]},
                  "components": [{"type": "Image"}, {"type": "Button"},
                                 {"type": "OnClick", "actions": [{"do": "Message", "name": "NobodyListens"}]}]}]})");
  LayoutErrors errors;
  auto* root = engine::Layouts::Build(layout, nullptr, "test/Broken");
  ASSERT_NE(root, nullptr);
  const auto lines = errors.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Nowhere\" (initiallySelected) names nothing"), std::string::npos) << lines[0];
  EXPECT_EQ(UnansweredMessages(root), std::vector<std::string>{"Go: NobodyListens"});
  engine::GameObject::DestroyImmediate(root);
}

}  // namespace
