/*
 * Drives the stage select through two separate positions: levelPackNumber is the pack on show,
 * while packWhereSelection and levelNumber name the selected stage, which stays put while the
 * player browses. OnOpened restores the selection from the save; opening and pack changes go
 * through RefreshWithIndex, whose task refills the grid. currentlyAnimating blocks clicks from
 * then on until growing buttons have reported through SetButtonsInteractable; Reselect waits for
 * that and puts the marker back. LoadSelectedLevel starts the selected stage, or the tutorial
 * while it is not completed.
 */
#include "screens/LevelSelectGui.h"

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClips.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameController.h"
#include "gameplay/RunRecords.h"
#include "platform/PlatformChecker.h"
#include "screens/LevelButton.h"
#include "screens/LevelGrid.h"
#include "screens/ScreenFlow.h"

namespace screens {
namespace {
constexpr float kPackChangeWait = 0.6f;
constexpr float kStartWait = 0.6f;

// The deepest last descendant of an object named "Root", or nothing.
engine::GameObject* LastNamedRoot(engine::GameObject* object) {
  engine::GameObject* found = nullptr;
  for (const auto& child : object->children()) {
    if (child->name() == "Root") found = child.get();
    // A match inside a child replaces the child itself, and a later sibling's match replaces both:
    // with a Root holding another Root the inner one is returned, unless a later branch has one
    // too.
    if (auto* deeper = LastNamedRoot(child.get())) found = deeper;
  }
  return found;
}
}  // namespace

void LevelSelectGui::Awake() {
  audioSrc = gameObject()->AddComponent<engine::AudioSource>();
  OnMessage("ButtonPreviousLevelPack", [this](const std::any&) { ButtonPreviousLevelPack(); });
  OnMessage("ButtonNextLevelPack", [this](const std::any&) { ButtonNextLevelPack(); });
  OnMessage("LoadSelectedLevel", [this](const std::any&) { LoadSelectedLevel(); });
  OnMessage("ButtonTutorialClicked", [this](const std::any&) { ButtonTutorialClicked(); });
}

void LevelSelectGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  levelGrid = fields.Get<LevelGrid>("levelGrid");
  previousButton = fields.Get<engine::UIButton>("previousButton");
  nextButton = fields.Get<engine::UIButton>("nextButton");
  starsText = fields.Get<engine::Text>("starsText");
  coinsText = fields.Get<engine::Text>("coinsText");
  coinsText2 = fields.Get<engine::Text>("coinsText2");
  levelPackNameText = fields.Get<engine::Text>("levelPackNameText");
  characterSelectionButtonText = fields.Get<engine::Text>("characterSelectionButtonText");
  ballMarker = fields.Object("ballMarker");
  tutorialHint = fields.Object("tutorialHint");
  levelpackLockedPopup = fields.String("levelpackLockedPopup", levelpackLockedPopup);
  comingSoonPopup = fields.String("comingSoonPopup", comingSoonPopup);
  popClip = fields.String("popClip", popClip);
}

void LevelSelectGui::PlayButtonPop() {
  auto* source = audioSrc.get();
  if (!source || popClip.empty()) return;
  // The clip is loaded at the first pop and kept on the source; the volume is read anew each time,
  // so a changed setting is heard with the next pop.
  if (!source->clip()) source->SetClip(engine::AudioClips::Load(popClip));
  auto* save = core::SaveManager::Instance();
  source->SetVolume(save ? save->MasterVolume() : 1.0f);
  source->Play();
}

int32_t LevelSelectGui::PackCount() const {
  const auto* db = core::Database::Instance();
  return db ? static_cast<int32_t>(db->levelPacks.size()) : 0;
}

void LevelSelectGui::RefreshCoins() {
  auto* save = core::SaveManager::Instance();
  const std::string coins = std::to_string(save ? save->GetTotalCollectedCoins() : 0);
  if (auto* t = coinsText.get()) t->SetText(coins);
  if (auto* t = coinsText2.get()) t->SetText(coins);
}

void LevelSelectGui::RefreshStars() {
  auto* save = core::SaveManager::Instance();
  if (auto* t = starsText.get()) t->SetText(std::to_string(save ? save->GetTotalCollectedStars() : 0));
}

void LevelSelectGui::RefreshCharacterSelectionButton() {
  auto* save = core::SaveManager::Instance();
  if (!save) return;
  const auto character = save->GetUsedCharacter();
  if (auto* t = characterSelectionButtonText.get())
    t->SetText(core::Localized::Text("Character.Name." + std::string(core::CharacterIdName(character))));
}

