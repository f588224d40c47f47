/*
 * Fills the results panel once a run has ended and leads on to the next stage, a restart or the
 * menu. OnOpened hides the optional parts, then a branch for a stage, daily or tutorial run
 * reveals and fills its own. The roll-ups, the shield display and the leave step run as tasks over
 * later frames. OnWillClose stops the running tasks, so a leave task has to be started after it.
 * Once leaving_ is set, the next, restart and menu buttons ignore further presses until the panel
 * opens again.
 */
#include "screens/results/ResultsGui.h"

#include <cmath>

#include "core/cloud/CloudSaveIndicator.h"
#include "core/language/LocalizedText.h"
#include "core/levels/LaneCalculator.h"
#include "core/registries/CharacterId.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/view/Ball.h"
#include "platform/AnalyticsManager.h"
#include "screens/CheckGameStatus.h"
#include "screens/GameScreenServices.h"
#include "screens/MenuServices.h"
#include "screens/NextLevelButton.h"
#include "screens/RunViewHooks.h"
#include "screens/ScreenFlow.h"
#include "screens/ingame/GameGuiController.h"

namespace screens {

using gameplay::GameController;
using gameplay::GameState;
using platform::AnalyticsManager;

namespace {
core::SaveManager* Save() {
  return core::SaveManager::Instance();
}
int32_t Balance() {
  // Without a save the balance reads as 0, so the labels still get a number.
  return Save() ? Save()->GetTotalCollectedCoins() : 0;
}
template <class T>
void Show(const engine::Ref<T>& ref, bool show) {
  // A game object is switched directly, a component through the object that carries it. An empty
  // reference is skipped, so callers can pass parts the layout does not have.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    if (ref) ref->SetActive(show);
  } else {
    if (ref) ref->gameObject()->SetActive(show);
  }
}
bool Completed() {
  auto* game = GameController::Instance();
  // Goes by the controller's state and not by the progress figure; without a controller the run
  // counts as not completed.
  return game && game->state == GameState::FinishedSuccess;
}
// A tip key of an entry: its key, ".", and a number drawn from 1 to its count.
std::string Numbered(const core::TipsConfig::Entry& entry) {
  return entry.key + "." + std::to_string(engine::Random::Range(1, entry.number + 1));
}
}  // namespace

void CheckpointButtonReferences::Configure(const engine::LayoutFields& f) {
  checkpointCostText = f.Get<engine::Text>("checkpointCostText");
  costObject = f.Object("costObject");
  freeObject = f.Object("freeObject");
}

