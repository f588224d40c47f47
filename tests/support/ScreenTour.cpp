/*
 * Brings the app to named screens without drawing the frames on the way. Each stop loads a scene,
 * steps until a condition holds or a frame limit runs out, lets the animations settle and returns
 * whether it got there. The constructor gives the app its own data folder, clock, random seed and
 * language, and the destructor undoes this. Screens are found through the engine's shared
 * instances, so the helpers look them up anew after each load.
 */
#include "support/ScreenTour.h"

#include <stdlib.h>

#include <utility>

#include "app/AppInstall.h"
#include "app/CommandLine.h"
#include "app/RunLauncher.h"
#include "audio/AudioEvents.h"
#include "core/cloud/CloudSaveGui.h"
#include "core/save/SaveDatabase.h"
#include "core/save/SaveDateTime.h"
#include "core/save/SaveManager.h"
#include "core/scenes/MenuController.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "core/util/InternetChecker.h"
#include "devtools/editor/MainMenuPanelController.h"
#include "devtools/editor/TerrainEditorController.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "gameplay/GameController.h"
#include "gameplay/view/Level.h"
#include "meta/AfterRunRewards.h"
#include "meta/CoinPopups.h"
#include "meta/DailyEventController.h"
#include "platform/Plugin_Fenwo.h"
#include "platform/moregames/MoreGamesPanelController.h"
#include "platform/moregames/MoreGamesSettings.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelectGui.h"
#include "screens/MainMenuGui.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/IngameGui.h"
#include "screens/results/ResultsGui.h"
#include "support/LoopbackServer.h"