// The marker hangs under the selected stage button, and the grid destroys its buttons on a refill,
// so the marker must be moved back to this screen first or it would go with them. Its local
// position is carried across the change of parent.
void LevelSelectGui::HideMarker() {
  if (auto* marker = ballMarker.get()) {
    const auto local = marker->transform().localPosition();
    marker->SetParent(gameObject());
    marker->transform().SetLocalPosition(local);
    marker->SetActive(false);
  }
}

void LevelSelectGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  closing = false;
  HideMarker();
  // The selection is the last played stage: a run stores its stage before it starts, so the open
  // table's "levelToSelect" is not needed to land on it.
  auto* save = core::SaveManager::Instance();
  auto last = save ? save->GetLastPlayedStage() : core::SaveManager::LevelId{0, 0};
  const auto* db = core::Database::Instance();
  // Both halves are checked against the registry before they serve as indices: (1, 9) fails in a
  // pack of nine, whose last level is 8. A -1 means nothing was stored and leads to the first
  // stage without the warning.
  const bool known =
      db && last.levelPack >= 0 && last.levelPack < PackCount() && last.levelNumber >= 0 &&
      last.levelNumber < static_cast<int32_t>(db->levelPacks[last.levelPack].levelResources.size());
  if (last.levelPack == -1 || last.levelNumber == -1 || !known) {
    // Nothing played yet, or a stage the registry no longer holds: the first stage.
    if (last.levelPack != -1 && last.levelNumber != -1)
      core::Logger::LogWarning("stage select: the saved stage (" + std::to_string(last.levelPack) + ", " +
                               std::to_string(last.levelNumber) +
                               ") does not exist; the first stage is selected");
    last = {0, 0};
    if (save) save->SetLastPlayedStage(0, 0);
  }
  packWhereSelection = levelPackNumber = last.levelPack;
  levelNumber = last.levelNumber;
  // The indices are either the pair checked above or (0, 0); the test of the first pack covers the
  // second case. An empty result can still be filled later by Reselect or LoadSelectedLevel.
  levelResource = db && PackCount() > 0 && !db->levelPacks[0].levelResources.empty()
                      ? db->levelPacks[levelPackNumber].levelResources[levelNumber]
                      : "";
  RefreshWithIndex(levelPackNumber, true, true);
  RefreshStars();
  RefreshCoins();
  RefreshCharacterSelectionButton();
}

void LevelSelectGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Ends a pack change that is still in its wait, so that no new buttons are made on a screen that
  // is going away.
  closing = true;
  if (auto* grid = levelGrid.get()) {
    std::vector<LevelButton*> buttons;
    grid->Layout()->GetComponentsInChildren<LevelButton>(buttons, true);
    for (auto* button : buttons) button->Disappear(false);
  }
}

void LevelSelectGui::RefreshWithIndex(int32_t levelPackIndex, bool waitForAnim, bool onOpen) {
  // Set here and not in the task, so clicks are ignored from this call on. A refresh still running
  // is stopped below, so that two tasks do not fill the grid together.
  currentlyAnimating = true;
  HideMarker();
  levelPackNumber = levelPackIndex;
  if (!refresh_.expired()) StopTask(refresh_);
  if (isActiveAndEnabled()) refresh_ = StartTask(RefreshTask(levelPackIndex, waitForAnim, onOpen));
}