void ResultsGui::Configure(const engine::LayoutFields& f) {
  MenuPanel::Configure(f);
  // The current value goes in as the second argument, so the path set in the header remains the
  // fallback; the other template and popup paths below work the same way.
  slotmachineGui = f.String("slotmachineGui", slotmachineGui);
  restartButton = f.Get<engine::UIButton>("restartButton");
  nextButon = f.Get<engine::UIButton>("nextButon");
  moreGamesButton = f.Get<engine::UIButton>("moreGamesButton");
  rateButton = f.Get<engine::UIButton>("rateButton");
  doubleCoinButton = f.Get<engine::UIButton>("doubleCoinButton");
  progressBar = f.Get<core::ProgressBar>("progressBar");
  dailyProgress = f.Get<DailyProgressPercent>("dailyProgress");
  bestDailyPercentProgress = f.Get<DailyProgressPercent>("bestDailyPercentProgress");
  percentProgress = f.Get<DailyProgressPercent>("percentProgress");
  bestPercentProgress = f.Get<DailyProgressPercent>("bestPercentProgress");
  newText = f.Object("newText");
  coinProgress = f.Object("coinProgress");
  coinProgressDaily = f.Object("coinProgressDaily");
  hintText = f.Get<engine::Text>("hintText");
  coinsText = f.Get<engine::Text>("coinsText");
  coinsText2 = f.Get<engine::Text>("coinsText2");
  nowCoinsText = f.Get<engine::Text>("nowCoinsText");
  dubleCoinButtonCoinsText = f.Get<engine::Text>("dubleCoinButtonCoinsText");
  warningToCoinsImage = f.Object("warningToCoinsImage");
  comingSoonPopup = f.String("comingSoonPopup", comingSoonPopup);
  packLockedPopup = f.String("packLockedPopup", packLockedPopup);
  coinPopup = f.String("coinPopup", coinPopup);
  videoRewardButton = f.Get<engine::UIButton>("videoRewardButton");
  videoRewardButtonIcon = f.Object("videoRewardButtonIcon");
  videoRewardGrayIcon = f.Object("videoRewardGrayIcon");
  videoRewardButtonBackground = f.Get<engine::Graphic>("videoRewardButtonBackground");
  doubleCoinsButtonIcon = f.Object("doubleCoinsButtonIcon");
  doubleCoinsGrayIcon = f.Object("doubleCoinsGrayIcon");
  doubleCoinsButtonBackground = f.Get<engine::Graphic>("doubleCoinsButtonBackground");
  doubleCoinSubbuttons = f.Get<Subbuttons>("doubleCoinSubbuttons");
  // This list and the three object lists below are appended to and not cleared first, so a second
  // Configure on the same instance would add their entries twice.
  for (auto* c : f.GetAll<CheckpointButtonReferences>("checkpointButtonReferences"))
    checkpointButtonReferences.emplace_back(c);
  leaderboardButton = f.Object("leaderboardButton");
  shield = f.Object("shield");
  for (auto* o : f.Objects("deactivateUponClose")) deactivateUponClose.emplace_back(o);
  for (auto* o : f.Objects("activeOnWin")) activeOnWin.emplace_back(o);
  for (auto* o : f.Objects("activeOnLose")) activeOnLose.emplace_back(o);
  BuyDailyShieldPrefab = f.String("BuyDailyShieldPrefab", BuyDailyShieldPrefab);
  BuyDailyShieldAnchor = f.Object("BuyDailyShieldAnchor");
  checkCoinBtn = f.Get<engine::UIButton>("checkCoinBtn");
  adCheckCoinBtn = f.Get<engine::UIButton>("adCheckCoinBtn");
  cloudSaveIndicator = f.Object("cloudSaveIndicator");
  card = f.Get<engine::RectTransform>("card");
}

void ResultsGui::Awake() {
  // Paired with instance.Gone in OnDestroy, so the shared instance is registered and withdrawn
  // with the component.
  instance.Made(this);
  connection_ = core::ConnectionCheck(*this);
  const std::pair<const char*, void (ResultsGui::*)()> buttons[] = {
      {"ButtonNextLevel", &ResultsGui::ButtonNextLevel},
      {"ButtonRestartGame", &ResultsGui::ButtonRestartGame},
      {"ButtonReturnToMainMenu", &ResultsGui::ButtonReturnToMainMenu},
      {"ButtonShopPressed", &ResultsGui::ButtonShopPressed},
      {"ButtonSlotMachine", &ResultsGui::ButtonSlotMachine},
      {"ButtonFacebookPressed", &ResultsGui::ButtonFacebookPressed},
      {"ButtonLeaderboardPressed", &ResultsGui::ButtonLeaderboardPressed},
      {"ButtonRatePressed", &ResultsGui::ButtonRatePressed},
      {"AnimateClose", &ResultsGui::AnimateClose},
      {"ButtonCheckpointPressed", &ResultsGui::ButtonCheckpointPressed},
      {"ButtonCheckpointRewardVideo", &ResultsGui::ButtonCheckpointRewardVideo},
      {"ButtonDoubleCoins", &ResultsGui::ButtonDoubleCoins},
  };
  // The method pointer is copied into the handler because the table is local to Awake, while the
  // handlers are called long after it has gone.
  for (const auto& [name, method] : buttons)
    OnMessage(name, [this, handler = method](const std::any&) { (this->*handler)(); });
}

void ResultsGui::OnEnable() {
  AdInit();
  // The callback uses this, so the subscription is held in coinsChanged_ and given up in
  // OnDisable; a disabled screen then gets no more balance changes.
  coinsChanged_ = CheckGameStatus::OnCoinCountChange.Subscribe([this] { RefreshCoins(); });
}

void ResultsGui::OnDisable() {
  AdQuit();
  // A revival video still on its way can no longer revive this screen's run.
  if (MenuServices::bridge) MenuServices::bridge->DropVideoReward("fuhuo");
  coinsChanged_.Reset();
  // The shield offer is created by DailyCountUp and belongs to this screen. Destroying it here
  // keeps an old offer from staying beside a new one after the screen is enabled again.
  if (dailyShieldObj) engine::GameObject::Destroy(dailyShieldObj.get());
  dailyShieldObj.reset();
}