namespace testsupport {
namespace {

// Frames a screen is given after it opened, for its opening animations to play through.
constexpr int kSettleFrames = 120;

// Null unless the main menu is the panel currently open in its layer. Once another screen has
// opened over it this gives null too, so callers fetch the hub before they open anything.
screens::MainMenuGui* Hub() {
  auto* menu = core::MenuController::Instance();
  auto* open = menu && menu->menuSystem && menu->menuSystem->guiLayer
                   ? menu->menuSystem->guiLayer->CurrentlyOpen()
                   : nullptr;
  return dynamic_cast<screens::MainMenuGui*>(open);
}

// True for success and failure alike, false while no game controller exists.
bool Ended() {
  auto* game = gameplay::GameController::Instance();
  return game && (game->state == gameplay::GameState::FinishedSuccess ||
                  game->state == gameplay::GameState::FinishedFailed);
}

core::MenuSystem* GameMenu() {
  auto* root = screens::GameGuiController::Instance();
  return root && root->menuSystem ? root->menuSystem.get() : nullptr;
}

// The results object existing isn't enough: it must be the panel the game's layer has open now.
bool ResultsOpen() {
  auto* root = screens::GameGuiController::Instance();
  auto* results = screens::ResultsGui::instance.get();
  return root && results && root->gameGuiPanelManager &&
         root->gameGuiPanelManager->CurrentlyOpen() == results;
}

// The run's sounds and voices load one at a time over the display's first seconds: the display
// stands open once they have.
bool RunAudioLoaded() {
  // Without a director the audio counts as not loaded, so a wait started before the scene is up
  // goes on.
  auto* director = engine::SceneManager::FindObjectOfType<audio::AudioEvents>();
  return director && !director->LoadingRunAudio();
}

// A stop on the results screen of the first stage: finished by the perfect player, or failed past
// its first checkpoint so that the revival is offered.
bool Results(ScreenTour& t, bool finished) {
  // A stop beat of 60 makes the autoplayer fail there; -1 lets it play to the finish.
  return t.OpenStage(0, 0, true, finished ? -1 : 60) && t.PlayToResults();
}

// The results screen of a finished stage with a popup over it.
ScreenTour::Stop OverResults(const std::string& name, std::function<void(core::MenuSystem&)> open) {
  // The opener is moved into the stop, which lives in a static list and so outlasts the arguments
  // given here.
  return {"results + " + name,
          [open = std::move(open)](ScreenTour& t) { return Results(t, true) && t.OpenGamePopup(open); }};
}

// Does nothing without a popup layer; the wait in OpenGamePopup then runs out and the stop reports
// failure.
void OpenByTemplate(core::MenuSystem& menu, const std::string& name, core::HandOffTable table = {}) {
  if (menu.popupLayer) menu.popupLayer->OpenPanel(name, std::move(table), 0);
}
}  // namespace

const std::vector<ScreenTour::Stop>& ScreenTour::Stops() {
  // Built on the first call and shared afterwards. The lambdas look up screens only when run, and
  // each begins with a scene load, so none relies on the screen that the stop before it left open.
  static const std::vector<Stop> stops = {
      {"main menu", [](ScreenTour& t) { return t.OpenMainMenu(); }},
      {"stage select", [](ScreenTour& t) { return t.OpenStageSelect(); }},
      {"difficulty",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonDailyChallengePressed"); }},
      {"store", [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonShopPressed"); }},
      {"cloud screen",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("panels/CloudSaveGui"); }},
      {"options", [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("panels/OptionsGui"); }},
      {"music select",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("panels/MusicSelectGui"); }},
      {"character select",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("panels/CharacterSelectGui"); }},
      {"one-arm bandit",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonToOneArm"); }},
      {"one-arm bandit, spinning",
       [](ScreenTour& t) {
         // Press goes to the screen OpenMenuScreen has just opened, not to the hub, so the order
         // of the two matters.
         return t.OpenStageSelect() && t.OpenMenuScreen("ButtonToOneArm") && t.Press("b0_btn_onClick");
       }},
      {"character vending machine",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonToLottery"); }},
      {"gift screen", [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonToGift"); }},
      {"sign-in calendar",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("ButtonToSignIn"); }},
      {"dated-event calendar",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuScreen("panels/ArtSignInGui"); }},
      {"cloud screen, its sign-in alert",
       [](ScreenTour& t) {
         return t.OpenStageSelect() && t.OpenMenuScreen("panels/CloudSaveGui") && t.OpenMenuPopup([] {
           // With no cloud screen nothing is opened, and the popup wait ends in false after 600
           // frames instead of crashing on a null pointer.
           if (auto* cloud = core::CloudSaveGui::Instance()) cloud->Save_onClick();
         });
       }},
      {"failed cloud download dialog",
       [](ScreenTour& t) {
         return t.OpenMainMenu() && t.OpenMenuPopup([] {
           if (auto* bridge = platform::Plugin_Fenwo::Instance()) bridge->PopLoadOrSaveFailured("Load");
         });
       }},
      {"cloud upload offer at exit",
       [](ScreenTour& t) {
         return t.OpenMainMenu() && t.OpenMenuPopup([] {
           if (auto* bridge = platform::Plugin_Fenwo::Instance()) bridge->Pop3_1Cor();
         });
       }},
      {"exit question",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuPopup("ButtonExitPressed"); }},
      {"age-rating popup",
       [](ScreenTour& t) { return t.OpenStageSelect() && t.OpenMenuPopup("OpenAgeOfRightPopup"); }},
      {"more-games panel", [](ScreenTour& t) { return t.OpenMoreGames(); }},
      {"editor menu", [](ScreenTour& t) { return t.OpenEditor(); }},
      {"level editor", [](ScreenTour& t) { return t.OpenEditor("brq1_001"); }},
      {"in-game display, before play",
       [](ScreenTour& t) { return t.OpenStage(0, 0) && t.StepUntil(RunAudioLoaded, 600); }},
      {"in-game display, in the run",
       [](ScreenTour& t) { return t.OpenStage(0, 0, true) && t.Play(10 * 60); }, true},
      {"results, finished", [](ScreenTour& t) { return Results(t, true); }},
      {"results, failed with the revival", [](ScreenTour& t) { return Results(t, false); }},
      {"results + reward popup",
       [](ScreenTour& t) { return t.OpenStage(0, 0, true) && t.PlayToResults(true); }},
      OverResults("tutorial-passed popup",
                  [](core::MenuSystem&) { meta::GamePopupStatus::Instance()->PopPassTutorialPanel(); }),
      OverResults("coins popup", [](core::MenuSystem& m) { m.GetCoins(40); }),
      OverResults(
          "not-enough-coins popup",
          [](core::MenuSystem&) { screens::GameGuiController::Instance()->OpenNotEnoughCoinsPopup(25); }),
      OverResults("pack-unlocked popup",
                  [](core::MenuSystem& m) {
                    core::HandOffTable table;
                    table[meta::PackUnlockedPopup::NeededStarsData] = 12;
                    table[meta::PackUnlockedPopup::LevelPackNameData] = std::string("Pack 2");
                    OpenByTemplate(m, "popups/PackUnlockedPopup", std::move(table));
                  }),
      OverResults("pack-locked popup",
                  [](core::MenuSystem& m) {
                    core::HandOffTable table;
                    table[meta::PackLockedPopup::starsData] = 12;
                    // 3 stars of the 12 needed: a pack still nine short.
                    table[meta::PackLockedPopup::collectedStarsData] = 3;
                    table[meta::PackLockedPopup::levelPackNumberData] = 1;
                    OpenByTemplate(m, "popups/PackLockedPopup", std::move(table));
                  }),
      OverResults("coming-soon popup",
                  [](core::MenuSystem& m) { OpenByTemplate(m, "popups/ComingSoonPopup"); }),
      OverResults("message popup",
                  [](core::MenuSystem& m) {
                    m.ShowPopupMessage(core::MessagePopup::IconType::Coins, "+100", 1,
                                       {engine::Color::White()}, {"OK"}, [](int32_t) {});
                  }),
      OverResults("video failed popup", [](core::MenuSystem& m) { m.LoadAdFailed(); }),
      OverResults("video loading popup", [](core::MenuSystem& m) { m.WaitLoadAd(); }),
  };
  return stops;
}

// The old data folder is remembered before it is replaced, and the settings are reloaded after the
// switch, so they come from the temporary folder. Clock, seed, language and login setting are in
// place before the services are installed.
ScreenTour::ScreenTour(engine::Engine& engine) : engine_(engine), savedData_(engine::AppPaths::DataFolder()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brelloq-tour-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so pattern then holds the real path. If
  // it fails, data_ stays empty and the destructor has nothing to remove.
  if (::mkdtemp(pattern.data())) data_ = pattern;
  engine::AppPaths::SetDataFolder(data_);
  engine::Settings::Reload();
  engine::Localization::Reset();
  engine::Localization::SetDeviceCulture("zh_CN.UTF-8");
  engine::Random::InitState(7);
  meta::DailyEventController::ResetShared();
  // A fixed day whose clock moves on with the frames: the countdowns tick as a player sees them,
  // the same in every run.
  const core::SaveDateTime day = *core::SaveDateTime::FromCalendar(2024, 3, 10, 12);
  core::SaveManager::localNow = [day] {
    core::SaveDateTime now = day;
    // A tick is a ten-millionth of a second: 2.5 s of play adds 25,000,000. Unscaled time keeps
    // the clock moving while a popup has set the time scale to 0.
    now.ticks += static_cast<std::int64_t>(engine::Time::unscaledTime() * 1e7);
    return now;
  };
  // No player signed in to the publisher's layer: a signed-in start asks the cloud for its copy,
  // whose failure (there is none here) opens a dialog over whichever screen is up by then.
  engine::Settings::SetInt("Publisher.Login", 0);
  app::InstallServices();
  // No autoplay to begin with; OpenStage registers the scenes again with its own values.
  RegisterGameScene(false, -1);
}

// Scenes shut down while the temporary folder is still in use, so anything they write goes there.
// Only then do the old folder and its settings return, and the temporary one is deleted last.
ScreenTour::~ScreenTour() {
  // The cross-promotion panel outlives scenes: it goes with the tour, and so does its host.
  if (auto* panel = engine::SceneManager::FindObjectOfType<VornakMoreGames::MoreGamesPanelController>(true))
    engine::GameObject::DestroyImmediate(panel->gameObject());
  core::InternetChecker::SetResolver(nullptr);
  engine::SceneManager::Shutdown();
  for (int i = 0; i <= 7; ++i) engine::SceneManager::Unregister(i);
  meta::DailyEventController::ResetShared();
  core::SaveManager::SetDailyEvents(nullptr);
  core::SaveManager::localNow = &core::SaveDateTime::Now;
  engine::Localization::SetDeviceCulture(std::nullopt);
  engine::AppPaths::SetDataFolder(savedData_);
  engine::Settings::Reload();
  VornakMoreGames::MoreGamesSettings::Reset();
  promotionHost_.reset();
  // With an error code, remove_all reports a failed deletion there rather than throwing a
  // filesystem error out of the destructor.
  std::error_code ec;
  if (!data_.empty()) std::filesystem::remove_all(data_, ec);
}

void ScreenTour::RegisterGameScene(bool autoplay, int stopBeat) {
  app::RunLauncher::RegisterScenes({.autoplay = autoplay, .autoplayStopBeat = stopBeat});
}

// Tests the condition before each frame, so one that already holds costs no step, and once more
// after the last: a limit of 3 allows three steps and four checks.
bool ScreenTour::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine_.StepUndrawn();
  }
  return done();
}

