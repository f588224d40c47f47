/*
 * Brings the menu scene up in three steps. The constructor claims the shared instance and
 * subscribes to the hand-off, Awake makes the services in a fixed order, and Start opens the first
 * panel from the flags the hand-off left behind. Those flags must therefore be set before Start
 * runs; a table that comes later changes fields that the opening has already read. Delayed work
 * runs in tasks, which look up what they need again after their wait.
 */
#include "core/scenes/MenuController.h"

#include "core/language/LanguageSetup.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/registries/QualityManager.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneServices.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "platform/AnalyticsManager.h"
#include "platform/Plugin_Fenwo.h"

namespace core {
namespace {
engine::Ref<MenuController> g_instance;

// A service of a later folder: its template or nothing.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent) {
  // The check comes first so that a missing template costs a warning and yields null; callers have
  // to cope with the null.
  if (!engine::Templates::Has(name)) {
    engine::EngineLog::Warning("main menu: no template \"" + name + "\"; the scene goes without it");
    return nullptr;
  }
  return engine::Templates::Instantiate(name, parent);
}
}  // namespace

// Subscribing here rather than in Awake means the hand-off is heard as soon as the object exists.
// The pointer form of any_cast gives null for a value of another type, which OnLevelDataSet
// ignores, so a wrong payload does not throw.
MenuController::MenuController() {
  g_instance = this;
  OnMessage("OnLevelDataSet",
            [this](const std::any& value) { OnLevelDataSet(std::any_cast<HandOffTable>(&value)); });
}

MenuController* MenuController::Instance() {
  if (!g_instance) g_instance = engine::SceneManager::FindObjectOfType<MenuController>(true);
  return g_instance.get();
}

// The data services fall back to a component made in code when no template has their name, while
// those made through Make are left out. All become children of this object.
void MenuController::Awake() {
  g_instance = this;
  if (!menuSystem) menuSystem = engine::SceneManager::FindObjectOfType<MenuSystem>(true);
  engine::GameObject* here = gameObject();
  database = MakeSceneService<Database>(databasePrefab, here);
  inputController = Make(inputControllerPrefab, here);
  saveDatabase = MakeSceneService<SaveDatabase>(saveDatabasePrefab, here);
  configDatabase = MakeSceneService<ConfigDatabase>(configDatabasePrefab, here);
  saveManager = MakeSceneService<SaveManager>(saveManagerPrefab, here);
  // After the save facade: the sound director subscribes to its volume event when it wakes.
  audioController = Make(audioControllerPrefab, here);
  if (audioController) audioController->SetName(AudioControllerObjectName);
  qualityManager = MakeSceneService<QualityManager>(qualityManagerPrefab, here);
  dailyEventController = Make(dailyEventControllerPrefab, here);
  // Init comes after both stores have been made, because it is handed their pointers; either can
  // be null if its template lacks the component.
  if (saveManager) saveManager->Init(saveDatabase.get(), configDatabase.get());
  engineStart = true;
}

// Keys that are absent leave their fields as they were. For initialStart the presence of the key
// is enough and its value is not read. A stage counts when both numbers are at least 0, so pack 0,
// level 0 is accepted, while pack -1 or a value of another type clears the earlier choice.
void MenuController::OnLevelDataSet(const HandOffTable* data) {
  if (!data) return;
  if (data->contains(InitialStartData)) initialStart = true;
  if (data->contains(LevelToSelectData)) {
    const StageData* stage = HandOffValue<StageData>(*data, LevelToSelectData);
    // A daily or tutorial run hands back a stage of pack -1: that is no stage.
    if (stage && stage->levelPackNumber >= 0 && stage->levelNumber >= 0)
      levelToSelect = *stage;
    else
      levelToSelect.reset();
  }
  if (data->contains(IsShopData)) {
    if (const bool* isShop = HandOffValue<bool>(*data, IsShopData))
      shop = *isShop;
    else
      engine::EngineLog::Warning("main menu: the hand-off's IsShop is not a bool; ignored");
  }
}

void MenuController::SetupLanguage() {
  LanguageSetup::SetupLanguage();
}

