/*
 * Drives the in-run display from before the first jump to the end of the run. Start waits for the
 * run to be initialised, or sets up at once if it already is; OnInitialized then registers for
 * input and game events and shows the widgets that fit a stage, a daily challenge or a tutorial.
 * Shield choices change only the displayed coins and the run's stats until a play button charges
 * the save. During play, events update the percentage, lane arrows, tap circle and shield counter.
 * Closing hides the buttons, and OnOpened brings them back while play has not begun.
 */
#include "screens/ingame/IngameGui.h"

#include "core/language/LocalizedText.h"
#include "core/logging/Logger.h"
#include "core/registries/CharacterId.h"
#include "core/registries/ColorType.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/InputController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunSave.h"
#include "gameplay/view/Ball.h"
#include "platform/PlatformChecker.h"
#include "screens/CheckGameStatus.h"
#include "screens/GameScreenServices.h"
#include "screens/RunViewHooks.h"

namespace screens {

using gameplay::GameController;
using gameplay::GameState;

namespace {
engine::Color Palette(core::ColorType type) {
  auto* db = core::Database::Instance();
  // Magenta stands in when there is no database, so callers always get a colour to draw with.
  return db ? db->GetColor(type) : engine::Color::Magenta();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& component, bool show) {
  // Switches the component's whole object, children included, rather than just the component.
  if (component) component->gameObject()->SetActive(show);
}

core::SaveManager* Save() {
  return core::SaveManager::Instance();
}

bool IsTv() {
  return platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV;
}
}  // namespace

void IngameGui::Configure(const engine::LayoutFields& f) {
  MenuPanel::Configure(f);
  progressBar = f.Object("progressBar");
  difficutlyArrow = f.Get<core::DifficultyArrow>("difficutlyArrow");
  coinsProgress = f.Object("coinsProgress");
  coinsText = f.Get<engine::Text>("coinsText");
  nowCollectedCoins = f.Get<engine::Text>("nowCollectedCoins");
  dailyProgress = f.Get<DailyProgressPercent>("dailyProgress");
  stageInfo = f.Object("stageInfo");
  tutorialMessage = f.Get<TutorialMessage>("tutorialMessage");
  tutorialControllerHelp = f.Object("tutorialControllerHelp");
  tapCircle = f.Get<TapCircle>("tapCircle");
  menuButton = f.Get<IngameMenuButton>("menuButton");
  musicButton = f.Get<IngameMenuButton>("musicButton");
  playButton = f.Get<IngameMenuButton>("playButton");
  shieldPanel = f.Object("shieldPanel");
  shield = f.Get<engine::Text>("shield");
  pib = f.Get<BigPercent>("pib");
  bigPlayBtn = f.Object("bigPlayBtn");
  inputBlockerForShields = f.Object("inputBlockerForShields");
  skinSkillArrow = f.Get<core::DifficultyArrow>("skinSkillArrow");
  for (auto* t : f.GetAll<engine::Toggle>("shields")) shields.emplace_back(t);
}

void IngameGui::Awake() {
  instance.Made(this);
  // The strings are the message names sent by the layout's buttons, so renaming one here means
  // renaming it in the layout too. The message's value is not used.
  OnMessage("ButtonPlayGame", [this](const std::any&) { ButtonPlayGame(); });
  OnMessage("ButtonHidePanelBeforePlay", [this](const std::any&) { ButtonHidePanelBeforePlay(); });
  OnMessage("ButtonPausePressed", [this](const std::any&) { ButtonPausePressed(); });
  OnMessage("ButtonReturnToMainMenu", [this](const std::any&) { ButtonReturnToMainMenu(); });
  OnMessage("ButtonMusicSelectPressed", [this](const std::any&) { ButtonMusicSelectPressed(); });
}

void IngameGui::OnDestroy() {
  instance.Gone(this);
  // Removed only if OnInitialized added it. The input controller holds a plain pointer to this
  // object, which must not outlive it.
  if (auto* game = GameController::Instance(); game && game->inputController && registeredInput_)
    game->inputController->RemoveInputListener(this);
}

void IngameGui::OnEnable() {
  coinsChanged_ = CheckGameStatus::OnCoinCountChange.Subscribe([this] { RefreshCoinsDisplayOnly(); });
  // Read from the save again on each enable, since coins may have changed while this panel was
  // off. This also discards a price that was taken off for display only.
  totalCoins = Save() ? Save()->GetTotalCollectedCoins() : 0;
  RefreshCoinsDisplayOnly();
  SetShieldTogglesInteractable(true);
}

void IngameGui::OnDisable() {
  // No coin updates arrive while the panel is disabled; OnEnable subscribes anew.
  coinsChanged_.Reset();
}

void IngameGui::Start() {
  // The large percentage may lie outside this panel's layout, so the scene is searched when the
  // layout names none.
  if (!pib) pib = engine::SceneManager::FindObjectOfType<BigPercent>(true);
  percentAnim = pib;
  if (pib && !percentText) percentText = pib->Label();
  if (tapCircle) tapCircle->gameObject()->SetActive(false);
  Show(bigPlayBtn, false);
  StartTask(ShowBigPlayButtonLater());
  if (auto* game = GameController::Instance()) {
    initialized_ = game->onInitialized.Subscribe([this] { OnInitialized(); });
    // A screen that opens after the run became ready sets it up at once.
    if (game->startTimer != GameController::kNotReady) OnInitialized();
  }
  // The lane captions are looked up once here and reused by OnLaneChange during the run.
  easyString = core::Localized::Text("Difficulty.Easy");
  mediumString = core::Localized::Text("Difficulty.Medium");
  hardString = core::Localized::Text("Difficulty.Hard");
  bonusString = core::Localized::Text("Difficulty.Bonus");
}

engine::Task IngameGui::ShowBigPlayButtonLater() {
  co_await engine::Seconds(1);
  // A run started within the second (the perfect player starts at once) has no use for it.
  auto* game = GameController::Instance();
  // Only the three states before play let the button appear. With no game controller at all it
  // appears as well.
  if (game && game->state != GameState::Initialized && game->state != GameState::BallAppeared &&
      game->state != GameState::Uninitialized)
    co_return;
  Show(bigPlayBtn, true);
}

void IngameGui::RefreshCoinsDisplayOnly() {
  if (coinsText) coinsText->SetText(std::to_string(totalCoins));
}

void IngameGui::SetShieldTogglesInteractable(bool interactable) {
  for (auto& t : shields)
    if (t) t->SetInteractable(interactable);
}

// The counter is the parent object of the number. It must be active together with all its
// ancestors to count as showing, and PayForShields relies on this answer.
bool IngameGui::ShieldCounterShowing() const {
  auto* counter = shield ? shield->gameObject()->parent() : nullptr;
  return counter && counter->activeInHierarchy();
}

void IngameGui::ShowShieldCounter(int32_t count) {
  if (!shield) return;
  shield->SetText(std::to_string(count));
  if (auto* counter = shield->gameObject()->parent()) counter->SetActive(true);
}

// Resets the number before hiding, so an old count is not there when the counter is next switched
// on.
void IngameGui::HideShieldCounter() {
  if (!shield) return;
  shield->SetText("0");
  if (auto* counter = shield->gameObject()->parent()) counter->SetActive(false);
}

// ---- run set-up ----

void IngameGui::OnInitialized() {
  auto* game = GameController::Instance();
  if (!game) return;
  // OnInitialized can run more than once on this object, and the flag keeps it from being added as
  // a listener twice.
  if (game->inputController && !registeredInput_) {
    game->inputController->AddInputListener(this);
    registeredInput_ = true;
  }
  if (auto* stats = game->playStatsController.get())
    stats->onPlayStatsChanged.Set([this] { OnPlayStatsChanged(); });
  if (game->ballController)
    lane_ = game->ballController->onLaneChange.Subscribe([this](core::LaneType lane) { OnLaneChange(lane); });
  started_ = game->onGameStarted.Subscribe([this] { OnGameStarted(); });
  // The pack arrives as a plain component, so a hook reads its shield count, price and on state.
  // Without the hook, or when it returns false, the selection is ignored.
  packSelected_ = game->onShieldPackSelection.Subscribe([this](engine::Component* pack) {
    int32_t value = 0, price = 0;
    bool on = false;
    if (RunViewHooks::readShieldPack && RunViewHooks::readShieldPack(pack, value, price, on))
      OnShieldPackSelected(value, price, on);
  });
  shieldSpent_ = game->onRefreshShieldCounter.Subscribe([this] { OnRefreshShieldCounter(); });
  ended_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });

  totalCoins = Save() ? Save()->GetTotalCollectedCoins() : 0;
  auto* stats = game->PlayStats();
  // Keeps the saved total from before this run, ahead of any shield price taken off totalCoins.
  if (stats) stats->coinsBeforeThis = totalCoins;
  RefreshCoinsDisplayOnly();
  RefreshPercentColor();
  if (dailyProgress) dailyProgress->SetProgress(stats ? stats->progress : 0);
  ShowStageCaption();

  if (menuButton) menuButton->Show();
  // Music can be chosen only for normal stages, so the other kinds of run hide the button.
  if (musicButton) game->IsNormalStage() ? musicButton->Show() : musicButton->Hide();
  // From here on OnOpened may show the buttons again. Before this point it returns early and
  // leaves the first showing to this method.
  runSetUp_ = true;
  if (playButton) {
    playButton->Show();
    playButtonButton = playButton->GetComponent<engine::UIButton>();
  }
  // Hides every optional part first; the branches below then turn on just what their kind of run
  // needs.
  Show(tutorialMessage, false);
  Show(tutorialControllerHelp, false);
  Show(progressBar, false);
  Show(shieldPanel, false);
  Show(inputBlockerForShields, false);
  Show(pib, false);

  if (game->IsNormalStage()) {
    const int32_t permanent = Save() ? Save()->ExpandSave_Get_PermanentShield() : 0;
    const int32_t carried = Save() ? Save()->GetPlayerNextLevelShieldCount() : 0;
    // The permanent shield comes first: it gives 3 shields and leaves a carried count in the save
    // for later. Only without it are carried shields used, and only with neither is the shield
    // panel offered.
    if (permanent == 1) {
      Show(shieldPanel, false);
      ShowShieldCounter(3);
      if (stats) stats->shields = stats->shieldsBought = 3;
    } else if (carried != 0) {
      Show(shieldPanel, false);
      if (stats) stats->shields = carried;
      // Cleared as soon as it is taken over, so the same shields are not given to the next run
      // too. Save() cannot be null here, since without a save the count would be 0.
      Save()->ClearPlayerNextLevelShieldCount();
      ShowShieldCounter(carried);
    } else {
      Show(shieldPanel, true);
    }
    Show(coinsProgress, true);
    if (playButton) Show(playButton, true);
    if (nowCollectedCoins) nowCollectedCoins->gameObject()->SetActive(false);
  } else if (game->IsDailyChallenge()) {
    Show(coinsProgress, true);
    if (nowCollectedCoins) nowCollectedCoins->gameObject()->SetActive(true);
    // Daily runs have their own carried count, apart from the one for stages, and never offer the
    // shield panel.
    const int32_t daily = Save() ? Save()->GetPlayerNextLevelDailyShieldCount() : 0;
    if (daily >= 1) {
      if (stats) stats->shields = daily;
      Save()->ClearPlayerNextLevelDailyShieldCount();
      ShowShieldCounter(daily);
    }
  } else if (game->IsTutorial()) {
    Show(tutorialMessage, true);
    // The controller help is for the first sections on a TV; from section 3 on it stays hidden.
    if (game->tutorialData->sectionNumber <= 2 && IsTv()) Show(tutorialControllerHelp, true);
    Show(coinsProgress, false);
    Show(dailyProgress, false);
    if (nowCollectedCoins) nowCollectedCoins->gameObject()->SetActive(false);
  }
  // Without a save the tap circle is on.
  needTapIndicator = Save() ? Save()->TapIndicator() : true;
}

