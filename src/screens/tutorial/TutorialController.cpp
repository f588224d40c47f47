/*
 * Runs the guided part of a tutorial section, from its explanation to the judging of each tap.
 * Initialize() hooks the controller to the input, asks the game GUI for the section's popup and
 * fills the in-game captions. The popup stops game time while it is open, and closing it sets time
 * going again and reports back to the GUI controller. From then on each jump tap is compared with
 * the beat, gets a label from the indicator controller and, in section 1, may count towards the
 * goal that finishes the game. A separate component watches the settings store and opens a panel
 * when a key asks for it.
 */
#include "screens/tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>

#include "core/language/LocalizedText.h"
#include "core/levels/LevelData.h"
#include "core/logging/Logger.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "gameplay/Autoplayer.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/InputController.h"
#include "gameplay/LevelController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"
#include "screens/ingame/GameGuiController.h"
#include "screens/ingame/IngameGui.h"

namespace screens {

using gameplay::GameController;

namespace {
// The search resumes behind the inserted value, so a value that contains the mark itself is not
// replaced again and the loop ends.
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}
}  // namespace

// ---- TutorialController ----

void TutorialController::Configure(const engine::LayoutFields& fields) {
  numberOfPerfectJumpsNeeded = fields.Int("numberOfPerfectJumpsNeeded", numberOfPerfectJumpsNeeded);
}

void TutorialController::Initialize(int32_t section) {
  tutorialSection = section;
  auto* game = GameController::Instance();
  // registered_ keeps a second Initialize() from adding the listener twice, which would judge each
  // tap twice.
  if (game && game->inputController && !registered_) {
    game->inputController->AddInputListener(this);
    registered_ = true;
  }
  auto* root = GameGuiController::Instance();
  if (root) root->ShowTutorialPopupGui(section);
  auto* layer = root ? root->gameGuiPanelManager.get() : nullptr;
  // If the open panel is not the in-game one, gui stays null and the captions are skipped; taps
  // are still judged.
  gui = layer ? dynamic_cast<IngameGui*>(layer->CurrentlyOpen()) : nullptr;
  if (gui) {
    gui->ShowTutorialStageInfo(
        core::Localized::Text("Tutorial.StageInfo.Message." + std::to_string(section)));
    RefreshMessage();
  }
}

// The input controller was given a plain pointer to this component, so it must be removed before
// the component goes.
void TutorialController::OnDestroy() {
  if (auto* game = GameController::Instance(); game && game->inputController && registered_)
    game->inputController->RemoveInputListener(this);
}

// Only section 1 has numbers to fill in. With 5 jumps needed and 2 made, "{0}" and "{2}" become 5
// and "{1}" becomes 2; it is called again after each counted jump.
void TutorialController::RefreshMessage() {
  if (!gui) return;
  std::string text = core::Localized::Text("Tutorial.Objective.Message." + std::to_string(tutorialSection));
  if (tutorialSection == 1) {
    text = Replace(text, "{0}", std::to_string(numberOfPerfectJumpsNeeded));
    text = Replace(text, "{1}", std::to_string(numberOfPerfectJumps));
    text = Replace(text, "{2}", std::to_string(numberOfPerfectJumpsNeeded));
  }
  gui->SetTutorialMessage(text);
}

// Only jumps during play count, and not before the ball has left its start position, so the tap
// that starts a run is not judged.
void TutorialController::InputOccured(core::InputEventType inputType) {
  auto* game = GameController::Instance();
  if (!game || game->state != gameplay::GameState::Playing || inputType != core::InputEventType::Jump) return;
  auto* balls = game->ballController.get();
  if (!balls || !balls->ball() || balls->IsBallInStartPosition()) return;
  if (tutorialSection >= gameplay::RunConfig::Tutorial().lastTutorial) return;
  const core::Position cell = balls->ball()->currentPosition;
  auto* labels = JumpIndicatorController::Instance();
  // The ball controller, an earlier listener, has already judged this tap.
  if (std::abs(balls->BeatTime() - balls->JumpTime()) >= balls->Epsilon()) {
    if (labels) labels->SpawnJumpIndicator(cell, false);
    return;
  }
  auto data = game->levelController ? game->levelController->levelData() : nullptr;
  const auto tile = data ? data->GetTile(cell) : nullptr;
  // A cell counts once, and only further along than the last counted one; starting at -1 lets cell
  // 0 count. A well-timed tap on a spike gets no label and no count. A miss does not move
  // lastJumpIndex, so a perfect tap on the same cell can still follow.
  if (cell.index <= lastJumpIndex || (tile && tile->type == core::TileType::Spike)) return;
  lastJumpIndex = cell.index;
  if (labels) labels->SpawnJumpIndicator(cell, true);
  if (tutorialSection != 1) return;
  ++numberOfPerfectJumps;
  RefreshMessage();
  if (numberOfPerfectJumps >= numberOfPerfectJumpsNeeded) {
    game->FinishGame();
    core::Logger::Log("Tutorial Controller to trigger finishGame()");
  }
}