// Runs in steps: navigation off, old buttons away, new buttons in, then the labels and the
// locked-pack popup. The navigation comes back only in SetButtonsInteractable, once buttons have
// grown.
engine::Task LevelSelectGui::RefreshTask(int32_t pack, bool waitForAnim, bool onOpen) {
  std::vector<LevelButton*> buttons;
  if (auto* grid = levelGrid.get()) grid->Layout()->GetComponentsInChildren<LevelButton>(buttons, true);
  for (auto* b : {previousButton.get(), nextButton.get()}) {
    if (!b) continue;
    b->SetInteractable(false);
    b->gameObject()->SetActive(false);
  }
  numOfButtonAnimEnd = 0;
  numOfLevels = 0;
  if (!onOpen) {
    for (auto* button : buttons) {
      ++numOfLevels;
      button->Disappear(false);
    }
    // Time for the old buttons to shrink: the ninth starts after 8 x 0.02 = 0.16 s and needs about
    // 0.17 s more, well inside 0.6 s. ShowLevelPack would otherwise destroy them in mid-shrink.
    co_await engine::Seconds(kPackChangeWait);
    if (closing) co_return;
  } else {
    for (auto* button : buttons) {
      ++numOfLevels;
      button->transform().SetLocalScale({0, 0});
    }
  }
  co_await engine::Frames(1);

  auto* save = core::SaveManager::Instance();
  const auto* db = core::Database::Instance();
  const bool tutorialCompleted = save && save->IsTutorialCompleted();
  engine::GameObject* first = nullptr;
  if (tutorialCompleted && db && pack >= 0 && pack < PackCount())
    if (auto* grid = levelGrid.get())
      first = grid->ShowLevelPack(this, pack, db->levelPacks[pack], waitForAnim);
  if (!onOpen) {
    initiallySelected.clear();
    if (first) {
      initiallySelected.emplace_back(first);
      if (auto* es = engine::EventSystem::current()) es->SetSelectedGameObject(first);
    }
  }
  if (auto* hint = tutorialHint.get()) hint->SetActive(!tutorialCompleted);
  if (auto* t = levelPackNameText.get())
    t->SetText(tutorialCompleted ? core::Localized::Text("Stagepack." + std::to_string(pack + 1)) : "");

  auto* menu = GetMenuSystem();
  if (!(save && save->IsLevelPackUnlocked(pack))) {
    const auto* config = core::ConfigDatabase::Instance();
    // Without a config this binds to an empty vector that lives as long as the reference, and the
    // range test below then ends the task.
    const auto& requirements = config ? config->progressConfig.levelpackRequirements : std::vector<int32_t>{};
    if (pack < 0 || pack >= static_cast<int32_t>(requirements.size())) co_return;
    if (menu && menu->popupLayer) {
      core::HandOffTable table;
      table["stars"] = requirements[pack];
      table["collectedStars"] = save ? save->GetTotalCollectedStars() : 0;
      table["levelPackNumber"] = pack;
      menu->popupLayer->OpenPanel(levelpackLockedPopup, std::move(table), 0);
    }
    if (auto* b = previousButton.get(); b && engine::EventSystem::current())
      engine::EventSystem::current()->SetSelectedGameObject(b->gameObject());
  } else if (menu && menu->popupLayer &&
             menu->popupLayer->CurrentlyOpen() == menu->popupLayer->InstanceOf(levelpackLockedPopup)) {
    // A locked-pack popup left from the pack before; any other popup (coins just granted as the
    // menu came back) stays.
    menu->popupLayer->CloseCurrent();
  }
  // Reselect waits for buttons to finish growing; without a completed tutorial none were made, and
  // it would go on waiting.
  if (tutorialCompleted) StartTask(Reselect());
}

void LevelSelectGui::SetButtonsInteractable() {
  ++numOfButtonAnimEnd;
  // With nine buttons counted, eight reports return here and the ninth brings the navigation back
  // and allows clicks.
  if (numOfButtonAnimEnd < numOfLevels) return;
  if (auto* b = previousButton.get()) {
    b->SetInteractable(true);
    b->gameObject()->SetActive(levelPackNumber != 0);
  }
  if (auto* b = nextButton.get()) {
    b->SetInteractable(true);
    b->gameObject()->SetActive(levelPackNumber + 1 != PackCount());
  }
  numOfButtonAnimEnd = 0;
  currentlyAnimating = false;
}

void LevelSelectGui::ChangeLevelPack(int32_t offset) {
  const int32_t n = levelPackNumber + offset;
  if (n < 0) return;
  // With 3 packs and 4 star requirements, index 2 is shown, index 3 opens the coming-soon popup
  // with its star count, and index 4 does nothing.
  if (n < PackCount()) {
    RefreshWithIndex(std::clamp(n, 0, PackCount() - 1), false, false);
    return;
  }
  const auto* config = core::ConfigDatabase::Instance();
  auto* save = core::SaveManager::Instance();
  auto* menu = GetMenuSystem();
  if (!config || n >= static_cast<int32_t>(config->progressConfig.levelpackRequirements.size())) return;
  if (menu && menu->popupLayer) {
    core::HandOffTable table;
    table["stars"] = config->progressConfig.levelpackRequirements[n];
    table["collectedStars"] = save ? save->GetTotalCollectedStars() : 0;
    menu->popupLayer->OpenPanel(comingSoonPopup, std::move(table), 0);
  }
}

