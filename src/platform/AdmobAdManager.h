#pragma once
// The interstitial manager behind the ad facade. No ad network is linked in this edition, so no
// interstitial ever loads: it logs what it is asked, answers false, and reports its video and
// offer-wall operations as not implemented. Its opening and closing handlers are where a network
// would report an interstitial (the sound mutes meanwhile). It sits on the "Advert Manager"
// object beside the facade. Logs through Logger. Main thread.
#include <string>

#include "engine/Component.h"
#include "platform/IAdManager.h"

namespace platform {

class AdmobAdManager : public engine::Component, public IAdManager {
 public:
  static inline bool pluginInitialised = false;

  // Marks the plugin initialised; the manager found in the scenes, else the facade's object made
  // anew (its manager then initialised).
  static AdmobAdManager* Instance();

  void Initialize() override;
  void LoadRewardVideo(LoadResult result) override;
  bool IsRewardVideoLoaded() override;
  void ShowRewardVideo(ShowResult result) override;
  void LoadOfferWall(LoadResult) override {}
  bool IsOfferWallLoaded() override { return false; }
  bool LaunchOfferWall(const std::string& currencyName) override;
  void RefreshCoinRewards(CoinsResult result) override;
  bool IsLoadedInterstitial() override { return false; }
  void LoadInterstitial() override;
  bool LaunchInterstitial() override;

  // ---- what an ad network reports ----
  void HandleInterstitialOpening();
  void HandleInterstitialClosed();
  void HandleInterstitialLoaded(const std::string& info);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace platform