void ResultsGui::RefreshCoins() {
  const std::string text = std::to_string(Balance());
  if (coinsText) coinsText->SetText(text);
  if (coinsText2) coinsText2->SetText(text);
}

// ---- opening ----

void ResultsGui::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  // Lifts the block a previous exit left behind, for a panel instance that is opened again.
  leaving_ = false;
  StartTask(ReSlide());
  if (auto* root = GameGuiController::Instance()) root->SetBackground(false, 0);
  if (hintText) hintText->SetText("");
  auto* game = GameController::Instance();
  auto* stats = game ? game->PlayStats() : nullptr;
  const int32_t c = stats ? stats->NumberOfCoinsCollected() : 0;
  const int32_t b = Balance();
  // The balance already contains the run's coins, so they are taken off again for display. With a
  // balance of 120 and 20 collected, the labels read "+20" and 100, and the daily count-up climbs
  // from there.
  if (needToAnimateCoins) {
    if (nowCoinsText) nowCoinsText->SetText("+" + std::to_string(c));
    if (coinsText) coinsText->SetText(std::to_string(b - c));
    if (coinsText2) coinsText2->SetText(std::to_string(b - c));
  } else {
    RefreshCoins();
  }
  // Everything optional is hidden first, so the branches below only have to reveal what their kind
  // of run needs and nothing remains from an earlier opening.
  Show(doubleCoinButton, false);
  if (progressBar) Show(progressBar, false);
  Show(dailyProgress, false);
  Show(percentProgress, false);
  Show(warningToCoinsImage, false);
  Show(leaderboardButton, false);
  Show(shield, false);
  CheckpointButtonSetUp();
  PlaceCard();
  ifPressed = true;
  const bool completed = Completed();
  if (game && game->IsNormalStage()) {
    NextButtonRule();
    const int32_t p = stats ? stats->NumberOfPointsCollected() : 0;
    if (progressBar) Show(progressBar, true);
    Show(percentProgress, true);
    PointsBar(p, completed);
    auto* ball = game->ballController ? game->ballController->ball() : nullptr;
    // The height at which the ball stopped gives the difficulty of its lane, which picks the tip
    // for a failed run; without a ball, height 0 is used.
    const auto lane = core::LaneCalculator::GetDifficultyForHeight(ball ? ball->currentPosition.height : 0,
                                                                   gameplay::RunConfig::TilesInOneLane());
    const auto* config = core::ConfigDatabase::Instance();
    const auto& tips = config ? config->tipsConfig : core::TipsConfig();
    const auto& points = gameplay::RunConfig::Points();
    // Finishing below the first star's threshold has one fixed tip. Other outcomes draw a numbered
    // one: for a finished stage, for a death on a hard lane, or for a death elsewhere.
    if (completed && p < points.easyPoints)
      SetTip("Tip.StageFinished.WithoutStar", false);
    else
      SetTip(Numbered(completed                      ? tips.stageFinished
                      : lane == core::LaneType::Hard ? tips.diedOnHard
                                                     : tips.diedElsewhere));
    StagePercentages(completed);
    LeaderboardButton();
    if (stats && stats->shields > 0) StartTask(ShieldRemoval(1));
    Show(nowCoinsText, false);
    Show(coinProgressDaily, false);
  } else if (game && game->IsDailyChallenge()) {
    Show(coinProgress, false);
    Show(nextButon, false);
    Show(dailyProgress, true);
    DailyPercentages(completed);
    const auto* config = core::ConfigDatabase::Instance();
    const auto& tips = config ? config->tipsConfig : core::TipsConfig();
    SetTip(Numbered(completed ? tips.dailyFinished : tips.diedOnDaily));
    DoubleCoinsSetUp();
    LeaderboardButton();
  } else if (game && game->IsTutorial()) {
    // Exactly one of the two buttons shows in a tutorial: restart after a failure, next after a
    // success.
    Show(restartButton, !completed);
    Show(nextButon, completed);
    // The section number completes the key, so failing section 3 asks for "Tutorial.Tip.Died.3". A
    // tutorial run must have its tutorialData set, as it is read here without a test.
    const std::string n = std::to_string(game->tutorialData->sectionNumber);
    SetTip((completed ? "Tutorial.Tip.Finished." : "Tutorial.Tip.Died.") + n);
    Show(moreGamesButton, false);
    Show(rateButton, false);
    Show(coinProgress, false);
    Show(coinProgressDaily, false);
  }
  if (game && game->IsDailyChallenge() && b >= 100) AnalyticsManager::LogEvent("got100Coins");
  CloudIndicator();
  // The win and lose groups go by progress being exactly 1, not by the finished state used for
  // tips and buttons. Missing stats count as a loss.
  const bool whole = stats && stats->progress == 1.0f;
  for (auto& o : activeOnWin) Show(o, whole);
  for (auto& o : activeOnLose) Show(o, !whole);
  // Has to come after NextButtonRule, which may just have shown the rate button; a run short of
  // the end hides it again.
  if (!whole) {
    Show(moreGamesButton, false);
    Show(rateButton, false);
  }
  // Clearing the flag as the count-up starts means a reopened panel shows the plain balance, and
  // the character bonus inside DailyCountUp is not paid a second time.
  if (game && game->IsDailyChallenge() && needToAnimateCoins) {
    StartTask(DailyCountUp(c, stats ? stats->coinsBeforeThis : b - c));
    needToAnimateCoins = false;
  }
  // ButtonRestartGame disables this button when pressed, so it is made usable again for a new
  // opening.
  if (restartButton) restartButton->SetInteractable(true);
  AdCheck();
}

