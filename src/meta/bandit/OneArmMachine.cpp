/*
 * Takes a spin from its press to its reward. A button press checks the save, DoAction clears the
 * last spin's state and activates the handler, and the handler's enabling starts the reels a frame
 * later. Stop asks the machine for one draw per reel and aims the reels at it; the collect button
 * then grants the draw and reports the machine idle. Three flags keep this straight: spinOn_
 * blocks a second spin, drawnThisSpin_ keeps the draw fixed, and granted_ lets it pay once.
 * SettleSpin uses the same flags, so leaving midway and collecting later can't pay twice.
 */
#include "meta/bandit/OneArmMachine.h"

#include "core/logging/Logger.h"
#include "core/registries/CharacterId.h"
#include "core/save/SaveManager.h"
#include "engine/GameObject.h"
#include "screens/CheckGameStatus.h"
#include "screens/MenuServices.h"

namespace meta {
namespace {
constexpr std::string_view kTag = "OneArmMachine";

core::SaveManager* Save() {
  return core::SaveManager::Instance();
}

// Builds a reward to be run later: the amount is captured now, but the save is looked up when the
// reward is granted.
std::function<void()> Coins(int32_t amount) {
  return [amount] {
    if (auto* save = Save()) {
      save->AddCoinsOutsideOfStage(amount);
      screens::CheckGameStatus::CoinChanged();
    }
  };
}
std::function<void()> Shields() {
  return [] {
    if (auto* save = Save()) save->SetPlayerNextLevelShieldCount(3);
  };
}
std::function<void()> Character(core::CharacterId id) {
  // Owned already: the save adds nothing, and there is no other prize.
  return [id] {
    if (auto* save = Save()) save->AddOwnedCharacter(id);
  };
}
}  // namespace

// ---- the reel set ----

void OneArmHandler::Configure(const engine::LayoutFields& fields) {
  gain_btn = fields.Object("gain_btn");
  stop_btn = fields.Object("stop_btn");
  shineRayPrefab = fields.String("shineRayPrefab", shineRayPrefab);
}

// The order found here matters, as StopBtn_onClick gives slots[i] the draw of pool i. A filled
// list is kept.
void OneArmHandler::FindSlots() {
  if (!slots.empty()) return;
  std::vector<OneArmSlot*> found;
  gameObject()->GetComponentsInChildren<OneArmSlot>(found, true);
  for (auto* s : found) slots.emplace_back(s);
}

void OneArmHandler::Awake() {
  FindSlots();
  // Climbs one ancestor at a time and searches everything under it, so the machine need not be a
  // direct ancestor of the reels; the first ancestor with a machine under it ends the search.
  for (auto* p = gameObject()->parent(); p && !myMachine; p = p->parent()) {
    std::vector<OneArmMachine*> machines;
    p->GetComponentsInChildren<OneArmMachine>(machines, true);
    if (!machines.empty()) myMachine = machines.front();
  }
}

void OneArmHandler::OnEnable() {
  StartTask(PlaySlotsCor());
}

engine::Task OneArmHandler::PlaySlotsCor() {
  co_await engine::Frames(1);
  okCount = 0;
  for (auto& s : slots)
    if (s) s->Play();
  auto* machine = myMachine.get();
  if (machine) machine->SendEvent_OnMachineChanged(true);
  isStoped = false;
  if (auto* g = gain_btn.get()) g->SetActive(false);
  // Set before the call below, since StopBtn_onClick returns while playing_ is false or isStoped
  // is true. The reels must have been played by then as well, because Play would undo a stop.
  playing_ = true;
  // Drawn before the reels ran (the game went to the background at once): they stop on it.
  if (machine && machine->drawn()) StopBtn_onClick();
}

void OneArmHandler::OnDisable() {
  // Makes Stop wait for the reels again at the next activation, whose first frame passes before
  // they start.
  playing_ = false;
}

void OneArmHandler::StopBtn_onClick() {
  if (isStoped || !playing_) return;
  auto* machine = myMachine.get();
  if (!machine) return;
  // Returns the draw already made if the spin was settled earlier, so the reels show what was
  // granted.
  const OneArmMachine::Draw draw = machine->PoolsSelectGift();
  for (size_t i = 0; i < slots.size() && i < draw.size(); ++i)
    if (auto* s = slots[i].get()) s->Stop(draw[i]);
  isStoped = true;
}

void OneArmHandler::OpenGainButton() {
  // Each settled reel calls this once a spin; calls one and two only count, and the third shows
  // the button.
  if (++okCount < 3) return;
  okCount = 0;
  if (auto* g = gain_btn.get()) g->SetActive(true);
}

bool OneArmHandler::AllSettled() const {
  for (const auto& s : slots)
    if (!s || s->myStatus != OneArmSlotStatus::Stop) return false;
  return isStoped;
}

void OneArmHandler::GainBtn_onClick() {
  // Shown only once the reels settled, and gone at once: a second press in the same frame, or
  // one that arrives before the button's look caught up, collects nothing.
  auto* g = gain_btn.get();
  if (!gameObject()->activeInHierarchy() || !isStoped || !g || !g->activeSelf()) return;
  g->SetActive(false);
  auto* machine = myMachine.get();
  // Deactivating the reel set ends this spin's playing state and lets the next DoAction start a
  // spin by activating it again.
  gameObject()->SetActive(false);
  if (!machine) return;
  // The order counts: the grant comes first so that listeners to the idle event read the new
  // balance, and the spin is marked collected before they run. A spin already settled in the
  // background grants nothing here.
  machine->PoolsGetGift();
  machine->SpinCollected();
  machine->SendEvent_OnMachineChanged(false);
}

// ---- the machine ----

void OneArmMachine::Configure(const engine::LayoutFields& fields) {
  b0_btn = fields.Get<engine::UIButton>("b0_btn");
  b1_btn = fields.Get<engine::UIButton>("b1_btn");
  b1_coinText = fields.Get<engine::Text>("b1_coinText");
  b1_residueText = fields.Get<engine::Text>("b1_residueText");
  handler = fields.Get<OneArmHandler>("handler");
}

void OneArmMachine::Awake() {
  InitPools();
}

void OneArmMachine::InitPools() {
  // A second pass would add every reward to the pools again.
  if (poolsBuilt_) return;
  poolsBuilt_ = true;
  using core::CharacterId;
  using MibbUtilities::GiftUnit;
  // One row per reel, each entry a weight and its reward. An entry's place in the row is the index
  // that a symbol's id refers to, so reordering a row means changing the ids in the layout too.
  // The weights add up to 100, 95 and 115.
  const std::pair<float, std::function<void()>> reels[3][6] = {
      {{45, Coins(1)}, {25, Coins(2)}, {15, Coins(5)}, {9, Coins(10)}, {5, Coins(15)}, {1, Coins(20)}},
      {{40, Coins(5)}, {25, Coins(10)}, {10, Coins(15)}, {10, Coins(20)}, {5, Coins(50)}, {5, Shields()}},
      {{56, Coins(15)},
       {25, Coins(20)},
       {15, Coins(50)},
       {4, Coins(70)},
       {10, Character(CharacterId::Ox)},
       {5, Character(CharacterId::Mia)}},
  };
  for (size_t reel = 0; reel < 3; ++reel) {
    auto* pool = Pool(reel);
    for (const auto& [weight, action] : reels[reel]) pool->AddGiftUnit(GiftUnit(weight, action));
    // Called after the last unit is in, so that the ranges cover the whole row.
    pool->AssignGfitUnitRange();
  }
}

MibbUtilities::GiftPool* OneArmMachine::Pool(size_t reel) {
  return reel == 0 ? &pool0 : reel == 1 ? &pool1 : &pool2;
}

bool OneArmMachine::DayCanDrawLottery() {
  auto* save = Save();
  return save && save->DailyChallengeSave_Get_dayCanDrawLottery();
}
void OneArmMachine::DayCanDrawLottery(bool value) {
  if (auto* save = Save()) save->DailyChallengeSave_Set_dayCanDrawLottery(value);
}
int32_t OneArmMachine::ResidueDegree() {
  auto* save = Save();
  const int32_t stored = save ? save->DailyChallengeSave_Get_residueDegree() : 0;
  // A stored 5 reads as 3 and a stored -1 as 0, which keeps the count within the price table.
  return std::clamp(stored, 0, kPaidSpinsPerDay);
}
void OneArmMachine::ResidueDegree(int32_t value) {
  if (auto* save = Save()) save->DailyChallengeSave_Set_residueDegree(std::clamp(value, 0, kPaidSpinsPerDay));
}
int32_t OneArmMachine::CoinPerTime() {
  // Keyed by the spins left, not the spins used: 3 left costs 10, 2 left 15, 1 left 20. With 0
  // left there is no entry and the price is 0.
  const auto it = Btn2InfoDict.find(ResidueDegree());
  return it == Btn2InfoDict.end() ? 0 : it->second;
}

OneArmMachine::Draw OneArmMachine::PoolsSelectGift() {
  if (drawn()) return drawn_;  // a spin draws once, whoever asks first
  for (size_t reel = 0; reel < drawn_.size(); ++reel) drawn_[reel] = Pool(reel)->DoSelectGiftUnit();
  drawnThisSpin_ = true;
  return drawn_;
}

void OneArmMachine::PoolsGetGift() {
  if (!drawnThisSpin_ || granted_) return;
  // Set before the rewards run, so a call that came back here from one of them would return at
  // once.
  granted_ = true;
  for (size_t reel = 0; reel < drawn_.size(); ++reel)
    // A pool's own grant hands out its last good draw again; a reel that drew nothing this spin
    // grants nothing.
    if (drawn_[reel] >= 0) Pool(reel)->DoGainGiftUnit();
}

void OneArmMachine::SendEvent_OnMachineChanged(bool working) {
  // Stored before the event is raised, so a listener that reads isWorking sees the new state.
  isWorking = working;
  OnMachineChanged.Raise(working);
}

void OneArmMachine::OnEnable() {
  StartTask(RefreshUICor());
}

engine::Task OneArmMachine::RefreshUICor() {
  co_await engine::Frames(1);
  RefreshUI();
}

void OneArmMachine::RefreshUI() {
  if (auto* b = b0_btn.get()) b->SetInteractable(DayCanDrawLottery());
  if (auto* b = b1_btn.get()) b->SetInteractable(ResidueDegree() > 0);
  if (auto* t = b1_coinText.get()) t->SetText(std::to_string(CoinPerTime()));
  if (auto* t = b1_residueText.get()) t->SetText(std::to_string(ResidueDegree()));
}

void OneArmMachine::DoAction() {
  core::PlatformLog::Info(kTag, "老虎机摇奖");
  spinOn_ = true;
  // Cleared before the handler is activated: its start checks drawn(), and a flag left from the
  // last spin would stop the new reels at once on the old rewards.
  drawn_ = {-1, -1, -1};
  drawnThisSpin_ = granted_ = false;
  if (auto* h = handler.get()) h->gameObject()->SetActive(true);
}

void OneArmMachine::b0_btn_onClick() {
  if (spinOn_ || !DayCanDrawLottery()) return;
  DoAction();
  // Written before RefreshUI, which reads it back to grey out the button.
  DayCanDrawLottery(false);
  RefreshUI();
  screens::MenuServices::TrackingPoint("brq_click_dayFree", "[老虎机]点击“每日奖励摇”的人数");
}

void OneArmMachine::b1_btn_onClick() {
  if (spinOn_) return;
  // Count and price are read once, before anything changes, so the charge, the tracking and the
  // new count agree. With 2 left the price is 15: a balance of 14 returns with nothing taken,
  // while 15 pays, stores 1 left and makes the next price 20.
  const int32_t left = ResidueDegree();
  const int32_t price = CoinPerTime();
  auto* save = Save();
  if (left < 1 || price <= 0 || !save || save->GetTotalCollectedCoins() < price) return;
  save->ReduceCoins(price);
  switch (left) {
    case 3:
      screens::MenuServices::TrackingPoint("brq_click_10coinCount", "[老虎机]点击“10金币/次”的人数");
      break;
    case 2:
      screens::MenuServices::TrackingPoint("brq_click_15coinCount", "[老虎机]点击“15金币/次”的人数");
      break;
    case 1:
      screens::MenuServices::TrackingPoint("brq_click_20coinCount", "[老虎机]点击“20金币/次”的人数");
      break;
  }
  DoAction();
  ResidueDegree(left - 1);
  RefreshUI();
}

// Leaves spinOn_ set, so after a return from the background the player still sees the reels stop
// and presses collect, and no new spin can start before that.
void OneArmMachine::SettleSpin() {
  if (!spinOn_) return;
  // Paid for and never stopped: its draw is made now, and the reels settle on it.
  if (auto* h = handler.get(); h && !h->isStoped) h->StopBtn_onClick();
  // Needed even after the Stop call above, which does nothing in the frame before the reels start;
  // if Stop did draw, this returns the same draw.
  PoolsSelectGift();
  PoolsGetGift();
}

void OneArmMachine::EndSpin() {
  if (!spinOn_) return;
  SettleSpin();
  // The reels go and spinOn_ is cleared before the event, so listeners find the machine idle.
  if (auto* h = handler.get()) h->gameObject()->SetActive(false);
  spinOn_ = false;
  SendEvent_OnMachineChanged(false);
}

void OneArmMachine::OnDestroy() {
  SettleSpin();
}

void OneArmMachine::OnApplicationPause(bool paused) {
  if (paused) SettleSpin();
}

}  // namespace meta
