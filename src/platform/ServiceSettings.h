#pragma once
// The keys and identifiers of the services this app is registered with (the ad network's keys,
// the analytics key, the game services' leaderboard, achievement and event identifiers, the share
// link). Their values ship in "config/platform.json"; each can be replaced by a setting of its
// own, named below, so that nothing of the kind is fixed in code.
//   "Ads.RewardVideoPlace", "Ads.SdkAppKey", "Ads.OfferWallAppId", "Ads.OfferWallSecurityToken",
//   "Ads.InterstitialAdUnitId"             the ad network's (handed to the ad facade at start)
//   "Analytics.SdkKey"                     the analytics back end's key
//   "GameServices.Leaderboard.<name>", "GameServices.Achievement.<name>",
//   "GameServices.Event.<name>"            the console's identifier of each, by its name
//   "Share.Link"                           the link a shared picture carries
// Main thread.
#include <string>

namespace platform {

class ServiceSettings {
 public:
  // The setting when it is there, else the packaged value at the JSON pointer (for example
  // "/ads/sdkAppKey"), else "".
  static std::string Get(const std::string& setting, const std::string& packaged);

  static std::string LeaderboardId(const std::string& name);
  static std::string AchievementId(const std::string& name);
  static std::string EventId(const std::string& name);
};

}  // namespace platform