void ResultsGui::SetTip(const std::string& key, bool tvTwin) {
  // On Android TV Localized::Text prefers a key's ".TV" twin; the star-less tip keeps its own text.
  if (hintText) hintText->SetText(tvTwin ? core::Localized::Text(key) : engine::Localization::GetText(key));
}

// Works out which stage follows and whether its button shows; ButtonNextLevel later relies on
// nextLevelPack from here. Call it for stage runs only, since stageData is read without a test.
void ResultsGui::NextButtonRule() {
  auto* game = GameController::Instance();
  auto* db = core::Database::Instance();
  const auto& stage = *game->stageData;
  nextLevelPack = stage.levelPackNumber;
  nextLevelNumber = stage.levelNumber;
  const int32_t packs = db ? static_cast<int32_t>(db->levelPacks.size()) : 0;
  // The range test also covers a missing database: packs is then 0 and db is not touched. Level
  // numbers start at 0, so in a pack of 10 levels number 9 is the last.
  if (nextLevelPack >= 0 && nextLevelPack < packs)
    isThisTheLastLevelOfThePack =
        stage.levelNumber >= static_cast<int32_t>(db->levelPacks[nextLevelPack].levelResources.size()) - 1;
  // After the last level comes level 0 of the next pack: pack 0, level 9 of 10 leads to pack 1,
  // level 0, while level 8 leads to pack 0, level 9.
  if (isThisTheLastLevelOfThePack) {
    nextLevelPack += 1;
    nextLevelNumber = 0;
  } else {
    nextLevelNumber += 1;
  }
  const bool unlocked = Save() && Save()->IsLevelUnlcokked(nextLevelPack, nextLevelNumber);
  // At the end of a pack the button shows even when the next pack is locked, so that pressing it
  // can explain the lock. Past the final pack it shows only if the save reports that stage as
  // unlocked.
  const bool show = unlocked || (isThisTheLastLevelOfThePack && nextLevelPack < packs);
  Show(nextButon, show);
  if (show && GameScreenServices::AdLock() == "1") Show(rateButton, true);
}

void ResultsGui::PointsBar(int32_t points, bool completed) {
  if (!progressBar) return;
  const auto& p = gameplay::RunConfig::Points();
  // Star thresholds are measured against hardPoints as the full bar. With thresholds 10, 20 and 40
  // the stars belong to 10, 20 and 40 out of 40, the third at the very end.
  progressBar->SetStarValue(0, p.easyPoints, p.hardPoints);
  progressBar->SetStarValue(1, p.mediumPoints, p.hardPoints);
  progressBar->SetStarValue(2, p.hardPoints, p.hardPoints);
  progressBar->onLightUpStarsEvent.Set([](int32_t star) { onLightUpStarsEvent.Raise(star); });
  StartTask(RollUp(points, p.hardPoints, completed));
}