// ---- TutorialPopupGui ----

void TutorialPopupGui::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  animationSpawner = fields.Object("animationSpawner");
  messageText = fields.Get<engine::Text>("messageText");
  background = fields.Get<engine::Graphic>("background");
  okBtn = fields.Object("okBtn");
}

void TutorialPopupGui::Awake() {
  OnMessage("ButtonOkPressed", [this](const std::any&) { ButtonOkPressed(); });
  // Looked up once on waking, as the answer decides whether OnOpened() starts the automatic
  // confirmation.
  autoplaying_ = engine::SceneManager::FindObjectOfType<gameplay::Autoplayer>(true) != nullptr;
}

void TutorialPopupGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  engine::Time::SetTimeScale(0);
  // The hand-off is optional: without data or without the section key the popup explains section
  // 1.
  const int32_t* section = data ? core::HandOffValue<int32_t>(*data, TutorialSectionData) : nullptr;
  const int32_t n = section ? *section : 1;
  // A popup opened again drops its earlier animation first, or the two would lie on top of each
  // other.
  if (animation_) engine::GameObject::Destroy(animation_.get());
  if (auto* db = core::Database::Instance(); db && animationSpawner) {
    const std::string anim = db->GetTutorialAnim(n);
    if (!anim.empty()) {
      if (auto* made = engine::Templates::Instantiate(anim, animationSpawner.get())) {
        made->transform().SetLocalPosition({0, 0});
        made->transform().SetLocalScale({1, 1});
        animation_ = made;
      }
    }
  }
  // The text prefers the key's ".TV" twin on Android TV.
  if (messageText) messageText->SetText(core::Localized::Text("Tutorial.Popup.Message." + std::to_string(n)));
  const auto* callback =
      data ? core::HandOffValue<engine::Ref<GameGuiController>>(*data, CallbackData) : nullptr;
  tutorialController = callback ? *callback : engine::Ref<GameGuiController>();
  // The perfect player confirms the section's popup as a player would, or its run never starts.
  if (autoplaying_) confirm_ = StartTask(ConfirmAfterReading());
}

// Waits in real seconds because OnOpened() has set the time scale to 0, and a wait in game time
// would not end.
engine::Task TutorialPopupGui::ConfirmAfterReading() {
  co_await engine::RealSeconds(kAutoplayReadSeconds);
  ButtonOkPressed();
}

// The popup closes first, so game time is running again before the GUI controller is told.
void TutorialPopupGui::ButtonOkPressed() {
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
  if (tutorialController) tutorialController->PopupClosed();
}

void TutorialPopupGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Stops a confirmation still waiting. Otherwise it would press OK later and close whatever popup
  // is open by then.
  if (!confirm_.expired()) StopTask(confirm_);
  engine::Time::SetTimeScale(1);
}

// ---- JumpIndicator ----

void JumpIndicator::Configure(const engine::LayoutFields& fields) {
  text = fields.Get<engine::TextRenderer>("text");
  if (!text) text = GetComponent<engine::TextRenderer>();
}

// Two timers can run, 2.5 s from birth and 0.2 s from the end of the game; the earlier one removes
// the label.
void JumpIndicator::Start() {
  born_ = engine::Time::time();
  StartTask(DestroyAfter(2.5));
  if (auto* game = GameController::Instance())
    ended_ = game->onGameEnded.Subscribe([this](bool) { StartTask(DestroyAfter(0.2)); });
}

