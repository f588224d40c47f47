/*
 * Hands out coins and shields around a run. `GamePopupStatus` listens to the game controller: a
 * won run may open a reward popup through the panel manager, and a started run takes over the
 * shields saved earlier. `FreeRewardPopup` and `PassTutorialPopup` write their gifts to the save,
 * where the saved shield count waits for the next normal stage. `BuyDailyShiled` is separate from
 * that path: it trades coins for a daily shield count, which is saved under its own entry.
 */
#include "meta/AfterRunRewards.h"

#include "core/logging/Logger.h"
#include "core/save/SaveManager.h"
#include "core/ui/MenuSystem.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "gameplay/GameController.h"
#include "screens/CheckGameStatus.h"
#include "screens/GameScreenServices.h"

namespace meta {

using gameplay::GameController;

namespace {
// Looked up on each call and possibly null, so each user here tests it before touching the save.
core::SaveManager* Save() {
  return core::SaveManager::Instance();
}
engine::Ref<GamePopupStatus> g_status;
const engine::Color kGrey = engine::Color::FromBytes(150, 150, 150);
}  // namespace

// ---- GamePopupStatus ----

GamePopupStatus* GamePopupStatus::Instance() {
  // The scene is searched only while the slot is empty. `Start` overwrites the slot, so a
  // component that starts later takes over from one found here.
  if (!g_status) g_status = engine::SceneManager::FindObjectOfType<GamePopupStatus>(true);
  return g_status.get();
}

void GamePopupStatus::Configure(const engine::LayoutFields& fields) {
  gamePopmgr = fields.Get<core::PanelManager>("gamePopmgr");
}

void GamePopupStatus::Start() {
  g_status = this;
  auto* game = GameController::Instance();
  // Without a game controller at this moment nothing is subscribed, and there is no later attempt.
  if (!game) return;
  started_ = game->onGameStarted.Subscribe([this] { OnGameStarted(); });
  ended_ = game->onGameEnded.Subscribe([this](bool success) { OnGameEnded(success); });
}

// The handlers capture `this`, so both subscriptions must end with the component. The slot is
// cleared only if it still points here, as another instance may have taken it since.
void GamePopupStatus::OnDestroy() {
  started_.Reset();
  ended_.Reset();
  if (g_status.get() == this) g_status.reset();
}

void GamePopupStatus::OnGameStarted() {
  auto* game = GameController::Instance();
  auto* stats = game ? game->PlayStats() : nullptr;
  // Any of these exits leaves the saved count untouched, so shields earned earlier survive a
  // tutorial or a run with the permanent shield and wait for a stage that can use them.
  if (!stats || !Save() || !game->IsNormalStage() || Save()->ExpandSave_Get_PermanentShield() == 1) return;
  const int32_t stored = Save()->GetPlayerNextLevelShieldCount();
  if (stored == 0) return;
  // The count is moved, not copied: 3 saved shields become 3 in this run's stats, and the save is
  // then cleared so the following run does not receive them again. A saved 0 has already returned
  // above and does not overwrite `shields`.
  stats->shields = stored;
  Save()->ClearPlayerNextLevelShieldCount();
}

void GamePopupStatus::OnGameEnded(bool success) {
  core::Logger::Log(std::string("本关游戏结束： 赢了对吗： ") + (success ? "True" : "False"));
  if (!success) return;
  auto* game = GameController::Instance();
  if (!game) return;
  if (!game->IsTutorial()) {
    RewardWindow();
    return;
  }
  // `tutorialData` is read only once `IsTutorial()` has held. The panel opens after section 4
  // while the status is 0; setting it to 1 keeps a repeat of that section from opening it again.
  if (game->tutorialData->sectionNumber == 4 && screens::CheckGameStatus::TutorialPanelStatus() == 0) {
    PopPassTutorialPanel();
    screens::CheckGameStatus::SetTutorialPanelStatus(1);
  }
}

// Opens the free reward popup for a won normal stage whose gift is still available. Levels below 3
// skip the draw, since `||` stops at the first true test; from level 3 on, a draw below 15 is
// needed. Level 2 therefore pops at once, while level 7 with a draw of 40 shows nothing. The lost
// draw is still recorded through `SetTheLevelGift`, just as a shown popup is.
void GamePopupStatus::RewardWindow() {
  auto* game = GameController::Instance();
  if (!game || !game->IsNormalStage() || !Save()) return;
  const int32_t k = game->stageData->levelNumber;
  // The draw is made only for the later stages of a pack.
  if (k < 3 || engine::Random::Range(1, 100) < 15) {
    if (Save()->CanGetWinLevelGift(k)) {
      PopFreeRewardPanel();
      Save()->SetTheLevelGift(k);
    }
  } else if (Save()->CanGetWinLevelGift(k)) {
    Save()->SetTheLevelGift(k);
  }
}

void GamePopupStatus::Pop(int32_t index) {
  // The size is cast to a signed type so that both sides of the comparison have the same
  // signedness. An index at or past the end opens nothing, as does a missing manager.
  if (!gamePopmgr || index >= static_cast<int32_t>(gamePopmgr->screenPrefabs.size())) return;
  gamePopmgr->OpenPanel(gamePopmgr->screenPrefabs[index], std::nullopt, 0);
}

void GamePopupStatus::PopFreeRewardPanel() {
  Pop(freeRewardIndex);
}

void GamePopupStatus::PopPassTutorialPanel() {
  Pop(passTutorialIndex);
}

// ---- FreeRewardPopup ----

void FreeRewardPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  actionBtn = fields.Get<engine::UIButton>("actionBtn");
  closeBtn = fields.Get<engine::UIButton>("closeBtn");
}

