#pragma once
// The gift screen: free coins from a login lottery (50 the very first time, then 10 to 50 on the
// tiers of LotteryCoinsFor), from a gift video (20, paid when the bridge reports the video
// watched) and from the offer wall. The lottery is offered once per local day, the day kept
// under the settings key "Gift.LotteryDay" (so the save's format stays); its draw comes 1.5 s
// after the confirmation, on the menu system, so leaving the screen meanwhile loses no coins,
// and it is checked again when it runs, so presses while the confirmation closes draw once.
//
// The bridge reaches the screen through `instance`; without the screen a gift video's coins go
// to the save all the same (meta::Install fills the bridge's slot).
//
// GiftTimeText hides its gift object while the settings key "Libao" holds 1.
//
// Layout entries: "GiftGui" (the MenuPanel fields; paths "coinsText", "offerWallButtonAnimator",
// "lotteryButton", "lotteryTaken": shown in the lottery button's place once today's is drawn),
// "GiftTimeText" ("gift"). Buttons send "DayGift", "ButtonVideoGift", "ButtonOfferWall",
// "AnimatinOfferWallOpen", "AnimatinOfferWallHide" and "addcoin_double" (the amount as text).
#include <cstdint>
#include <string>

#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace meta {

class GiftGui : public core::MenuPanel {
 public:
  static inline core::ScreenInstance<GiftGui> instance;
  static constexpr const char* LotteryDayKey = "Gift.LotteryDay";
  static constexpr int32_t FirstLotteryCoins = 50;
  static constexpr int32_t VideoGiftCoins = 20;
  static constexpr double DrawDelaySeconds = 1.5;

  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Animator> offerWallButtonAnimator;
  engine::Ref<engine::GameObject> lotteryButton, lotteryTaken;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void RefreshCoins() override;

  void ButtonOfferWall();
  void AnimatinOfferWallOpen();
  void AnimatinOfferWallHide();
  // The lottery button: its confirmation, whose button draws 1.5 s later.
  void DayGift();
  // The lottery's draw and grant; nothing when today's was drawn already.
  void GiftCoins();
  void AddCoins(int32_t amount);
  // The bridge's reward of a gift video.
  void AddCoins_ad(int32_t amount);
  void addcoin_double(int32_t amount);
  // A gift video was watched (the bridge): the screen's reward while it stands, else the coins
  // alone, through the save. False without a save to credit.
  static bool VideoGiftWatched(int32_t amount);
  // The gift video: a rewarded video that the bridge pays with AddCoins_ad.
  void ButtonVideoGift();

  // The coins of a lottery draw r, uniform over 0..99: 10 for 0-9, 20 for 10-29, 30 for 30-69,
  // 40 for 70-89, 50 for 90-99; 0 (nothing granted) outside.
  static int32_t LotteryCoinsFor(int32_t r);
  // Whether today's lottery (the device's local day) has been drawn.
  static bool LotteryTakenToday();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnDestroy() override { instance.Gone(this); }

 private:
  engine::Task CoinRefresh();
  void ShowLotteryState();
  // Whether this screen is the one open on its layer (a draw that lands after it went does not
  // move the layer back).
  bool OnShow() const;

  core::ConnectionCheck connection_;
  bool drawPending_ = false;
};

class GiftTimeText : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gift;
  void Configure(const engine::LayoutFields& fields);

 protected:
  void Update() override;
};

}  // namespace meta
