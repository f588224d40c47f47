/*
 * Connects the run's events to the two panel layers of the game scene. Awake registers the
 * instance and takes both layers from the menu system, Start opens the in-game panel and
 * subscribes to the game controller, and OnInitialized adds the handlers that need a run that is
 * set up. Screens go to the GUI layer and popups to the popup layer, with values handed over in a
 * table. Delayed changes of input and background run as tasks on this object.
 */
#include "screens/ingame/GameGuiController.h"

#include "audio/ScreenSoundEvents.h"
#include "core/language/LanguageSetup.h"
#include "core/language/LocalizedText.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/scenes/ScreenTransition.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "gameplay/GameController.h"
#include "gameplay/InputController.h"
#include "gameplay/PlayStatsController.h"
#include "screens/GameScreenServices.h"
#include "screens/tutorial/TutorialController.h"

namespace screens {

GameGuiController* GameGuiController::Instance() {
  // Searches the scene when nothing is registered yet, so a caller that comes before Awake can
  // still get the object. The result is null when the scene has none.
  if (!instance) instance.Made(engine::SceneManager::FindObjectOfType<GameGuiController>(true));
  return instance.get();
}

void GameGuiController::Configure(const engine::LayoutFields& f) {
  menuSystem = f.Get<core::MenuSystem>("menuSystem");
  backgroundObject = f.Object("backgroundObject");
  tutorialControllerPrefab = f.String("tutorialControllerPrefab", tutorialControllerPrefab);
  ingamePanel = f.String("ingamePanel", ingamePanel);
  resultsPanel = f.String("resultsPanel", resultsPanel);
  transitionPopup = f.String("transitionPopup", transitionPopup);
  musicSelectGui = f.String("musicSelectGui", musicSelectGui);
  tutorialPopupGui = f.String("tutorialPopupGui", tutorialPopupGui);
  packUnlockedPopup = f.String("packUnlockedPopup", packUnlockedPopup);
}

void GameGuiController::Awake() {
  instance.Made(this);
  // The sound director asks which screen the game scene has open (the slot machine hushes it).
  audio::ScreenSoundEvents::openInGamePanelName = []() -> std::optional<std::string> {
    // Asks Instance() at call time and captures nothing, so the hook holds no pointer to this
    // object. With no root, no layer or no open panel the answer is nullopt.
    auto* root = Instance();
    auto* open = root && root->gameGuiPanelManager ? root->gameGuiPanelManager->CurrentlyOpen() : nullptr;
    if (!open) return std::nullopt;
    return open->gameObject()->name();
  };
  if (!menuSystem) menuSystem = GetComponent<core::MenuSystem>();
  if (menuSystem) {
    // Both layers come from the menu system. Without one they stay null, and the places that open
    // panels check for that first.
    gameGuiPanelManager = menuSystem->guiLayer;
    popupPanelManager = menuSystem->popupLayer;
  }
  // The run's own screen back in front (the store or the daily difficulty screen, opened over the
  // run from the not-enough-coins popup, was left): the dim they brought goes with them.
  if (auto* layer = gameGuiPanelManager.get())
    screenOpened_ = layer->panelOpened.Subscribe([this](core::MenuPanel* panel) {
      // Compared with the layer's own instance of the in-game panel, so any other screen opening
      // on this layer leaves the background as it is.
      if (panel && gameGuiPanelManager && panel == gameGuiPanelManager->InstanceOf(ingamePanel))
        SetBackground(false, 0);
    });
}

void GameGuiController::OnDestroy() {
  // Only the registered object may clear the shared hook. A duplicate being destroyed would
  // otherwise cut off the panel name lookup of the one still in use.
  if (instance.get() != this) return;
  instance.Gone(this);
  audio::ScreenSoundEvents::openInGamePanelName = nullptr;
}

void GameGuiController::Start() {
  core::LanguageSetup::SetupLanguage();
  if (auto* t = core::ScreenTransition::Instance()) t->PrepareForUncover(0);
  // The in-game display is the screen layer's first open screen.
  if (gameGuiPanelManager) gameGuiPanelManager->OpenPanel(ingamePanel, std::nullopt, 0);
  // Checked after the in-game panel was opened, so a scene without a game controller still shows
  // that panel and merely gets no run events.
  auto* game = gameplay::GameController::Instance();
  if (!game) return;
  initialized_ = game->onInitialized.Subscribe([this] { OnInitialized(); });
  musicSelect_ = game->onBeginMusicSelect.Subscribe([this] {
    if (gameGuiPanelManager && !musicSelectGui.empty())
      gameGuiPanelManager->OpenPanel(musicSelectGui, std::nullopt, 0);
  });
}

void GameGuiController::OnInitialized() {
  auto* game = gameplay::GameController::Instance();
  if (!game) return;
  // The outcome is ignored here: the results panel opens for a success and a failure alike.
  ended_ = game->onGameEnded.Subscribe([this](bool) {
    if (gameGuiPanelManager) gameGuiPanelManager->OpenPanel(resultsPanel, std::nullopt, 0);
  });
  if (game->playStatsController)
    packUnlocked_ = game->playStatsController->onLevelPackUnlocked.Subscribe(
        [this](int32_t pack) { OnLevelPackUnlocked(pack); });
  if (auto* t = core::ScreenTransition::Instance()) t->UnCover(0);
  if (game->IsTutorial()) {
    // The controller is made as a child of this object and must be given its section number before
    // it has one to work with.
    auto* object = engine::Templates::Instantiate(tutorialControllerPrefab, gameObject());
    auto* tutorial = object ? object->GetComponent<TutorialController>() : nullptr;
    if (tutorial) tutorial->Initialize(game->tutorialData->sectionNumber);
  }
}

void GameGuiController::OnLevelPackUnlocked(int32_t packNumber) {
  auto* db = core::Database::Instance();
  auto* config = core::ConfigDatabase::Instance();
  // Pack numbers count from 0. A number outside the level packs opens no popup.
  if (!db || !config || !popupPanelManager || packNumber < 0 ||
      packNumber >= static_cast<int32_t>(db->levelPacks.size()))
    return;
  const auto& needs = config->progressConfig.levelpackRequirements;
  core::HandOffTable table;
  // The text keys count from 1 and the requirements from 0: pack 2 reads "Stagepack.3" and
  // needs[2]. A pack past the end of the requirements shows 0 stars.
  table["levelPackName"] = core::Localized::Text("Stagepack." + std::to_string(packNumber + 1));
  table["neededStars"] = packNumber < static_cast<int32_t>(needs.size()) ? needs[packNumber] : 0;
  popupPanelManager->OpenPanel(packUnlockedPopup, std::move(table), 0);
}

void GameGuiController::OnMusicSelected(core::MusicType) {
  if (gameGuiPanelManager) gameGuiPanelManager->OpenPanel(ingamePanel, std::nullopt, 0);
}

// Turns the run's input off, then opens the popup with a reference to this object in its table.
// PopupClosed is the counterpart that turns input on again.
void GameGuiController::ShowTutorialPopupGui(int32_t tutorialSection) {
  if (auto* game = gameplay::GameController::Instance(); game && game->inputController)
    game->inputController->inputEnaled = false;
  if (!popupPanelManager) return;
  core::HandOffTable table;
  table["callback"] = engine::Ref<GameGuiController>(this);
  table["tutorialSection"] = tutorialSection;
  popupPanelManager->OpenPanel(tutorialPopupGui, std::move(table), 0);
}

void GameGuiController::PopupClosed() {
  StartTask(InputOnLater());
}

engine::Task GameGuiController::InputOnLater() {
  // Input returns 0.4 seconds after PopupClosed, not in the same call, so it is still off for the
  // press that closed the popup.
  co_await engine::Seconds(0.4);
  if (auto* game = gameplay::GameController::Instance(); game && game->inputController)
    game->inputController->inputEnaled = true;
}

void GameGuiController::SetBackground(bool active, float seconds) {
  // Delays up to 0.01 seconds are applied within the call. Longer ones wait in a task, so the
  // caller sees no change yet.
  if (seconds <= 0.01f) {
    if (backgroundObject) backgroundObject->SetActive(active);
    return;
  }
  // An earlier pending change is not cancelled: the last one to come due wins.
  StartTask(BackgroundLater(active, seconds));
}

engine::Task GameGuiController::BackgroundLater(bool active, float seconds) {
  co_await engine::Seconds(seconds);
  if (backgroundObject) backgroundObject->SetActive(active);
}

void GameGuiController::OpenNotEnoughCoinsPopup(int32_t difference) {
  if (!popupPanelManager) return;
  const auto& templates = popupPanelManager->screenPrefabs;
  // Index 3 needs at least four templates: with three, 3 <= 3 holds and nothing opens.
  if (static_cast<int32_t>(templates.size()) <= kNotEnoughCoinsPopupIndex) return;
  // Reported before the panel opens and only after the checks above, so the open flag is not
  // raised when there is no popup to show.
  if (GameScreenServices::setNotEnoughCoinsOpen) GameScreenServices::setNotEnoughCoinsOpen(true);
  core::HandOffTable table;
  table["difference"] = difference;
  table["EnableBackground"] = true;
  popupPanelManager->OpenPanel(templates[kNotEnoughCoinsPopupIndex], std::move(table), 0);
}

}  // namespace screens
