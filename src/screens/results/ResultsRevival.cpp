// The results screen's revival from the last checkpoint and its video rewards.
#include <cstdlib>

#include "core/language/LocalizedText.h"
#include "core/registries/ColorType.h"
#include "core/registries/ConfigDatabase.h"
#include "core/registries/Database.h"
#include "core/save/SaveManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScreenTransition.h"
#include "core/ui/MenuSystem.h"
#include "core/ui/PanelManager.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameController.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayStatsController.h"
#include "gameplay/RunServices.h"
#include "platform/ADMgr.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformChecker.h"
#include "screens/GameScreenServices.h"
#include "screens/results/ResultsGui.h"

namespace screens {

using gameplay::GameController;

namespace {
// These lookups return null or a neutral default while their manager does not exist, so the screen
// can ask at any point of its life.
core::SaveManager* Save() {
  return core::SaveManager::Instance();
}
// Without a save manager the balance reads as 0, which makes a revival with a positive cost
// unaffordable.
int32_t Balance() {
  return Save() ? Save()->GetTotalCollectedCoins() : 0;
}
gameplay::PlayStatsController* Stats() {
  auto* game = GameController::Instance();
  return game ? game->playStatsController.get() : nullptr;
}
// The cost follows the value of the last checkpoint, with -1 passed on when the run has no play
// stats. Without a config the cost is 0, which CheckpointButtonSetUp() shows as free.
int32_t CheckpointCost() {
  auto* stats = Stats();
  const int32_t v = stats && stats->playStats ? stats->playStats->lastCheckpointValue : -1;
  auto* config = core::ConfigDatabase::Instance();
  return config ? config->GetCheckpointCostForValue(v) : 0;
}
bool FreeRevival() {
  return Save() && Save()->IsFreeCheckpointsGranted();
}
engine::Color Palette(core::ColorType type) {
  auto* db = core::Database::Instance();
  return db ? db->GetColor(type) : engine::Color::White();
}
bool Reachable() {
  return GameScreenServices::NetworkReachable();
}
}  // namespace

// The one gate for a revival: the run must have ended in failure and its stats must report a
// checkpoint. The button set-up, the coin press and the ad button each ask it anew, since the
// state may have changed since the button was drawn.
bool ResultsGui::RevivalPossible() const {
  auto* game = GameController::Instance();
  auto* stats = Stats();
  return game && game->state == gameplay::GameState::FinishedFailed && stats && stats->IsCheckpointAvaible();
}

// ---- the checkpoint button ----

void ResultsGui::CheckpointButtonSetUp() {
  // Picks the button variant for this device or layout: the active state is read after Check(),
  // and the last active entry wins. A null entry is skipped, while an entry without a condition
  // ends the search.
  for (auto& entry : checkpointButtonReferences) {
    if (!entry) continue;
    auto* condition = entry->GetComponent<core::ConditionalObject>();
    if (!condition) break;
    condition->Check();
    if (entry->gameObject()->activeSelf()) checkpointButtonReference = entry;
  }
  if (!checkpointButtonReference) return;
  auto* variant = checkpointButtonReference->gameObject();
  // Hidden first, so that the early return below leaves no button on screen when no revival is
  // possible.
  variant->SetActive(false);
  if (!RevivalPossible()) return;
  variant->SetActive(true);
  // A TV has no touch, so the button takes the focus; this comes after the activation above.
  if (platform::PlatformChecker::PlatformType() == platform::PlatformTypes::ANDROID_TV)
    if (auto* events = engine::EventSystem::current()) events->SetSelectedGameObject(variant);
  if (videoRewardButton) {
    // The lock is compared as text: only exactly "2" opens the video button, and any other answer
    // disables and hides it.
    if (GameScreenServices::AdLock() == "2") {
      videoRewardButton->SetInteractable(true);
      if (videoRewardButtonIcon) videoRewardButtonIcon->SetActive(true);
      if (videoRewardGrayIcon) videoRewardGrayIcon->SetActive(false);
      if (videoRewardButtonBackground)
        videoRewardButtonBackground->color = Palette(core::ColorType::ButtonPurple);
    } else {
      videoRewardButton->SetInteractable(false);
      videoRewardButton->gameObject()->SetActive(false);
    }
  }
  const int32_t cost = CheckpointCost();
  // A zero cost and a granted free checkpoint look the same to the player: the free label replaces
  // the cost, and the cost text is left unwritten.
  const bool free = cost == 0 || FreeRevival();
  if (checkpointButtonReference->costObject) checkpointButtonReference->costObject->SetActive(!free);
  if (checkpointButtonReference->freeObject) checkpointButtonReference->freeObject->SetActive(free);
  if (!free && checkpointButtonReference->checkpointCostText)
    checkpointButtonReference->checkpointCostText->SetText(std::to_string(cost));
}

// Centres the card alone, or the card and the checkpoint panel as one group, so it must run after
// CheckpointButtonSetUp() has settled whether the panel is active. With centred pivots, a gap of
// 20, a card 400 wide and a panel 200 wide, the card goes to -(20 + 200) / 2 = -110 and the panel
// to -110 + 200 + 20 + 100 = 210. The pair then spans -310 to 310 with the gap between them.
void ResultsGui::PlaceCard() {
  engine::RectTransform* c = card.get();
  if (!c) return;
  engine::GameObject* panel = checkpointButtonReference ? checkpointButtonReference->gameObject() : nullptr;
  const bool beside = panel && panel->activeSelf();
  const float cardWidth = c->sizeDelta().x;
  float x = 0;
  if (beside) {
    auto* p = engine::RectTransform::Of(panel);
    const float panelWidth = p->sizeDelta().x;
    x = -(kRevivalGap + panelWidth) / 2;
    p->SetAnchoredPosition({x + cardWidth / 2 + kRevivalGap + panelWidth / 2, p->anchoredPosition().y});
  }
  c->SetAnchoredPosition({x, c->anchoredPosition().y});
}

// The coin path to a revival. The latch ifPressed drops before the other checks, so a quick second
// press cannot pay twice; further presses do nothing until ifPressed is set again.
void ResultsGui::ButtonCheckpointPressed() {
  if (!ifPressed) return;
  ifPressed = false;
  // Nothing is paid for a revival that cannot happen (no checkpoint, or the run was won).
  if (!RevivalPossible() || leaving_) return;
  const int32_t coins = Balance();
  const int32_t cost = CheckpointCost();
  // A granted free checkpoint is tested before the balance, so this path takes no coins and
  // reports no coin use.
  if (FreeRevival()) {
    Revive();
    return;
  }
  if (coins < cost) {
    core::HandOffTable table;
    // The popup receives the shortfall as a positive number: 30 coins against a cost of 100 gives
    // 70.
    table["difference"] = std::abs(coins - cost);
    table["EnableBackground"] = true;
    if (GameScreenServices::setNotEnoughCoinsOpen) GameScreenServices::setNotEnoughCoinsOpen(true);
    if (auto* menu = GetMenuSystem(); menu && menu->popupLayer)
      menu->popupLayer->OpenPanel(coinPopup, std::move(table), 0);
    GameScreenServices::Tracking("brq_leakCoin_bringBack", "金币不足点击金币复活的人数");
    return;
  }
  // The coins go first, then the restart begins. leaving_ was ruled out above, so Revive() cannot
  // turn back after the payment.
  if (Save()) Save()->ReduceCoins(cost);
  Revive();
  if (auto platform = gameplay::RunServices::gamePlatform)
    platform->IncrementEvent(gameplay::GooglePlayEventName(gameplay::GooglePlayEvents::CheckpointUsed), cost);
  GameScreenServices::Tracking("brq_useCoin_bringBack", "使用金币复活的人数");
}

// Coins, the bridge's video and the ad facade's video all end here. leaving_ lets the first one
// through and stops the rest, so two rewards arriving together start one restart.
void ResultsGui::Revive() {
  if (leaving_) return;
  leaving_ = true;
  if (auto* t = core::ScreenTransition::Instance()) t->Cover(0);
  StartTask(RestartGameAfter(0, true));
}

// ---- the bridge's revival video ----

void ResultsGui::ButtonCheckpointRewardVideo() {
  // Offline, no request is made and the player gets the same failure notice as for a video that
  // did not play.
  if (!Reachable()) {
    if (instance) instance->VideoFiled();
    return;
  }
  // Set before the request, so that a reward delivered during the call itself already finds the
  // flag. A refused request clears it again through VideoFiled().
  revivalVideoPending_ = true;
  if (!GameScreenServices::ShowBridgeVideo("fuhuo")) VideoFiled();
}

void ResultsGui::GoOn() {
  // Only the revival video this screen asked for revives, and only once.
  if (!revivalVideoPending_) {
    engine::EngineLog::Info("ResultsGui: a revival reward without a revival video is ignored");
    return;
  }
  revivalVideoPending_ = false;
  Revive();
}

// Clears both pending flags, because the failure does not say which video it belongs to. A reward
// that still arrives afterwards is ignored by GoOn() or DoubleAdSuccess().
void ResultsGui::VideoFiled() {
  revivalVideoPending_ = false;
  doubleVideoPending_ = false;
  if (auto* menu = GetMenuSystem()) menu->LoadAdFailed();
}

// Unlike VideoFiled(), this leaves the pending flags as they are, so a reward that follows the
// wait still counts.
void ResultsGui::NoAd() {
  if (auto* menu = GetMenuSystem()) menu->WaitLoadAd();
}

// ---- the ad facade's videos ----

void ResultsGui::AdInit() {
  if (!gameplay::GameManager::isAccessAd()) return;
  // Both subscriptions live in members that AdQuit() resets; the handlers capture this, so they
  // must not outlive the screen.
  if (adCheckCoinBtn) adCheckClick_ = adCheckCoinBtn->onClick.Subscribe([this] { adCheckCoinBtn_onClick(); });
  viewShow_ = platform::ADMgr::Instance()->onViewShow.Subscribe([this] { OnAdShowListener(); });
}

void ResultsGui::AdQuit() {
  if (!gameplay::GameManager::isAccessAd()) return;
  adCheckClick_.Reset();
  viewShow_.Reset();
}

void ResultsGui::AdCheck() {
  const bool gate = gameplay::GameManager::isAccessAd();
  engine::EngineLog::Info(std::string("ResultsGui ad gate: ") + (gate ? "open" : "closed"));
  // The old restart handler goes before a new one is chosen, so a repeated AdCheck() never leaves
  // one click with two handlers.
  restartClick_.Reset();
  if (gate) {
    platform::ADMgr::Instance()->LoadVideoAd();
    if (checkCoinBtn) checkCoinBtn->gameObject()->SetActive(false);
    if (adCheckCoinBtn) adCheckCoinBtn->gameObject()->SetActive(false);
    // Draws below 15 put a video in front of the restart: 14 does, 15 restarts directly. The draw
    // is made once here and holds until the next AdCheck().
    const int r = engine::Random::Range(0, 100);
    if (restartButton)
      restartClick_ = r < 15 ? restartButton->onClick.Subscribe([this] { ButtonRestartGameAd_onClick(); })
                             : restartButton->onClick.Subscribe([this] { ButtonRestartGame(); });
    // With the gate open the ad button starts hidden and is shown by OnAdShowListener() only if a
    // revival is possible.
    StartTask(ViewShowNextFrame());
  } else {
    if (restartButton) restartClick_ = restartButton->onClick.Subscribe([this] { ButtonRestartGame(); });
    if (checkCoinBtn) checkCoinBtn->gameObject()->SetActive(true);
    if (adCheckCoinBtn) adCheckCoinBtn->gameObject()->SetActive(false);
  }
}

// Waiting one frame lets AdCheck() finish with the buttons before the view is announced.
engine::Task ResultsGui::ViewShowNextFrame() {
  co_await engine::Frames(1);
  platform::ADMgr::Instance()->OnViewShow();
}

void ResultsGui::OnAdShowListener() {
  if (RevivalPossible()) {
    if (adCheckCoinBtn) adCheckCoinBtn->gameObject()->SetActive(true);
    GameScreenServices::Tracking("brq_ad_bringback_canSee", "[AD][可见]复活点复活");
  }
  // The button counts as seen only if its parents are active too, hence the hierarchy check.
  if (restartButton && restartButton->gameObject()->activeInHierarchy())
    GameScreenServices::Tracking("brq_ad_resultRestart_canSee", "[AD][可见]结束界面15%触发重玩的人数");
}

void ResultsGui::adCheckCoinBtn_onClick() {
  if (!RevivalPossible() || leaving_) return;
  auto* ads = platform::ADMgr::Instance();
  // Without a cached video the player is revived at once, with neither an ad nor a charge.
  if (!ads->cacheHasVideo) {
    Revive();
    return;
  }
  GameScreenServices::Tracking("brq_ad_bringback_click", "[AD][点击广告]复活点复活");
  // The video may end after this screen is gone. The callback holds a Ref and tests it, where a
  // bare this would dangle.
  engine::Ref<ResultsGui> self = this;
  ads->ShowVideoAd([self] {
    if (!self) return;
    GameScreenServices::Tracking("brq_ad_bringback_getAward", "[AD][获取奖励]复活点复活");
    self->Revive();
  });
}

void ResultsGui::ButtonRestartGameAd_onClick() {
  auto* ads = platform::ADMgr::Instance();
  // As with the revival, a missing video does not block the player: the restart simply goes ahead.
  if (!ads->cacheHasVideo) {
    ButtonRestartGame();
    return;
  }
  GameScreenServices::Tracking("brq_ad_resultRestart_click", "[AD][点击广告]结束界面15%触发重玩的人数");
  engine::Ref<ResultsGui> self = this;
  ads->ShowVideoAd([self] {
    if (!self) return;
    self->ButtonRestartGame();
    GameScreenServices::Tracking("brq_ad_resultRestart_getAward", "[AD][获取奖励]结束界面15%触发重玩的人数");
  });
}

void ResultsGui::AdRelease() {
  if (gameplay::GameManager::isAccessAd() && adCheckCoinBtn) adCheckCoinBtn->gameObject()->SetActive(false);
}

// ---- doubled daily coins ----

void ResultsGui::ButtonDoubleCoins() {
  if (!Reachable()) {
    if (instance) instance->VideoFiled();
    return;
  }
  // The doubling is a video of the ad facade; its end grants the reward once.
  doubleVideoPending_ = true;
  engine::Ref<ResultsGui> self = this;
  platform::ADMgr::Instance()->ShowVideoAd([self] {
    if (self) self->DoubleAdSuccess();
  });
}

// Grants the coins only if a video was asked for here, the run's stats exist and they are not yet
// marked as doubled. The mark sits on the stats, so it also holds against a second video for the
// same run.
void ResultsGui::DoubleAdSuccess() {
  auto* game = GameController::Instance();
  auto* stats = game ? game->PlayStats() : nullptr;
  if (!doubleVideoPending_ || !stats || stats->dailyCoinsDoubled) {
    engine::EngineLog::Info("ResultsGui: a double-coins reward without its video is ignored");
    return;
  }
  doubleVideoPending_ = false;
  const int32_t c = stats->NumberOfCoinsCollected();
  // Read before the coins are added, because the count-up starts from the old balance.
  const int32_t a = Balance();
  if (Save()) Save()->AddCoinsOutsideOfStage(c);
  if (doubleCoinButton) {
    doubleCoinButton->SetInteractable(false);
    doubleCoinButton->gameObject()->SetActive(false);
  }
  stats->dailyCoinsDoubled = true;
  if (auto* menu = GetMenuSystem()) menu->GetCoins(c);
  // The save already holds the new total at this point; the count-up changes only the texts, so
  // cutting it short loses no coins.
  StartTask(VideoCountUp(c, a));
  platform::AnalyticsManager::LogEvent(
      "DoubleCoinSuccess",
      {{"coins", std::to_string(c)},
       {"totalCoins", std::to_string(platform::AnalyticsManager::RoundDown(Balance(), 10))}});
  if (auto platform = gameplay::RunServices::gamePlatform)
    platform->IncrementEvent(gameplay::GooglePlayEventName(gameplay::GooglePlayEvents::DoubleCoinSucceeded),
                             c);
  CloudIndicator();
}

// Both ends of the range are shown. With 40 coins on a balance of 100 the total runs from 100 to
// 140 while the button text falls from +40 to +0, in 41 steps of 0.02 s after the 2 s pause.
engine::Task ResultsGui::VideoCountUp(int32_t coins, int32_t before) {
  co_await engine::Seconds(2);
  onCoinAnimationFinishedEvent.Raise(coins);
  int32_t rem = coins;
  for (int32_t now = before; now <= before + coins; ++now, --rem) {
    if (coinsText) coinsText->SetText(std::to_string(now));
    if (coinsText2) coinsText2->SetText(std::to_string(now));
    if (dubleCoinButtonCoinsText) dubleCoinButtonCoinsText->SetText("+" + std::to_string(rem));
    co_await engine::Seconds(0.02);
  }
}

void ResultsGui::AddCoins(int32_t amount) {
  if (Save()) Save()->AddCoinsOutsideOfStage(amount);
  RefreshCoins();
  auto* menu = GetMenuSystem();
  if (!menu) return;
  std::string text = core::Localized::Text("Store.Popup.CoinsBought.Message");
  // Replaces the first "{0}", three characters long, with the amount; a translation without the
  // mark is shown as it stands.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
  // The popup's button may be pressed much later, so its callback holds a Ref to the menu and
  // checks it first.
  engine::Ref<core::MenuSystem> system = menu;
  menu->ShowPopupMessage(core::MessagePopup::IconType::Coins, text, 1,
                         {Palette(core::ColorType::ButtonGreen)}, {core::Localized::Text("Popup.Generic.Ok")},
                         [system](int32_t) {
                           if (system && system->popupLayer) system->popupLayer->CloseCurrent();
                         });
}

// ---- the restart ----

engine::Task ResultsGui::RestartGameAfter(float, bool fromCheckpoint) {
  CloseLook();
  auto* game = GameController::Instance();
  if (!game) co_return;
  game->RestartGame(fromCheckpoint);
  // The game is reset behind the closing screen. The level is activated only after the animator's
  // state has ended, and the call is repeated once a frame until it reports success.
  co_await engine::WaitForStateEnd(engine::Ref<engine::Animator>(Animator()));
  while (!core::SceneLoader::ActivateLevel()) co_await engine::Frames(1);
}

}  // namespace screens