core::PanelManager* ScreenTour::MenuLayer() {
  auto* menu = core::MenuController::Instance();
  return menu && menu->menuSystem ? menu->menuSystem->guiLayer.get() : nullptr;
}

// Writes the completed tutorial into the save through temporary objects. It has to run before the
// main menu loads, so that the scene finds it stored, and the flush comes before the holder and
// its store are destroyed.
void ScreenTour::CompleteTutorial() {
  auto* holder = engine::GameObject::Create("Setup");
  auto* store = holder->AddComponent<core::SaveDatabase>();
  auto* save = holder->AddComponent<core::SaveManager>();
  save->Init(store, nullptr);
  save->RegisterTutorialCompleted();
  store->Flush();
  engine::GameObject::DestroyImmediate(holder);
}

// Returns true in every case so that it can end a chain of && conditions.
bool ScreenTour::SettleMenu() {
  for (int i = 0; i < kSettleFrames; ++i) engine_.StepUndrawn();
  return true;
}

bool ScreenTour::OpenMainMenu() {
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  return StepUntil([] { return Hub() != nullptr; }, 600) && SettleMenu();
}

bool ScreenTour::OpenStageSelect() {
  CompleteTutorial();
  core::SceneLoader::LoadLevel(core::Scenes::MainMenu, false, std::nullopt, false);
  return StepUntil(StageSelectReady, 900) && SettleMenu();
}

