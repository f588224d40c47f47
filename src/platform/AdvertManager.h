#pragma once
// The generic ad facade the screens call for rewarded videos, the offer wall and interstitials,
// with the fixed answers of this edition (the rewarded videos that pay come from the publisher's
// layer through ADMgr instead): its own videos and offer wall load nothing, a video "shown" is
// answered at once, (Completed, 5) on a phone with ads on and (Dismissed, 0) on Android TV or
// with the tuning's no-ads switch; interstitials go to the interstitial manager, which never
// loads one. The interstitial pacing per death still counts: each death of a stage or daily run
// with ads on adds one under "BallKilled" in the settings store, and a due, loaded interstitial
// would start 0.8 s later with the count back at 0.
//
// What the facade reads of the save, the registries and the run lives above this folder and
// comes through `conditions` (filled at start-up; an empty slot reads as ads on, not removed, no
// run, and an interstitial every 3 deaths). The six ad-network settings are handed over by the
// platform start-up. Kept across scene loads; logs through Logger. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/AdvertEvents.h"
#include "platform/IAdManager.h"

namespace platform {

class AdmobAdManager;

class AdvertManager : public engine::Component {
 public:
  using VideoFinishedResult = platform::VideoFinishedResult;
  static constexpr const char* templateName = "Advert Manager";
  static constexpr const char* deathCountKey = "BallKilled";

  struct Conditions {
    std::function<bool()> noAds;            // the tuning's noAdsNoRateNoMoreGames
    std::function<bool()> removed;          // the save's remove-ads purchase or bonus
    std::function<bool()> runCountsDeaths;  // the live run is a normal stage or a daily challenge
    std::function<int32_t()> howManyDeathForInterstitial;  // the content registry's
  };
  static inline Conditions conditions;

  // The ad-network settings, empty until the platform start-up hands them over. Only the
  // interstitial unit id is read, in one log line.
  static inline std::string rewardVideoPlacement, adSdkAppKey, adUserId, interstitialAdUnitId, offerWallAppId,
      offerWallSecurityToken;

  // An interstitial (or a video) opened: true, closed: false. Nothing raises onVideoAdOpened.
  static inline auto& onInterstitalOpened = AdvertManagerEvents::onInterstitalOpened();
  static inline auto& onVideoAdOpened = AdvertManagerEvents::onVideoAdOpened();

  bool initialised = false;

  // The facade found in the scenes; else made from the template, kept across scene loads and
  // initialised.
  static AdvertManager* Instance();
  // The object of the template "Advert Manager": the facade with its interstitial manager.
  static engine::GameObject* CreateTemplateObject();

  void Initialize();
  bool isChinaAd();
  void LoadRewardVideo(IAdManager::LoadResult result);
  bool IsRewardVideoLoaded() { return false; }
  void ShowRewardVideo(IAdManager::ShowResult result);
  void LoadOfferWall(IAdManager::LoadResult result);
  bool IsOfferWallLoaded() { return false; }
  bool LaunchOfferWall(const std::string& currencyName);
  void RefreshCoinRewards(const IAdManager::CoinsResult&) {}
  void LoadInterstitial();
  bool IsLoadedInterstitial();
  bool LaunchInterstitial();
  // The interstitial pacing; the run controller calls it at every death of a run.
  void OnBallKilled();

  IAdManager& interstitialManager();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task LaunchInterstitialLater();
};

}  // namespace platform