void IngameGui::ShowStageCaption() {
  auto* game = GameController::Instance();
  if (!game || !RunViewHooks::showCaption) return;
  if (game->IsNormalStage()) {
    const auto& stage = *game->stageData;
    // The saved count holds the tries so far, so the caption adds 1 for the one about to start.
    // Pack and level count from 0: with 20 stages in a pack, level 4 of pack 2 is shown as 4 + 2 *
    // 20 + 1 = 45.
    const int32_t tries = gameplay::RunSave::GetLevelTries(stage.levelPackNumber, stage.levelNumber);
    RunViewHooks::showCaption(
        RunViewHooks::Caption::Stage, stage.levelPackNumber,
        stage.levelNumber + stage.levelPackNumber * gameplay::RunConfig::StagesInPack() + 1, tries + 1, "");
  } else if (game->IsDailyChallenge()) {
    RunViewHooks::showCaption(RunViewHooks::Caption::Daily, 0, 0, gameplay::RunSave::GetDailyTries() + 1, "");
  }
}

void IngameGui::HideStageCaption() {
  if (RunViewHooks::showCaption) RunViewHooks::showCaption(RunViewHooks::Caption::Hidden, 0, 0, 0, "");
}

// ---- shield packs ----

void IngameGui::OnShieldPackSelected(int32_t shieldValue, int32_t coinValue, bool on) {
  auto* game = GameController::Instance();
  auto* stats = game ? game->PlayStats() : nullptr;
  if (on) {
    ShowShieldCounter(shieldValue);
    if (stats) stats->shields = stats->shieldsBought = shieldValue;
    totalCoins -= coinValue;
    currentSelectedShieldCoinValue = coinValue;
  } else {
    HideShieldCounter();
    if (stats) stats->shields = 0;
    totalCoins += coinValue;
  }
  RefreshCoinsDisplayOnly();
}