// Ready when the hub is on top, the stage select has stopped animating and its buttons have grown
// to full size; one still at scale 0.8 keeps the wait going.
bool ScreenTour::StageSelectReady() {
  auto* hub = Hub();
  if (!hub || !hub->levelSelectGui || hub->levelSelectGui->currentlyAnimating) return false;
  std::vector<screens::LevelButton*> buttons;
  hub->gameObject()->GetComponentsInChildren<screens::LevelButton>(buttons);
  // An empty list would pass the loop below unchecked, so it counts as not ready.
  if (buttons.empty()) return false;
  for (auto* b : buttons)
    if (b->transform().localScale().x < 1) return false;
  return true;
}

// A name beginning with "Button" is sent to the hub as a message, like "ButtonShopPressed";
// others, like "panels/OptionsGui", are opened as panel templates.
bool ScreenTour::OpenMenuScreen(const std::string& messageOrTemplate) {
  auto* layer = MenuLayer();
  auto* hub = Hub();
  if (!layer || !hub) return false;
  if (messageOrTemplate.starts_with("Button"))
    hub->gameObject()->SendMessage(messageOrTemplate);
  else
    layer->OpenPanel(messageOrTemplate, std::nullopt, 0);
  return StepUntil(
             [layer, hub] {
               auto* open = layer->CurrentlyOpen();
               // The hub itself is open at the start, so the wait is for a different panel that is
               // also active.
               return open && open != hub && open->isActiveAndEnabled();
             },
             600) &&
         SettleMenu();
}

// Fails only when no screen is open; what the message led to isn't checked.
bool ScreenTour::Press(const std::string& message) {
  auto* layer = MenuLayer();
  auto* open = layer ? layer->CurrentlyOpen() : nullptr;
  if (!open) return false;
  open->ReceiveMessage(message, {});
  return SettleMenu();
}

bool ScreenTour::OpenMenuPopup(const std::string& message) {
  auto* hub = Hub();
  return hub && OpenMenuPopup([hub, message] { hub->gameObject()->SendMessage(message); });
}

// The layer is checked before open runs, so the wait can use it without further tests.
bool ScreenTour::OpenMenuPopup(const std::function<void()>& open) {
  auto* menu = core::MenuController::Instance();
  if (!menu || !menu->menuSystem || !menu->menuSystem->popupLayer) return false;
  open();
  auto* popups = menu->menuSystem->popupLayer.get();
  return StepUntil([popups] { return popups->CurrentlyOpen() != nullptr; }, 600) && SettleMenu();
}

bool ScreenTour::OpenMoreGames() {
  // Held in a member so that it goes on answering after this method returns. The entries cover a
  // game with both links, one without a trailer and one without a download.
  promotionHost_ = std::make_unique<LoopbackServer>(R"json({"header": {"header-title": "More games"},
      "games": [{"name": "Sky Steps", "description": "Hop from cloud to cloud.",
                 "download-link": "https://store.test/steps", "trailer-link": "https://video.test/steps"},
                {"name": "Night Bells", "description": "Ring the bells on the beat.",
                 "download-link": "https://store.test/bells"},
                {"name": "Paper Moon", "trailer-link": "https://video.test/moon"}]})json");
  // The address is set and the cached settings dropped before the stage select loads, and the
  // resolver reports a connection without a real lookup.
  engine::Settings::SetString("MoreGames.PromoUrl", promotionHost_->url("/"));
  VornakMoreGames::MoreGamesSettings::Reset();
  core::InternetChecker::SetResolver([](const std::string&) { return true; });
  if (!OpenStageSelect()) return false;
  auto* panel = VornakMoreGames::MoreGamesPanelController::Instance();
  auto* hub = Hub();
  if (!panel || !hub) return false;
  hub->gameObject()->SendMessage("MoreGamesButton");
  // The panel can be showing before the host's list has arrived, so boxes are awaited as well.
  return StepUntil([panel] { return panel->IsShowPanel() && panel->HasBoxes(); }, 600) && SettleMenu();
}

