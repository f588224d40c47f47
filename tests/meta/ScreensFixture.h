#pragma once
// (Here, above the meta-game, because the main menu shows its popups.)
// The menu rig with the main menu's screens and popups, on a fresh save in a private data folder,
// the packaged registries (three packs of nine stages), the meta-game's daily service on a clock
// the test moves, a recorder of tracking points, and a stand-in game scene that records the
// hand-off of every run a screen starts.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/language/LocalizedText.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/RegistryTemplates.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/MenuFixture.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "gameplay/GameController.h"
#include "gameplay/RunServices.h"
#include "meta/ActivityDateCenter.h"
#include "meta/CoinPopups.h"
#include "meta/DailyEventController.h"
#include "meta/MetaSetup.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/MenuServices.h"
#include "screens/ScreensSetup.h"
#include "support/TempFolder.h"

namespace screentest {

struct Tracking : gameplay::ITrackingPoints {
  void TriggerManDian(const std::string& title, const std::string&, const std::string&) override {
    titles.push_back(title);
  }
  std::vector<std::string> titles;
};

// The game scene as far as the menus see it: what each run was handed.
struct GameSceneRecorder {
  static inline std::vector<core::HandOffTable> runs;
};
class RecordHandOff : public engine::Component {
 protected:
  void Awake() override {
    OnMessage(core::SceneLoader::kMessage, [](const std::any& value) {
      if (const auto* table = std::any_cast<core::HandOffTable>(&value))
        GameSceneRecorder::runs.push_back(*table);
    });
  }
};

// A local date-time of the device's zone (the tests run at the machine's zone; only wall times
// are compared).
inline core::SaveDateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  const auto wall = *core::SaveDateTime::FromCalendar(y, mo, d, h, mi, s);
  return {wall.ticks - core::SaveDateTime::LocalOffsetTicks(wall.ticks), core::DateTimeKind::Local};
}