// Gives a single shield for free: the price is set to 0, so PayForShields takes nothing although
// the counter is showing.
void IngameGui::OneShield() {
  auto* game = GameController::Instance();
  ShowShieldCounter(1);
  if (auto* stats = game ? game->PlayStats() : nullptr) stats->shields = stats->shieldsBought = 1;
  currentSelectedShieldCoinValue = 0;
}

// The one place here where shields cost saved coins. The visible counter is the sign that shields
// are in use, so this has to run before anything hides it.
void IngameGui::PayForShields() {
  // Carried-over, permanent and rewarded shields show the counter with a price of 0.
  if (ShieldCounterShowing() && Save()) Save()->ReduceCoins(currentSelectedShieldCoinValue);
}

// ---- buttons ----

void IngameGui::ButtonPlayGame() {
  auto* game = GameController::Instance();
  if (!game) return;
  // The button only fades out and is unlocked with the others: pressed again in the run (a tap
  // on its place, Enter), it must not charge the shields a second time.
  if (game->state != GameState::Initialized && game->state != GameState::BallAppeared) return;
  // For a stage, a press while the start prop is still sliding is dropped, before anything is
  // charged or hidden.
  if (game->IsNormalStage() && RunViewHooks::isStartPropSliding && RunViewHooks::isStartPropSliding()) return;
  if (GameScreenServices::NotEnoughCoinsOpen()) return;
  // Comes on only after all the checks above, so a refused press leaves the shield choices usable.
  Show(inputBlockerForShields, true);
  if (game->IsNormalStage()) {
    if (auto* a = Animator()) {
      a->SetBool("Open", false);
      // The bool keeps the panel closed and Play goes straight to the closed state instead of
      // waiting for the transition.
      a->Play("Closed");
    }
  }
  Show(bigPlayBtn, false);
  if (playButtonButton) playButtonButton->SetInteractable(false);
  // Charged before StartGame, whose handlers change the display, and with the toggles locked right
  // after so that the choice cannot change once paid.
  PayForShields();
  SetShieldTogglesInteractable(false);
  if (menuButton) menuButton->Hide();
  if (musicButton) musicButton->Hide();
  if (game->IsNormalStage() && Save())
    Save()->SetLastPlayedStage(game->stageData->levelPackNumber, game->stageData->levelNumber);
  if (playButton) playButton->Hide();
  // Last, after the payment and the saved stage. The start event leads to OnGameStarted, which
  // repeats the hiding for runs that were started without this button.
  game->StartGame();
}