// An empty name opens the editor's menu, any other the terrain editor with that level.
bool ScreenTour::OpenEditor(const std::string& level) {
  if (level.empty()) {
    core::SceneLoader::LoadLevel(core::Scenes::EditorMenu, false, std::nullopt, false);
    return StepUntil(
               [] { return engine::SceneManager::FindObjectOfType<devtools::MainMenuPanelController>(); },
               600) &&
           SettleMenu();
  }
  core::HandOffTable table;
  table["name"] = level;
  table["loadTerrain"] = true;
  core::SceneLoader::LoadLevel(core::Scenes::TerrainEditor, false, std::move(table), false);
  return StepUntil(
             [] {
               auto* editor = devtools::TerrainEditorController::Instance();
               // The editor can exist before its level is built; tiles show that the level has
               // loaded.
               return editor && editor->level && !editor->level->tiles.empty();
             },
             600) &&
         SettleMenu();
}

bool ScreenTour::OpenStage(int pack, int level, bool autoplay, int stopBeat) {
  // Autoplay and stop beat are given at registration, so this must come before the scene loads.
  RegisterGameScene(autoplay, stopBeat);
  std::string error;
  // Takes the hand-off from the parser, as a start with "--stage 0 0" would give it, and stops
  // here if none results.
  const auto table = app::RunLauncher::HandOffFor(
      app::CommandLine::Parse({"--stage", std::to_string(pack), std::to_string(level)}), error);
  if (!table) return false;
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, *table, false);
  const auto ready = [] {
    auto* game = gameplay::GameController::Instance();
    auto* ingame = screens::IngameGui::instance.get();
    // Waits until the ball has appeared and the start timer is set, so that Play's start message
    // comes at a moment when the run can begin. A failed setup never counts as ready and ends in
    // false after 600 frames.
    return game && !game->setupFailed() && game->state == gameplay::GameState::BallAppeared && ingame &&
           ingame->isActiveAndEnabled() && game->startTimer != gameplay::GameController::kNotReady;
  };
  return StepUntil(ready, 600) && SettleMenu();
}

// True only if the run is still going after the given frames, so Play(0) just starts it. Ending
// early gives false, as does a run that doesn't start within 240 frames.
bool ScreenTour::Play(int frames) {
  auto* ingame = screens::IngameGui::instance.get();
  if (!ingame) return false;
  ingame->gameObject()->SendMessage("ButtonPlayGame");
  if (!StepUntil(
          [] {
            auto* game = gameplay::GameController::Instance();
            return game && game->state == gameplay::GameState::Playing;
          },
          240))
    return false;
  for (int i = 0; i < frames && !Ended(); ++i) engine_.StepUndrawn();
  return !Ended();
}

bool ScreenTour::PopupOpen() const {
  auto* menu = GameMenu();
  return menu && menu->popupLayer && menu->popupLayer->CurrentlyOpen();
}

bool ScreenTour::PlayToResults(bool keepPopups) {
  // Play also gives false for a run that is already over, which is fine here; only one that never
  // started is a failure.
  if (!Play(0) && !Ended()) return false;
  // 60 * 60 * 10 is 36,000 frames, ten minutes at 60 a second, for the run, then 600 more for the
  // results to open.
  if (!StepUntil(Ended, 60 * 60 * 10) || !StepUntil(ResultsOpen, 600)) return false;
  // Lets popups that follow the results appear before they are looked for.
  SettleMenu();
  if (keepPopups) return PopupOpen();
  // Closes up to three popups in a row, giving each 240 frames to go. One still open after that
  // makes the method return false.
  for (int i = 0; i < 3 && PopupOpen(); ++i) {
    GameMenu()->popupLayer->CloseCurrent();
    StepUntil([this] { return !PopupOpen(); }, 240);
  }
  return !PopupOpen() && ResultsOpen() && SettleMenu();
}

// Meant for a loaded game scene: without its menu the opener isn't called and the result is false.
bool ScreenTour::OpenGamePopup(const std::function<void(core::MenuSystem&)>& open) {
  auto* menu = GameMenu();
  if (!menu) return false;
  open(*menu);
  return StepUntil([this] { return PopupOpen(); }, 240) && SettleMenu();
}

}  // namespace testsupport