engine::Task ResultsGui::RollUp(int32_t points, int32_t total, bool lightUp) {
  // Starts at 0 and includes the final value, so 50 points take 51 steps of 0.04 s, about two
  // seconds. The bar is tested again after each wait because it may have gone meanwhile.
  for (int32_t k = 0; k <= points; ++k) {
    co_await engine::Seconds(0.04);
    if (progressBar) progressBar->SetTotalPointsProgresss(k, total, lightUp);
  }
}

void ResultsGui::StagePercentages(bool completed) {
  auto* game = GameController::Instance();
  const auto* stats = game->PlayStats();
  const float progress = stats ? stats->progress : 0;
  // The success colour is a finished run's alone.
  const bool whole = completed && gameplay::PlayStatsController::Percent(progress) == 100;
  const engine::Color colour = whole ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  if (percentProgress) {
    percentProgress->SetProgress(progress);
    percentProgress->SetColor(colour);
  }
  if (bestPercentProgress && Save()) {
    const auto& stage = *game->stageData;
    // The stage's best value goes in as it is, on the same scale as progress, whereas
    // DailyPercentages has to divide its saved percentage by 100 (45 becomes 0.45).
    bestPercentProgress->SetProgress(Save()->GetBestPercentage(stage.levelPackNumber, stage.levelNumber));
    bestPercentProgress->SetColor(colour);
  }
}

void ResultsGui::DailyPercentages(bool completed) {
  auto* game = GameController::Instance();
  const auto* stats = game->PlayStats();
  if (bestDailyPercentProgress && Save())
    bestDailyPercentProgress->SetProgress(static_cast<float>(Save()->GetDailyChallengePercentage()) / 100.0f);
  Show(newText, false);
  // A completed daily run shows the full value whatever the stats hold; otherwise their progress
  // is shown, or 0 without stats.
  if (dailyProgress) dailyProgress->SetProgress(completed ? 1.0f : (stats ? stats->progress : 0));
}

void ResultsGui::DoubleCoinsSetUp() {
  auto* game = GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  // No offer is made without stats, once the coins have been doubled, outside a daily run or when
  // no coin was collected.
  if (!doubleCoinButton || !stats || stats->dailyCoinsDoubled) return;
  const int32_t c = stats->NumberOfCoinsCollected();
  if (!game->IsDailyChallenge() || c < 1) return;
  // Only this block reveals the button, which OnOpened has hidden. The label and icons below are
  // prepared even when it stays hidden.
  if (GameScreenServices::AdLock() == "1") {
    Show(doubleCoinButton, true);
    doubleCoinButton->SetInteractable(true);
  }
  if (doubleCoinSubbuttons) {
    doubleCoinSubbuttons->Reset();
    doubleCoinSubbuttons->Open();
  }
  if (dubleCoinButtonCoinsText) dubleCoinButtonCoinsText->SetText("+" + std::to_string(c));
  if (doubleCoinsGrayIcon) {
    Show(doubleCoinsButtonIcon, true);
    Show(doubleCoinsGrayIcon, false);
    if (doubleCoinsButtonBackground)
      if (auto* db = core::Database::Instance())
        doubleCoinsButtonBackground->color = db->GetColor(core::ColorType::ButtonGreen);
  }
}

void ResultsGui::LeaderboardButton() {
  if (leaderboardButton && GameScreenServices::IsSignedIn()) Show(leaderboardButton, true);
}

void ResultsGui::CloudIndicator() {
  auto* indicator =
      cloudSaveIndicator ? cloudSaveIndicator->GetComponent<core::CloudSaveIndicator>() : nullptr;
  // With automatic synchronisation off, or without a save, no synchronisation starts and the light
  // shows its error look.
  if (!Save() || Save()->AutoSync() != core::CloudSaveAutoSync::On) {
    if (indicator) indicator->IndicateError();
    return;
  }
  // Set before the request, so that a callback answering at once is not overwritten by the
  // progress look.
  if (indicator) indicator->IndicateProgress();
  // The callback may come after the screen has closed, so it holds a reference to the light and
  // not this, and looks the component up again when it runs.
  engine::Ref<engine::GameObject> light = cloudSaveIndicator;
  Save()->Syncronize([light](bool ok) {
    auto* shown = light ? light->GetComponent<core::CloudSaveIndicator>() : nullptr;
    if (!shown) return;
    if (ok)
      shown->IndicateSuccess();
    else
      shown->IndicateError();
  });
}

