#pragma once
// The one-arm bandit's machine body and its reels.
//
// OneArmMachine owns the three weighted pools (one per reel, built once) and the day's economy:
// one free spin a day and three paid spins priced 10, 15 and 20 coins, kept in the save's daily
// record. A spin is paid at its press and granted at its collection. Everything the player can
// spend or win is checked at the press itself, as a button's interactable look lags a frame:
// the free spin is taken once, a paid spin needs 1 to 3 spins left and the coins, and while a
// spin is on no press starts another. What a spin drew is kept until it is granted, once; a spin
// paid for and never collected (the screen closes, the game is sent to the background) is
// settled then, drawing its rewards first when Stop was never pressed.
//
// OneArmHandler is the reel set: inactive while the machine is idle, activating it starts a
// spin one frame later; its Stop draws one reward per reel and stops each reel on its symbol,
// its collect button shows once the third reel has settled.
//
// Layout entries: "OneArmMachine" ("b0_btn", "b1_btn": buttons; "b1_coinText", "b1_residueText":
// texts; "handler"), "OneArmHandler" ("gain_btn", "stop_btn", "shineRayPrefab": a template).
// The screen forwards the buttons' messages.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/util/GiftPool.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "meta/bandit/OneArmSlot.h"

namespace meta {

class OneArmMachine;

class OneArmHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gain_btn, stop_btn;
  engine::Ref<OneArmMachine> myMachine;
  std::string shineRayPrefab;
  std::vector<engine::Ref<OneArmSlot>> slots;
  int32_t okCount = 0;
  bool isStoped = false;

  void GainBtn_onClick();
  void StopBtn_onClick();
  void OpenGainButton();
  // Every reel has settled in this spin.
  bool AllSettled() const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;  // the reels of this spin have started
  engine::Task PlaySlotsCor();
  void FindSlots();
};

class OneArmMachine : public engine::Component {
 public:
  using Draw = std::array<int, 3>;
  static constexpr int32_t kPaidSpinsPerDay = 3;

  engine::Ref<engine::UIButton> b0_btn, b1_btn;
  engine::Ref<engine::Text> b1_coinText, b1_residueText;
  std::map<int32_t, int32_t> Btn2InfoDict{{3, 10}, {2, 15}, {1, 20}};
  engine::Ref<OneArmHandler> handler;
  bool isWorking = false;
  MibbUtilities::GiftPool pool0, pool1, pool2;
  engine::Event<bool> OnMachineChanged;

  // The save's daily record, through the save facade.
  bool DayCanDrawLottery();
  void DayCanDrawLottery(bool value);
  // The paid spins left, 0 to 3: a larger count read from the save counts as 3.
  int32_t ResidueDegree();
  void ResidueDegree(int32_t value);
  // The next paid spin's price; 0 when no paid spin is left.
  int32_t CoinPerTime();

  void InitPools();
  // One draw per reel, in reel order; kept until granted.
  Draw PoolsSelectGift();
  // Grants what this spin drew, once; a reel whose draw found nothing grants nothing.
  void PoolsGetGift();
  void SendEvent_OnMachineChanged(bool working);
  void RefreshUI();
  void b0_btn_onClick();
  void b1_btn_onClick();
  void DoAction();

  // This spin has made its draw.
  bool drawn() const { return drawnThisSpin_; }
  // A spin is paid for and not yet collected.
  bool SpinOn() const { return spinOn_; }
  // Grants a spin paid for and not collected, drawing it first when it was never stopped.
  void SettleSpin();
  // Settles the spin and puts the machine back to idle (the screen goes).
  void EndSpin();
  // The handler's collection ended the spin.
  void SpinCollected() { spinOn_ = false; }

  void Configure(const engine::LayoutFields& fields);
  // Sent to the background: a spin paid for is settled (the player may never come back).
  void OnApplicationPause(bool paused) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Task RefreshUICor();
  MibbUtilities::GiftPool* Pool(size_t reel);

  Draw drawn_{-1, -1, -1};
  bool drawnThisSpin_ = false, granted_ = false;
  bool spinOn_ = false;
  bool poolsBuilt_ = false;
};

}  // namespace meta