// Does the payment, the locking and the hiding of ButtonPlayGame but leaves the game's state
// alone: it does not call StartGame.
void IngameGui::ButtonHidePanelBeforePlay() {
  auto* game = GameController::Instance();
  if (!game || GameScreenServices::NotEnoughCoinsOpen()) return;
  PayForShields();
  SetShieldTogglesInteractable(false);
  if (menuButton) menuButton->Hide();
  if (musicButton) musicButton->Hide();
  if (auto* a = Animator()) a->SetBool("Open", false);
  if (game->IsNormalStage() && Save())
    Save()->SetLastPlayedStage(game->stageData->levelPackNumber, game->stageData->levelNumber);
  if (playButton) playButton->Hide();
}

void IngameGui::ButtonPausePressed() {
  if (auto* game = GameController::Instance()) game->PauseGame();
}

engine::Task IngameGui::PlayAfter(float s) {
  co_await engine::Seconds(s);
  if (auto* game = GameController::Instance()) game->StartGame();
}

void IngameGui::ButtonReturnToMainMenu() {
  auto* game = GameController::Instance();
  if (!game) return;
  // Input goes off first, so that no jump gets through while the cover comes down.
  if (game->inputController) game->inputController->inputEnaled = false;
  if (auto* t = core::ScreenTransition::Instance()) t->Cover(0);
  Show(bigPlayBtn, false);
  // Outside play the start prop is still in place and is slid away; during play it is left alone.
  if (game->state != GameState::Playing && RunViewHooks::slideStartPropDown)
    RunViewHooks::slideStartPropDown();
  // Called directly to close the display's parts. It sets the animator's "Open" to false, and
  // ReturnToMenu waits for that animation further on.
  OnWillClose();
  StartTask(ReturnToMenu());
}

