#pragma once
// The main-menu scene root. At creation it makes the scene's data services from their templates,
// in this order: Database, InputController, SaveDatabase, ConfigDatabase, SaveManager, AudioEvents
// (named "Menu_AudioController"), QualityManager, DailyEventController, and hands the save store
// and the tuning registry to the save facade. It reads the hand-off of the scene change, and
// when it starts it sets the language, uncovers the screen (1.2 s later on the first entrance
// from the init scene) and opens the main menu screen, or the store screen when the hand-off asks
// for it. Three frames after asking for the menu screen it starts the menu audio.
//
// Services of later folders are made from their template by name only: a missing one is logged
// and skipped. The sound director is told to start the menu audio by the message below, sent to
// the object its template made; audio receives it with OnMessage, so core never includes audio.
//
// Layout entry: the template names "databasePrefab", "saveDatabasePrefab", "configDatabasePrefab",
// "audioControllerPrefab", "saveManagerPrefab", "qualityManagerPrefab",
// "dailyEventControllerPrefab", "inputControllerPrefab"; the screens "mainMenuPanel",
// "levelSelectPanel", "shopPanel"; "menuSystem" (path).
#include <string>

#include "core/scenes/HandOffTable.h"
#include "core/scenes/StageData.h"
#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace core {

class ConfigDatabase;
class Database;
class MenuSystem;
class QualityManager;
class SaveDatabase;
class SaveManager;

class MenuController : public engine::Component {
 public:
  static constexpr const char* InitialStartData = "initialStart";
  static constexpr const char* LevelToSelectData = "levelToSelect";
  static constexpr const char* IsShopData = "IsShop";
  // Sent (no value) to the sound director's object three frames after the menu screen's open.
  static constexpr const char* InitializeMenuAudioMessage = "InitializeMenuAudio";
  static constexpr const char* AudioControllerObjectName = "Menu_AudioController";

  std::string databasePrefab = "Database";
  std::string saveDatabasePrefab = "SaveDatabase";
  std::string configDatabasePrefab = "ConfigDatabase";
  std::string audioControllerPrefab = "AudioEvents";
  std::string saveManagerPrefab = "SaveManager";
  std::string qualityManagerPrefab = "QualityManager";
  std::string dailyEventControllerPrefab = "DailyEventController";
  std::string inputControllerPrefab = "InputController";
  std::string mainMenuPanel;
  std::string levelSelectPanel;
  std::string shopPanel;
  engine::Ref<MenuSystem> menuSystem;

  engine::Ref<Database> database;
  engine::Ref<SaveDatabase> saveDatabase;
  engine::Ref<ConfigDatabase> configDatabase;
  engine::Ref<engine::GameObject> audioController;
  engine::Ref<SaveManager> saveManager;
  engine::Ref<QualityManager> qualityManager;
  engine::Ref<engine::GameObject> dailyEventController;
  engine::Ref<engine::GameObject> inputController;

  bool engineStart = false;
  bool initialStart = false;
  std::optional<StageData> levelToSelect;
  bool shop = false;

  MenuController();
  // The controller set at creation, else one found in the scene; check that it is alive before
  // use from other scenes.
  static MenuController* Instance();
  MenuSystem* GetMenuSystem() const { return menuSystem.get(); }

  // Writes a marker line and sends a custom analytics event with that id; callable from any
  // scene (the game scene's screens send theirs too), with or without a menu controller.
  static void AnalyticsEvent(const std::string& eventId);
  void OnLevelDataSet(const HandOffTable* data);
  void SetupLanguage();
  void ShowMenuScreen();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task ShowMenuScreenAfter(float seconds);
  engine::Task InitializeMenuAudio();
  engine::Task ShowPassiveLoadGui();
  void Uncover();
};

}  // namespace core