engine::Task ResultsGui::ShieldRemoval(float d) {
  auto* game = GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  auto* label = shield ? shield->GetComponentInChildren<engine::Text>(true) : nullptr;
  // The number is written before the shield is shown, so no text from an earlier use appears. The
  // count stays for 1.5 seconds, then the use is announced, and the 0 stays for d seconds.
  if (label) label->SetText(std::to_string(stats ? stats->shields : 0));
  Show(shield, true);
  co_await engine::Seconds(0.5);
  co_await engine::Seconds(1);
  if (game) game->onShieldUsed.Raise();
  if (label) label->SetText("0");
  co_await engine::Seconds(d);
  Show(shield, false);
}

engine::Task ResultsGui::DailyCountUp(int32_t coins, int32_t before) {
  co_await engine::Seconds(2);
  // now climbs from the balance before the run, while rem falls from the coins won; together they
  // always make the final balance.
  int32_t now = before, rem = coins;
  if (Save() && Save()->GetUsedCharacter() == core::CharacterId::GodOfWealth) {
    // The bonus is 15 percent rounded up, so 10 coins bring 2 and even a single coin brings 1. It
    // is added to the save here, because the run's own coins are already in the balance.
    const int32_t bonus = static_cast<int32_t>(std::ceil(static_cast<float>(rem) * 0.15f));
    rem += bonus;
    Save()->AddCoinsOutsideOfStage(bonus);
    co_await engine::Seconds(0.8);
    if (nowCoinsText) {
      nowCoinsText->SetText("+" + std::to_string(rem));
      nowCoinsText->color = {1, 0.92f, 0.016f, 1};
    }
    co_await engine::Seconds(2);
  }
  // rem is used up by the loop, so the end point needs its own copy.
  const int32_t allGot = rem;
  onCoinAnimationFinishedEvent.Raise(rem);
  // The end value is included: from 90 with 12 coins the balance runs 90 to 102 and the gain 12
  // down to 0, in 13 steps of 0.02 s.
  while (now <= before + allGot) {
    if (coinsText) coinsText->SetText(std::to_string(now));
    if (coinsText2) coinsText2->SetText(std::to_string(now));
    if (nowCoinsText) nowCoinsText->SetText("+" + std::to_string(rem));
    ++now;
    --rem;
    co_await engine::Seconds(0.02);
  }
  co_await engine::Seconds(1);
  Show(nowCoinsText, false);
  // The offer comes only after the count has ended, so closing the panel earlier, which stops this
  // task, leaves none behind. The reference is kept for OnDisable to destroy.
  if (auto* offer = engine::Templates::Instantiate(BuyDailyShieldPrefab, BuyDailyShieldAnchor.get())) {
    offer->transform().SetLocalPosition({0, 0});
    dailyShieldObj = offer;
  }
}

engine::Task ResultsGui::ReSlide() {
  co_await engine::Frames(3);
  // The flag is set by CloseLook, which lowers the start prop. A first opening therefore moves
  // nothing, and a later one brings the prop back up.
  if (needToReanimateCamera && RunViewHooks::slideStartPropUp) RunViewHooks::slideStartPropUp();
}

// ---- buttons ----

void ResultsGui::ButtonNextLevel() {
  auto* game = GameController::Instance();
  if (!game || leaving_) return;
  auto* db = core::Database::Instance();
  const int32_t packs = db ? static_cast<int32_t>(db->levelPacks.size()) : 0;
  // Past the last pack there is nothing to load, so a popup opens and the results stay usable, as
  // leaving_ is not yet set.
  if (game->IsNormalStage() && nextLevelPack >= packs) {
    if (auto* menu = GetMenuSystem(); menu && menu->popupLayer)
      menu->popupLayer->OpenPanel(comingSoonPopup, core::HandOffTable{}, 0);
    return;
  }
  // A daily challenge has no next stage; the same message simply restarts the run.
  if (game->IsDailyChallenge()) {
    ButtonRestartGame();
    return;
  }
  // A locked next stage loads nothing: the pack-locked popup explains it and the screen stays.
  NextLevelButton::Press(
      game->IsNormalStage() ? game->stageData : std::nullopt,
      [this] {
        // The order matters: OnWillClose stops all running tasks, so starting the leave task
        // before it would cancel the exit.
        OnWillClose();
        leaving_ = true;
        StartTask(LeaveAfterClose(true));
      },
      GetMenuSystem(), packLockedPopup);
}

