#pragma once
// The small rewards that follow a run in the game scene:
// - GamePopupStatus watches the run: after some stage wins it opens the free level reward (20
//   coins and one shield for the next stage run), once per stage index; after the first win of
//   tutorial section 4 the passed-tutorial gift (100 coins and three shields for the next stage
//   run); and at play start it hands saved next-run shields to a normal stage run;
// - FreeRewardPopup and PassTutorialPopup are those two popups;
// - BuyDailyShiled is the offer of three shields for the next daily run, for 30 coins, that the
//   daily results screen places on itself.
//
// Next-run shields move only into a normal stage run without the permanent shield: a daily,
// tutorial or permanent-shield run leaves them stored for the next ordinary stage, so none is
// lost to a run that has shields of its own.
//
// Layout entries: "GamePopupStatus" ("gamePopmgr"), "FreeRewardPopup" ("actionBtn",
// "closeBtn"), "PassTutorialPopup" ("freeGainBtn", "baseImg", "closeBtn", "returnBtn",
// "giveupBtn", "InteractPart", "ConfirmPart"), "BuyDailyShiled" ("BaseImg1", "BaseImg2",
// "BuyBtn", "NotPurchaseColor", "PurchasedColor", "CostCoins", "AddDailyShieldCounts").
#include <cstdint>

#include "core/ui/MenuPanel.h"
#include "core/ui/PanelManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIButton.h"

namespace meta {

class GamePopupStatus : public engine::Component {
 public:
  static constexpr int32_t freeRewardIndex = 8;
  static constexpr int32_t passTutorialIndex = 10;
  engine::Ref<core::PanelManager> gamePopmgr;

  static GamePopupStatus* Instance();
  void OnGameStarted();
  void OnGameEnded(bool success);
  void PopFreeRewardPanel();
  void PopPassTutorialPanel();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RewardWindow();
  void Pop(int32_t index);
  engine::Subscription started_, ended_;
};

class FreeRewardPopup : public core::MenuPanel {
 public:
  engine::Ref<engine::UIButton> actionBtn, closeBtn;
  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void Configure(const engine::LayoutFields& fields);

 private:
  void Take();
  void Close();
  engine::Subscription action_, close_;
};

class PassTutorialPopup : public core::MenuPanel {
 public:
  engine::Ref<engine::UIButton> freeGainBtn, closeBtn, returnBtn, giveupBtn;
  engine::Ref<engine::Graphic> baseImg;
  engine::Ref<engine::GameObject> InteractPart, ConfirmPart;
  void OnOpened(const core::PanelData& data) override;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void OnEnable() override;

 private:
  void Gain();
  engine::Subscription gain_, close_, return_, giveup_;
};

class BuyDailyShiled : public engine::Component {
 public:
  engine::Ref<engine::Graphic> BaseImg1, BaseImg2;
  engine::Ref<engine::UIButton> BuyBtn;
  bool IsPurchased = false;
  engine::Color NotPurchaseColor = engine::Color::FromBytes(76, 200, 110);
  engine::Color PurchasedColor = engine::Color::FromBytes(150, 150, 150);
  int32_t CostCoins = 30;
  int32_t AddDailyShieldCounts = 3;

  void Buy();
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;

 private:
  void Tint();
  engine::Subscription buy_;
};

void RegisterAfterRunRewardKinds();

}  // namespace meta