class ScreensFixture : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    savedData_ = engine::AppPaths::DataFolder();
    engine::AppPaths::SetDataFolder(data_.path());
    engine::Settings::Reload();
    now_ = Local(2024, 3, 10, 12);
    core::SaveManager::localNow = [this] { return now_; };
    meta::DailyEventController::ResetShared();
    meta::ActivityDateCenter::ResetShared();
    screens::Install();
    meta::Install();
    gameplay::RunServices::tracking = tracking_;
    GameSceneRecorder::runs.clear();
    engine::SceneManager::Register(
        static_cast<int>(core::Scenes::Ingame), "Ingame",
        [](engine::Scene& scene) { scene.CreateObject("Game")->AddComponent<RecordHandOff>(); });
    auto* holder = engine::GameObject::Create("Services");
    core::RegistryTemplates::Create<core::Database>(holder);
    config_ = core::RegistryTemplates::Create<core::ConfigDatabase>(holder);
    store_ = holder->AddComponent<core::SaveDatabase>();
    save_ = holder->AddComponent<core::SaveManager>();
    save_->Init(store_, config_);
  }
  void TearDown() override {
    gameplay::RunServices::tracking.reset();
    screens::MenuServices::adverts.reset();
    screens::MenuServices::bridge.reset();
    meta::NotEnoughCoinsPopup::isNotEnoughOpen = false;
    engine::SceneManager::Shutdown();
    meta::DailyEventController::ResetShared();
    meta::ActivityDateCenter::ResetShared();
    core::SaveManager::SetDailyEvents(nullptr);
    core::SaveManager::localNow = &core::SaveDateTime::Now;
    engine::AppPaths::SetDataFolder(savedData_);
    engine::Settings::Reload();
  }

  // The menu rig holding the main menu's screens and popups.
  // With the meta-game's screens and popups named here as well.
  void BuildMainMenu(const std::vector<std::string>& moreScreens = {},
                     const std::vector<std::string>& morePopups = {}) {
    std::vector<std::string> screens = {"panels/MainMenuGui", "panels/DifficutlySelectGui",
                                        "panels/StoreGui"};
    std::vector<std::string> popups = {"popups/MessagePopup",        "popups/ComingSoonPopup",
                                       "popups/PackLockedPopup",     "popups/DailyGetCoins",
                                       "popups/NotEnoughCoinsPopup", "popups/PackUnlockedPopup"};
    screens.insert(screens.end(), moreScreens.begin(), moreScreens.end());
    popups.insert(popups.end(), morePopups.begin(), morePopups.end());
    nlohmann::ordered_json rig = {{"template", "rigs/MenuRoot"}};
    rig["patch"]["GuiCanvas/GuiLayer"]["components"] =
        nlohmann::ordered_json::array({{{"type", "PanelManager"}, {"screenPrefabs", screens}}});
    rig["patch"]["PopupCanvas/PopupLayer"]["components"] =
        nlohmann::ordered_json::array({{{"type", "PanelManager"}, {"screenPrefabs", popups}}});
    root_ = engine::Layouts::Build(rig, nullptr, "main menu");
    ASSERT_NE(root_, nullptr);
    menu_ = root_->GetComponent<core::MenuSystem>();
    ASSERT_NE(menu_, nullptr);
    engine_.Step();
  }
  // Opens the main menu and waits until its stage buttons have grown in.
  void OpenMainMenu(core::PanelData data = std::nullopt) {
    BuildMainMenu();
    Gui().OpenPanel("panels/MainMenuGui", std::move(data), 0);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Hub(); }));
    ASSERT_TRUE(
        StepUntil([&] { return !Stages()->currentlyAnimating || !save_->IsTutorialCompleted(); }, 900));
    ASSERT_TRUE(StepUntil([&] { return AllGrown(); }, 900));
    Steps(3);
  }

  // Opens a screen of the screen layer and waits until its opening has finished.
  void OpenGui(const std::string& name) {
    Gui().OpenPanel(name, std::nullopt, 0);
    ASSERT_TRUE(StepUntil([&] { return Gui().CurrentlyOpen() == Gui().InstanceOf(name); }));
    Steps(30);
  }
  screens::MainMenuGui* Hub() {
    return dynamic_cast<screens::MainMenuGui*>(Gui().InstanceOf("panels/MainMenuGui"));
  }
  screens::LevelSelectGui* Stages() { return Hub() ? Hub()->levelSelectGui.get() : nullptr; }
  std::vector<screens::LevelButton*> Buttons() {
    std::vector<screens::LevelButton*> out;
    Stages()->gameObject()->GetComponentsInChildren<screens::LevelButton>(out, true);
    return out;
  }
  // Every stage button has finished growing in (the last one starts a second after the first).
  bool AllGrown() {
    for (auto* b : Buttons())
      if (b->transform().localScale().x < 1) return false;
    return true;
  }
  template <class T>
  T* Popup(const std::string& name) {
    return dynamic_cast<T*>(Popups().InstanceOf(name));
  }
  core::MenuPanel* OpenPopup() { return Popups().CurrentlyOpen(); }
  std::string TextAt(engine::GameObject* from, const std::string& path) {
    auto* o = Find(from, path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  void CompleteTutorial() { save_->RegisterTutorialCompleted(); }
  // Steps (letting the scene activate) until a run was handed over; false after `limit` frames.
  bool WaitForRun(size_t count = 1, int limit = 600) {
    return StepUntil([&] { return GameSceneRecorder::runs.size() >= count; }, limit);
  }

  testsupport::TempFolder data_;
  std::filesystem::path savedData_;
  core::SaveDateTime now_;
  std::shared_ptr<Tracking> tracking_ = std::make_shared<Tracking>();
  core::ConfigDatabase* config_ = nullptr;
  core::SaveDatabase* store_ = nullptr;
  core::SaveManager* save_ = nullptr;
};

}  // namespace screentest