engine::Task IngameGui::ReturnToMenu() {
  auto* game = GameController::Instance();
  if (!game) co_return;
  if (game->state == GameState::Playing) {
    // The menu button during play ends the run; the results screen follows.
    game->KillBall();
    co_return;
  }
  // A run started from the editor goes back there and must not go on to the main menu below.
  if (game->ReturnsToEditor()) {
    game->ReturnToEditor();
    co_return;
  }
  game->ReturnToMainMenu(false);
  // The return is prepared first and the scene is activated only when the closing animation has
  // ended, so the switch does not cut it short.
  co_await engine::WaitForStateEnd(engine::Ref<engine::Animator>(Animator()));
  core::SceneLoader::ActivateLevel();
}

void IngameGui::ButtonMusicSelectPressed() {
  auto* game = GameController::Instance();
  // When the game refuses to begin the music selection no panel opens, and the closed event is
  // raised by hand one frame later.
  if (game && !game->BeginMusicSelect()) StartTask(ClosedSoundNextFrame());
}

engine::Task IngameGui::ClosedSoundNextFrame() {
  co_await engine::Frames(1);
  MenuPanel::OnClosedEvent.Raise();
}

// ---- during play ----

void IngameGui::OnGameStarted() {
  auto* game = GameController::Instance();
  // The perfect player starts the run without the play button: the offer goes as it would.
  Show(bigPlayBtn, false);
  Show(inputBlockerForShields, true);
  if (game && game->IsNormalStage())
    if (auto* a = Animator(); a && a->GetBool("Open")) {
      // Done only if the panel is still open: after ButtonPlayGame it is closed already and need
      // not be restarted.
      a->SetBool("Open", false);
      a->Play("Closed");
    }
  HideStageCaption();
  if (menuButton) menuButton->Hide();
  if (musicButton) musicButton->Hide();
  if (pib) {
    pib->gameObject()->SetActive(true);
    pib->ScaleUp();
  }
  if (playButton) playButton->Hide();
  // Drops the selected button, so that a submit key pressed during the run does not press it
  // again.
  if (auto* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
  if (game && game->IsDailyChallenge()) {
    // A daily run has one difficulty throughout, so its lane is announced here, at the start, by
    // the same path that lane changes use.
    const auto d = game->dailyChallengeData->difficulty;
    OnLaneChange(d == core::DailyChallengeDifficulty::Easy     ? core::LaneType::Easy
                 : d == core::DailyChallengeDifficulty::Medium ? core::LaneType::Medium
                                                               : core::LaneType::Hard);
  }
}

void IngameGui::OnPlayStatsChanged() {
  auto* game = GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  const float progress = stats ? stats->progress : 0;
  // Formatted once for both the scene's text and the hook, so the two cannot show different
  // numbers.
  const std::string text = DailyProgressPercent::PercentText(progress * 100.0f);
  if (percentText) percentText->SetText(text);
  if (RunViewHooks::bigPercentText) RunViewHooks::bigPercentText(text);
  if (dailyProgress) dailyProgress->SetProgress(progress);
  RefreshPercentColor();
}

void IngameGui::RefreshPercentColor() {
  auto* game = GameController::Instance();
  if (!game || !dailyProgress) return;
  if (game->IsNormalStage()) {
    // Each lane covers n tiles of height. With n = 50, heights 0 to 49 are easy, 50 to 99 medium,
    // 100 to 149 hard, and 150 and up bonus. Without a ball the height is 0, which gives the easy
    // colour.
    const int32_t n = gameplay::RunConfig::TilesInOneLane();
    auto* ball = game->ballController ? game->ballController->ball() : nullptr;
    const int32_t h = ball ? ball->currentPosition.height : 0;
    dailyProgress->SetColor(Palette(h < n       ? core::ColorType::TileEasy
                                    : h < 2 * n ? core::ColorType::TileMedium
                                    : h < 3 * n ? core::ColorType::TileHard
                                                : core::ColorType::TileBonus));
  } else if (game->IsDailyChallenge()) {
    // Daily runs take the colour from their difficulty, whatever the height. A tutorial matches
    // neither branch and keeps the colour it has.
    const auto d = game->dailyChallengeData->difficulty;
    dailyProgress->SetColor(Palette(d == core::DailyChallengeDifficulty::Easy ? core::ColorType::TileEasy
                                    : d == core::DailyChallengeDifficulty::Medium
                                        ? core::ColorType::TileMedium
                                        : core::ColorType::TileHard));
  }
}

void IngameGui::OnLaneChange(core::LaneType lane) {
  // A lane is announced the first time it is reached; further changes to it are ignored. The set
  // is not emptied in this code, so that lasts as long as this object.
  if (previouslaneDifficulties.contains(lane)) return;
  previouslaneDifficulties.insert(lane);
  const std::string& text = lane == core::LaneType::Easy     ? easyString
                            : lane == core::LaneType::Medium ? mediumString
                            : lane == core::LaneType::Hard   ? hardString
                                                             : bonusString;
  const core::ColorType colour = lane == core::LaneType::Easy     ? core::ColorType::TileEasy
                                 : lane == core::LaneType::Medium ? core::ColorType::TileMedium
                                 : lane == core::LaneType::Hard   ? core::ColorType::TileHard
                                                                  : core::ColorType::TileBonus;
  if (difficutlyArrow) difficutlyArrow->ShowDifficulty(text, Palette(colour));
  // The second arrow appears with each newly announced lane, but only while GodOfWealth is the
  // used character.
  if (Save() && Save()->GetUsedCharacter() == core::CharacterId::GodOfWealth && skinSkillArrow)
    skinSkillArrow->ShowDifficulty("金币加成15%", engine::Color::FromBytes(206, 97, 199));
}

void IngameGui::LateUpdate() {
  auto* game = GameController::Instance();
  if (!game || !game->IsDailyChallenge()) return;
  // Set again on every frame of a daily run, so a scale that something else gave the first child
  // does not last.
  if (coinsProgress && !coinsProgress->children().empty())
    coinsProgress->children().front()->transform().SetLocalScale({1, 1});
  if (nowCollectedCoins) {
    const auto* stats = game->PlayStats();
    // Polled each frame rather than driven by an event. Without stats it reads "+0".
    nowCollectedCoins->SetText("+" + std::to_string(stats ? stats->NumberOfCoinsCollected() : 0));
  }
}

void IngameGui::InputOccured(core::InputEventType inputType) {
  auto* game = GameController::Instance();
  if (inputType != core::InputEventType::Jump || !game) return;
  if (game->state == GameState::Initialized || game->state == GameState::BallAppeared) {
    // Space is the tap: before play a jump key starts the run wherever a tap anywhere would. A
    // pointer's own press is left to what it landed on (the tap-anywhere button, or a shield).
    const bool pointer = engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0;
    if (!pointer && bigPlayBtn && bigPlayBtn->activeInHierarchy()) ButtonPlayGame();
    return;
  }
  // The circle is feedback for jumps in play only, and the saved setting read in OnInitialized can
  // turn it off.
  if (game->state != GameState::Playing || !needTapIndicator) return;
  auto* balls = game->ballController.get();
  if (!balls || !tapCircle) return;
  // On the beat means that the two times differ by less than the ball controller's tolerance,
  // early or late alike. With a tolerance of 0.1, a difference of 0.05 counts and one of exactly
  // 0.1 does not.
  const bool onBeat = std::abs(balls->BeatTime() - balls->JumpTime()) < balls->Epsilon();
  tapCircle->gameObject()->SetActive(true);
  // The tap's screen point in the circle's parent, whose rectangle starts at its lower left.
  if (auto* rt = engine::RectTransform::Of(tapCircle->gameObject())) {
    auto* parent = tapCircle->gameObject()->parent();
    auto* prt = parent ? engine::RectTransform::Of(parent) : nullptr;
    const engine::Rect area = prt ? prt->worldRect() : engine::Rect{};
    // Screen units per canvas unit of the parent. If the parent is 1920 wide on screen and 960 in
    // its own units, the scale is 2, and a tap 400 to the right of its left edge lands at 200.
    // Without a parent rectangle the width is 0, so prt is not touched and the scale is 1.
    const float scale = area.width > 0 && prt->size().x > 0 ? area.width / prt->size().x : 1;
    const engine::Vector2 p = engine::Input::mousePosition();
    // Anchored to the lower left corner, because the position set next is measured from there.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({(p.x - area.x) / scale, (p.y - area.y) / scale});
  }
  // Green for a tap on the beat, red for one off it; the second argument is true for the miss.
  tapCircle->Play(onBeat ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1}, !onBeat);
}

