#pragma once
// The coin-economy popups and the store screen's frame:
// - NotEnoughCoinsPopup: how many coins are missing, with the daily challenge and the store as
//   the ways to earn them;
// - DailyGetCoins: how many coins were just received (0: today's video coins are used up);
// - PackLockedPopup: a locked stage pack and the stars still missing;
// - PackUnlockedPopup: a newly unlocked pack, its star requirement counted up;
// - StoreGui: the store screen's coins, offer wall and opening bookkeeping.
//
// Layout entries: "NotEnoughCoinsPopup" ("messageText", "dailyChallengePercent",
// "difficultySelectGui", "storeGui"), "DailyGetCoins" ("messageText"), "PackLockedPopup"
// ("message", "starsText"), "PackUnlockedPopup" ("starsText", "packNameText",
// "hideIfWithoutStars"), "StoreGui" ("coinsText", "storeScroll", "offerWallButtonAnimator",
// "videoButton"); each with the MenuPanel fields. Buttons send the handler names as messages.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ConnectionCheck.h"
#include "core/ui/MenuPanel.h"
#include "core/ui/ScreenInstance.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/RunRecords.h"

namespace meta {

class NotEnoughCoinsPopup : public core::MenuPanel {
 public:
  static constexpr const char* DifferenceData = "difference";
  static constexpr const char* NeedsBackground = "EnableBackground";
  // True while the popup stands in front of the game scene's play button.
  static inline bool isNotEnoughOpen = false;

  std::string difficultySelectGui = "panels/DifficutlySelectGui";
  std::string storeGui = "panels/StoreGui";
  engine::Ref<engine::Text> messageText, dailyChallengePercent;
  bool needsBackground = false;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;  // only the open flag; no close sound
  void ButtonDailyChallengePressed();
  void SelectDailyChallengeDifficulty();
  void BeginDailyChallenge(const gameplay::DailyChallengeData& data);
  void ButtonStorePressed();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;

 private:
  engine::Task OpenStoreLater(std::string store);
};

class DailyGetCoins : public core::MenuPanel {
 public:
  static constexpr const char* Coins = "Coins";
  engine::Ref<engine::Text> messageText;
  void OnOpened(const core::PanelData& data) override;
  void Configure(const engine::LayoutFields& fields);
};

class PackLockedPopup : public core::MenuPanel {
 public:
  static constexpr const char* starsData = "stars";
  static constexpr const char* collectedStarsData = "collectedStars";
  static constexpr const char* levelPackNumberData = "levelPackNumber";
  engine::Ref<engine::Text> message, starsText;
  int32_t levelPackNumber = 0;
  void OnOpened(const core::PanelData& data) override;
  void Configure(const engine::LayoutFields& fields);
};

class PackUnlockedPopup : public core::MenuPanel {
 public:
  static constexpr const char* LevelPackNameData = "levelPackName";
  static constexpr const char* NeededStarsData = "neededStars";
  static constexpr const char* WithoutStarsData = "withoutStars";
  engine::Ref<engine::Text> starsText, packNameText;
  std::vector<engine::Ref<engine::GameObject>> hideIfWithoutStars;
  void OnOpened(const core::PanelData& data) override;
  void Configure(const engine::LayoutFields& fields);

 private:
  engine::Task CountUp(int32_t stars);
};

class StoreGui : public core::MenuPanel {
 public:
  static inline core::ScreenInstance<StoreGui> instance;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::ScrollRect> storeScroll;
  engine::Ref<engine::Animator> offerWallButtonAnimator;
  engine::Ref<engine::GameObject> videoButton;

  void OnOpened(const core::PanelData& data) override;
  void OnWillClose() override;
  void RefreshCoins() override;
  void ButtonOfferWall();
  void AnimatinOfferWallOpen();
  void AnimatinOfferWallHide();

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void OnDestroy() override { instance.Gone(this); }

 private:
  engine::Task CoinRefresh();
  engine::Task OfferWallPoll();
  engine::Task ScrollToStart();

  core::ConnectionCheck connection_;
};

// The offer wall behind a screen's connection check, as the store, the vending machine and the
// gift screen offer it.
void OfferWallAfterCheck(core::ConnectionCheck& connection);

// The {0}, {1}, ... of a localised text filled in order.
std::string FormatText(std::string text, const std::vector<std::string>& values);

}  // namespace meta