void LevelSelectGui::OnLevelButtonClicked(const std::string& resource, int32_t pack, int32_t level,
                                          engine::Transform* clicked) {
  if (currentlyAnimating) return;
  levelResource = resource;
  levelPackToLoadNumber = pack;
  levelNumber = level;
  // After browsing, Reselect passes the pack on show, which can differ from the selection's: with
  // (0, 4) selected and pack 1 on show the marker stays hidden, and the save below still gets (0,
  // 4).
  if (pack == packWhereSelection) {
    if (auto* marker = ballMarker.get()) {
      marker->SetActive(true);
      if (clicked) {
        engine::GameObject* parent = clicked->gameObject();
        if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV)
          if (auto* root = LastNamedRoot(parent)) parent = root;
        const auto local = marker->transform().localPosition();
        marker->SetParent(parent);
        marker->transform().SetLocalPosition(local);
      }
    }
  }
  if (auto* save = core::SaveManager::Instance()) save->SetLastPlayedStage(packWhereSelection, level);
}

engine::Task LevelSelectGui::Reselect() {
  // OnLevelButtonClicked ignores calls during the animation, so the selection has to wait for it
  // to end.
  co_await engine::Until([this] { return !currentlyAnimating; });
  engine::GameObject* layout = levelGrid ? levelGrid->Layout() : nullptr;
  engine::GameObject* child = nullptr;
  if (layout && levelNumber >= 0 && levelNumber < static_cast<int32_t>(layout->children().size()))
    child = layout->children()[static_cast<size_t>(levelNumber)].get();
  if (!child) {
    core::Logger::LogError("stage select: no stage button at index " + std::to_string(levelNumber));
  } else {
    if (levelResource.empty())
      if (auto* button = child->GetComponent<LevelButton>()) levelResource = button->LevelResource();
    OnLevelButtonClicked(levelResource, levelPackNumber, levelNumber, &child->transform());
  }
  co_await engine::Frames(1);
}

void LevelSelectGui::LoadSelectedLevel() {
  ScreenFlow::AnalyticsSdkEvent("StartPlay");
  if (auto* menu = GetMenuSystem(); menu && menu->guiLayer)
    if (auto* open = menu->guiLayer->CurrentlyOpen())
      if (auto* animator = open->Animator()) animator->SetBool("Open", false);
  OnWillClose();
  ScreenFlow::Cover();
  auto* save = core::SaveManager::Instance();
  if (save && save->IsTutorialCompleted()) {
    const auto* db = core::Database::Instance();
    if (levelResource.empty() && db && !db->levelPacks.empty() && !db->levelPacks[0].levelResources.empty()) {
      packWhereSelection = 0;
      levelNumber = 0;
      levelResource = db->levelPacks[0].levelResources[0];
    }
    // Uses the selection's pack and not the one on show, so browsing to another pack without a
    // click starts the stage that was selected.
    StartTask(StartStage(levelResource, packWhereSelection, levelNumber, kStartWait));
  } else {
    StartTutorialAfter(kStartWait);
  }
}

void LevelSelectGui::ButtonTutorialClicked() {
  ScreenFlow::Cover();
  StartTutorialAfter(ScreenFlow::TransitionTime());
}

void LevelSelectGui::StartTutorialAfter(float seconds) {
  StartTask(StartTutorial(seconds));
}

// resource is taken by value: the task outlives the call that starts it and must not depend on a
// string that may change or go away meanwhile.
engine::Task LevelSelectGui::StartStage(std::string resource, int32_t pack, int32_t level, float wait) {
  gameplay::StageData stage(resource, pack, level);
  if (auto* save = core::SaveManager::Instance()) save->SetLastPlayedStage(pack, level);
  core::HandOffTable table;
  table[gameplay::GameController::StageDataKey] = stage;
  // The load is requested first and activated only after the wait, so loading and the covering of
  // the screen share that time. The stage travels in the hand-off table.
  core::SceneLoader::LoadLevel(core::Scenes::Ingame, false, std::move(table), true);
  co_await engine::Seconds(wait);
  core::SceneLoader::ActivateLevel();
}

engine::Task LevelSelectGui::StartTutorial(float wait) {
  co_await ScreenFlow::StartTutorial(wait);
}

void LevelSelectGui::SelectLastUnlocked() {
  auto* save = core::SaveManager::Instance();
  const auto last = save ? save->GetLastUnlocked() : core::SaveManager::LevelId{0, 0};
  // All three pack numbers move together, so the next refresh shows the pack that holds the
  // selection and the marker can land in it. Without a save this is the first stage.
  packWhereSelection = levelPackNumber = levelPackToLoadNumber = last.levelPack;
  levelNumber = last.levelNumber;
}

}  // namespace screens