void FreeRewardPopup::OnOpened(const core::PanelData& data) {
  // If the panel is opened again, the `active()` tests keep the existing subscriptions, so one
  // click runs `Take` once and pays 20 coins, not 40.
  if (!action_.active() && actionBtn) action_ = actionBtn->onClick.Subscribe([this] { Take(); });
  if (!close_.active() && closeBtn) close_ = closeBtn->onClick.Subscribe([this] { Close(); });
  MenuPanel::OnOpened(data);
  core::Logger::Log("FreeRewardPopup打开了");
  screens::GameScreenServices::Tracking("brq_pop_FreeReward", "玩家通关弹出免费奖励的人数");
}

// The shield saved here reaches play through `GamePopupStatus::OnGameStarted`. `CoinChanged` comes
// after the save is updated, so the new total is in place when it is announced. Without a save
// nothing is paid, but the click is still tracked and the popup closes.
void FreeRewardPopup::Take() {
  if (Save()) {
    Save()->AddCoinsOutsideOfStage(20);
    Save()->SetPlayerNextLevelShieldCount(1);
  }
  screens::CheckGameStatus::CoinChanged();
  screens::GameScreenServices::Tracking("brq_pop_FreeReward_receive", "玩家领取免费奖励的人数");
  Close();
}

void FreeRewardPopup::Close() {
  // Closes whatever the popup layer holds as current, not this panel by name, so it relies on this
  // popup being the one in front.
  if (auto* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
}

void FreeRewardPopup::OnWillClose() {
  core::Logger::Log("FreeRewardPopup关闭了");
  MenuPanel::OnWillClose();
}

// ---- PassTutorialPopup ----

void PassTutorialPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  freeGainBtn = fields.Get<engine::UIButton>("freeGainBtn");
  baseImg = fields.Get<engine::Graphic>("baseImg");
  closeBtn = fields.Get<engine::UIButton>("closeBtn");
  returnBtn = fields.Get<engine::UIButton>("returnBtn");
  giveupBtn = fields.Get<engine::UIButton>("giveupBtn");
  InteractPart = fields.Object("InteractPart");
  ConfirmPart = fields.Object("ConfirmPart");
}

// Each enabling starts on the interact part, even if the panel was last left on the confirm part.
void PassTutorialPopup::OnEnable() {
  if (InteractPart) InteractPart->SetActive(true);
  if (ConfirmPart) ConfirmPart->SetActive(false);
}