void JumpIndicator::Update() {
  // Rises half a tile and fades over its life.
  const double age = engine::Time::time() - born_;
  transform().Translate({0, engine::Time::deltaTime() * 30.0f});
  // Opacity falls in a straight line over the same 2.5 s: 0.8 after 0.5 s, 0.5 after 1.25 s. The
  // clamp keeps a late frame from going below 0.
  if (text) text->color.a = static_cast<float>(std::clamp(1.0 - age / 2.5, 0.0, 1.0));
}

engine::Task JumpIndicator::DestroyAfter(double seconds) {
  co_await engine::Seconds(seconds);
  engine::GameObject::Destroy(gameObject());
}

// ---- JumpIndicatorController ----

namespace {
engine::Ref<JumpIndicatorController> g_indicators;
}  // namespace

// The search covers a call that comes before Awake() has run; after that the kept reference
// answers.
JumpIndicatorController* JumpIndicatorController::Instance() {
  if (!g_indicators) g_indicators = engine::SceneManager::FindObjectOfType<JumpIndicatorController>(true);
  return g_indicators.get();
}

void JumpIndicatorController::Configure(const engine::LayoutFields& fields) {
  perfectJumpPrefab = fields.String("perfectJumpPrefab", perfectJumpPrefab);
  missJumpPrefab = fields.String("missJumpPrefab", missJumpPrefab);
}

void JumpIndicatorController::Awake() {
  g_indicators = this;
}

void JumpIndicatorController::OnDestroy() {
  // Clears the reference only if it is still this controller's, so a successor that has already
  // woken stays registered.
  if (g_indicators.get() == this) g_indicators.reset();
}

void JumpIndicatorController::Start() {
  perfectText = core::Localized::Text("Tutorial.Indicator.Perfect");
  missText = core::Localized::Text("Tutorial.Indicator.Miss");
}

// Places the label at the middle of the cell's width and at the cell's height. With tiles 100 wide
// and 50 high, index 3 and height 2 give x = 50 + 300 = 350 and y = 100.
void JumpIndicatorController::SpawnJumpIndicator(const core::Position& position, bool perfect) {
  auto* object = engine::Templates::Instantiate(perfect ? perfectJumpPrefab : missJumpPrefab, gameObject());
  if (!object) return;
  const auto& level = gameplay::RunConfig::Level();
  object->transform().SetLocalPosition(
      {level.tileWidth * 0.5f + static_cast<float>(level.tileWidth * position.index),
       static_cast<float>(level.tileHeight * position.height)});
  object->transform().SetLocalScale({1, 1});
  if (auto* label = object->GetComponent<JumpIndicator>(); label && label->text)
    label->text->SetText(perfect ? perfectText : missText);
}

// ---- CheckTutorialStatus ----

void CheckTutorialStatus::Configure(const engine::LayoutFields& fields) {
  panelManager = fields.Get<core::PanelManager>("panelManager");
}

void CheckTutorialStatus::Start() {
  // A shorter list leaves menuPanel as it is, and an empty name keeps Update() from opening
  // anything.
  if (panelManager && panelManager->screenPrefabs.size() > 12) menuPanel = panelManager->screenPrefabs[12];
}

void CheckTutorialStatus::Update() {
  static const std::string key = kKey;  // asked every frame: made once, not at every ask
  // The store unchanged since the last look, the answer is the same.
  if (engine::Settings::changes() == lookedAt_) return;
  // Noted before the key is handled. The initial UINT64_MAX makes the first frame look at the
  // store even if nothing has changed yet.
  lookedAt_ = engine::Settings::changes();
  if (!engine::Settings::HasKey(key) || engine::Settings::GetInt(key) != 1) return;
  core::Logger::Log("PopUp the new player pass level windows");
  if (panelManager && !menuPanel.empty()) panelManager->OpenPanel(menuPanel, std::nullopt, 0);
  // Removing the key makes the request good for one opening; it goes even if no panel could be
  // opened.
  engine::Settings::DeleteKey(kKey);
}

}  // namespace screens
