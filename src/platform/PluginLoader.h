#pragma once
// The platform start-up, placed in the first scene: one frame after that scene starts it makes
// the plugin manager, signs in to the game platform unless the player's stored choice forbids
// it, starts the analytics facade and, except on Android TV, hands the ad settings to the ad
// facade and preloads a rewarded video 5 seconds later. The loader keeps its object across
// scene loads, so the preload still comes when the first scene has gone by then.
//
// The ad network's settings and the analytics key are ServiceSettings (ServiceSettings.h).
// Main thread.
#include <string>

#include "engine/Component.h"

namespace platform {

class PluginLoader : public engine::Component {
 public:
  static constexpr double rewardVideoDelay = 5.0;

  static std::string rewardVideoPlace();
  static std::string adSdkAppKey();
  static std::string offerWallAppId();
  static std::string offerWallSecurityToken();
  static std::string interstitialAdUnitId();
  static std::string analyticsSdkKey();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool started_ = false;
  engine::Task Load();
  engine::Task LoadRewardVideoLater();
};

}  // namespace platform