void PassTutorialPopup::OnOpened(const core::PanelData& data) {
  // Shows exactly one of the two parts. The button handlers below capture this lambda by value
  // because it is a local that is gone once `OnOpened` returns.
  auto show = [this](bool interact) {
    if (InteractPart) InteractPart->SetActive(interact);
    if (ConfirmPart) ConfirmPart->SetActive(!interact);
  };
  if (!gain_.active() && freeGainBtn) gain_ = freeGainBtn->onClick.Subscribe([this] { Gain(); });
  // The close button only switches to the confirm part. From there the return button goes back,
  // and the give-up button really closes the popup.
  if (!close_.active() && closeBtn) close_ = closeBtn->onClick.Subscribe([show] { show(false); });
  if (!return_.active() && returnBtn) return_ = returnBtn->onClick.Subscribe([show] { show(true); });
  if (!giveup_.active() && giveupBtn)
    giveup_ = giveupBtn->onClick.Subscribe([this] {
      if (auto* menu = GetMenuSystem(); menu && menu->popupLayer) menu->popupLayer->CloseCurrent();
    });
  MenuPanel::OnOpened(data);
  core::Logger::Log("PassTutorialPopup Windows opened");
}

void PassTutorialPopup::Gain() {
  core::Logger::Log("免费领取了新手挑战礼物");
  // Disabled before anything is paid, so a second click cannot add another 100 coins. The panel
  // stays open with its image greyed, and the player leaves through the other buttons.
  if (freeGainBtn) freeGainBtn->SetInteractable(false);
  if (baseImg) baseImg->color = kGrey;
  if (Save()) {
    Save()->AddCoinsOutsideOfStage(100);
    Save()->SetPlayerNextLevelShieldCount(3);
  }
}

// ---- BuyDailyShiled ----

void BuyDailyShiled::Configure(const engine::LayoutFields& fields) {
  BaseImg1 = fields.Get<engine::Graphic>("BaseImg1");
  BaseImg2 = fields.Get<engine::Graphic>("BaseImg2");
  BuyBtn = fields.Get<engine::UIButton>("BuyBtn");
  // The member's current value is passed as the fallback, so a layout without the field keeps the
  // class's default.
  NotPurchaseColor = fields.ColorOf("NotPurchaseColor", NotPurchaseColor);
  PurchasedColor = fields.ColorOf("PurchasedColor", PurchasedColor);
  CostCoins = fields.Int("CostCoins", CostCoins);
  AddDailyShieldCounts = fields.Int("AddDailyShieldCounts", AddDailyShieldCounts);
}

void BuyDailyShiled::Start() {
  if (BuyBtn) buy_ = BuyBtn->onClick.Subscribe([this] { Buy(); });
  Tint();
}

void BuyDailyShiled::Tint() {
  const engine::Color c = IsPurchased ? PurchasedColor : NotPurchaseColor;
  if (BaseImg1) BaseImg1->color = c;
  if (BaseImg2) BaseImg2->color = c;
}

// The balance may equal the price: with a cost of 50, 50 coins buy and 49 do not. A refused
// purchase changes nothing and leaves the button usable.
void BuyDailyShiled::Buy() {
  if (IsPurchased || !Save()) return;
  if (Save()->GetTotalCollectedCoins() < CostCoins) return;
  Save()->SetPlayerNextLevelDailyShieldCount(AddDailyShieldCounts);
  Save()->ShowPlayerNextLevelDailyShieldCount();
  Save()->ReduceCoins(CostCoins);
  screens::CheckGameStatus::CoinChanged();
  // Set before `Tint`, which picks its colour from this flag; the flag also makes further clicks
  // return at the top.
  IsPurchased = true;
  Tint();
}

// The strings are the lookup names for these classes, so renaming a class leaves its registered
// name as it is, spelling included.
void RegisterAfterRunRewardKinds() {
  engine::Layouts::Register<GamePopupStatus>("GamePopupStatus");
  engine::Layouts::Register<FreeRewardPopup>("FreeRewardPopup");
  engine::Layouts::Register<PassTutorialPopup>("PassTutorialPopup");
  engine::Layouts::Register<BuyDailyShiled>("BuyDailyShiled");
}

}  // namespace meta