void IngameGui::OnRefreshShieldCounter() {
  auto* game = GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  // A count below 0 is not shown and raises no event.
  if (!stats || stats->shields < 0) return;
  if (shield) shield->SetText(std::to_string(stats->shields));
  // Raised after the number was updated, so listeners find the new count on display.
  game->onShieldUsed.Raise();
  // The "0" stays readable for a second before the counter goes away.
  if (stats->shields == 0) StartTask(HideShieldCounterLater());
}

engine::Task IngameGui::HideShieldCounterLater() {
  co_await engine::Seconds(1);
  if (auto* counter = shield ? shield->gameObject()->parent() : nullptr) counter->SetActive(false);
}

void IngameGui::OnGameEnded(bool success) {
  if (auto* t = core::ScreenTransition::Instance()) t->HideImmediate(0);
  // Ends whatever is still waiting on this object, such as the delayed play button or the delayed
  // hiding of the shield counter.
  StopAllTasks();
  // A finished run is set to the full 100%, whatever the last progress update said. A failed one
  // keeps its last value.
  if (success && dailyProgress) dailyProgress->SetProgress(1.0f);
}

// Undoes the hiding done by OnWillClose when this screen comes back before play, for example from
// the music selection. Once the run has started the buttons stay hidden.
void IngameGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  auto* game = GameController::Instance();
  if (!game || !runSetUp_ ||
      (game->state != GameState::Initialized && game->state != GameState::BallAppeared))
    return;
  ShowStageCaption();
  if (menuButton) menuButton->Show();
  if (musicButton && game->IsNormalStage()) musicButton->Show();
  if (playButton) playButton->Show();
}

// Hides what the panel showed through other objects: the caption comes from a hook and the buttons
// and the percentage have animators of their own, so closing the base panel is not enough.
void IngameGui::OnWillClose() {
  MenuPanel::OnWillClose();
  HideStageCaption();
  if (menuButton) menuButton->Hide();
  if (musicButton) musicButton->Hide();
  if (auto* a = Animator()) a->SetBool("Open", false);
  if (pib) pib->ScaleDown();
  if (playButton) playButton->Hide();
}

void IngameGui::ShowTutorialStageInfo(const std::string& message) {
  // A tutorial caption is made of the message alone; the three numbers are passed as 0.
  if (RunViewHooks::showCaption) RunViewHooks::showCaption(RunViewHooks::Caption::Tutorial, 0, 0, 0, message);
}

void IngameGui::SetTutorialMessage(const std::string& message) {
  // Both the widget and the text inside it can be missing, so both are checked.
  if (tutorialMessage && tutorialMessage->message) tutorialMessage->message->SetText(message);
}

}  // namespace screens