void MenuController::Start() {
  SetupLanguage();
  if (initialStart) {
    StartTask(ShowMenuScreenAfter(1.2f));
  } else {
    // The uncover precedes the panel here and in the delayed path, so the begin signal goes out
    // before the menu opens.
    Uncover();
    ShowMenuScreen();
  }
  // The bridge may be missing (a scene without one): then there is no cloud login to answer.
  if (platform::Plugin_Fenwo* bridge = platform::Plugin_Fenwo::Instance(); bridge && bridge->hasDelayEvent)
    StartTask(ShowPassiveLoadGui());
}

void MenuController::Uncover() {
  // A scene without a transition has nothing to uncover, so the call is skipped.
  if (ScreenTransition* transition = ScreenTransition::Instance()) transition->UnCover(initialStart ? 1 : 0);
}

engine::Task MenuController::ShowMenuScreenAfter(float seconds) {
  co_await engine::Seconds(seconds);
  Uncover();
  ShowMenuScreen();
}

// The audio task is started before the menu system is checked, so the sound director still gets
// its message when no panel can be shown.
void MenuController::ShowMenuScreen() {
  StartTask(InitializeMenuAudio());
  std::optional<HandOffTable> table;
  // The table stays empty-handed (nullopt) unless a valid stage came back, so the main menu can
  // tell "no hand-off" from a table.
  if (levelToSelect) table = HandOffTable{{LevelToSelectData, *levelToSelect}};
  if (!menuSystem || !menuSystem->guiLayer) {
    engine::EngineLog::Error("main menu: no menu system to show the main menu on");
    return;
  }
  // The store panel gets an empty table where the main menu would get none.
  if (shop)
    menuSystem->guiLayer->OpenPanel(shopPanel, table ? *table : HandOffTable{}, 0);
  else
    menuSystem->guiLayer->OpenPanel(mainMenuPanel, table, 0);
}

engine::Task MenuController::InitializeMenuAudio() {
  co_await engine::Frames(3);
  // Checked after the three frames, since the object may be missing or may have been destroyed
  // during the wait.
  if (audioController) audioController->SendMessage(InitializeMenuAudioMessage);
}

engine::Task MenuController::ShowPassiveLoadGui() {
  co_await engine::Seconds(2.0);
  // The bridge is fetched again because the one seen in Start may no longer exist two seconds
  // later.
  if (platform::Plugin_Fenwo* bridge = platform::Plugin_Fenwo::Instance()) bridge->PassiveLoad();
}

void MenuController::AnalyticsEvent(const std::string& eventId) {
  engine::EngineLog::Info("MenuController AnalyticsEvent " + eventId);
  platform::AnalyticsManager::LogEvent(eventId);
}

// Each current value is passed as the fallback, so an entry that leaves a name out keeps the
// default. A menuSystem found here also spares Awake its scene search.
void MenuController::Configure(const engine::LayoutFields& fields) {
  databasePrefab = fields.String("databasePrefab", databasePrefab);
  saveDatabasePrefab = fields.String("saveDatabasePrefab", saveDatabasePrefab);
  configDatabasePrefab = fields.String("configDatabasePrefab", configDatabasePrefab);
  audioControllerPrefab = fields.String("audioControllerPrefab", audioControllerPrefab);
  saveManagerPrefab = fields.String("saveManagerPrefab", saveManagerPrefab);
  qualityManagerPrefab = fields.String("qualityManagerPrefab", qualityManagerPrefab);
  dailyEventControllerPrefab = fields.String("dailyEventControllerPrefab", dailyEventControllerPrefab);
  inputControllerPrefab = fields.String("inputControllerPrefab", inputControllerPrefab);
  mainMenuPanel = fields.String("mainMenuPanel", mainMenuPanel);
  levelSelectPanel = fields.String("levelSelectPanel", levelSelectPanel);
  shopPanel = fields.String("shopPanel", shopPanel);
  if (auto* ms = fields.Get<MenuSystem>("menuSystem")) menuSystem = ms;
}

}  // namespace core