void ResultsGui::ButtonRestartGame() {
  if (leaving_) return;
  // The button is disabled and leaving_ set before the task begins, so a double press cannot start
  // two restarts.
  if (restartButton) restartButton->SetInteractable(false);
  if (auto* t = core::ScreenTransition::Instance()) t->Cover(0);
  leaving_ = true;
  StartTask(RestartGameAfter(0, false));
}

void ResultsGui::ButtonReturnToMainMenu() {
  if (leaving_) return;
  if (auto* t = core::ScreenTransition::Instance()) t->Cover(0);
  // Closes first and starts the task afterwards, for the same reason as in ButtonNextLevel.
  OnWillClose();
  leaving_ = true;
  StartTask(LeaveAfterClose(false));
}

engine::Task ResultsGui::LeaveAfterClose(bool next) {
  auto* game = GameController::Instance();
  if (!game) co_return;
  // A run started from the editor goes back there at once, without waiting for the closing
  // animation or activating a level.
  if (!next && game->ReturnsToEditor()) {
    game->ReturnToEditor();
    co_return;
  }
  // The load is requested before the wait, so it can proceed while the panel animates out; the new
  // scene is activated only after the animation state has ended.
  if (next)
    game->NextLevel();
  else
    game->ReturnToMainMenu(false);
  co_await engine::WaitForStateEnd(engine::Ref<engine::Animator>(Animator()));
  // The load may start a frame late (the kept course moves first); activate once it waits.
  while (!core::SceneLoader::ActivateLevel()) co_await engine::Frames(1);
}

void ResultsGui::ButtonShopPressed() {
  OnWillClose();
}

void ResultsGui::ButtonSlotMachine() {
  if (auto* menu = GetMenuSystem(); menu && menu->guiLayer)
    menu->guiLayer->OpenPanel(slotmachineGui, core::HandOffTable{}, 0);
  // The results stay open beneath the slot machine, so the background is dimmed; OnOpened turns it
  // off again.
  if (auto* root = GameGuiController::Instance()) root->SetBackground(true, 0.3f);
  AnalyticsManager::LogEvent("slotmachinePressed", "location", "results");
}

void ResultsGui::ButtonFacebookPressed() {
  connection_.Run([] {
    ScreenFlow::AnalyticsSdkEvent("Share");
    if (GameScreenServices::share) GameScreenServices::share();
  });
}

void ResultsGui::ButtonLeaderboardPressed() {
  connection_.Run([] { GameScreenServices::ShowAllLeaderboards(); });
}

void ResultsGui::ButtonRatePressed() {
  // Dialog and analytics event both sit inside the action handed to the connection check, so the
  // press is logged only when that action runs.
  connection_.Run([this] {
    if (auto* menu = GetMenuSystem()) menu->ShowRateItDialog();
    AnalyticsManager::LogEvent("RatePressed");
  });
}

void ResultsGui::AnimateClose() {
  // Only plays the closing animation; tasks, prop and ads are left alone, unlike in OnWillClose.
  if (auto* a = Animator()) a->SetBool("Open", false);
}

void ResultsGui::CloseLook() {
  if (auto* a = Animator()) a->SetBool("Open", false);
  if (RunViewHooks::slideStartPropDown) RunViewHooks::slideStartPropDown();
  // Remembers that the prop was lowered, so that ReSlide raises it at the next opening.
  needToReanimateCamera = true;
  if (RunViewHooks::stopFireworks) RunViewHooks::stopFireworks();
  for (auto& o : deactivateUponClose) Show(o, false);
}

void ResultsGui::OnWillClose() {
  MenuPanel::OnWillClose();
  // Ends the roll-ups, the coin count and the shield display, which would otherwise go on changing
  // a panel that is closing. Tasks started after this call are not affected.
  StopAllTasks();
  CloseLook();
  AdRelease();
}

}  // namespace screens
