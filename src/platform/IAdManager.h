#pragma once
// What an ad network offers the ad facade (AdvertManager): rewarded videos, an offer wall and
// interstitials. Results come through the actions given, on the main thread, at once or later;
// an empty action is never called. In this edition no network stands behind it: the facade
// answers with fixed results, and the managers below say what each answers.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// How a rewarded video ended, with the coins it earned.
enum class VideoFinishedResult : int32_t { Dismissed = 0, Completed = 1, NotLoaded = 2 };

class IAdManager {
 public:
  using LoadResult = std::function<void(bool loaded)>;
  using ShowResult = std::function<void(VideoFinishedResult result, int32_t amount)>;
  using CoinsResult = std::function<void(int32_t coins)>;

  virtual ~IAdManager() = default;
  virtual void Initialize() = 0;
  virtual void LoadRewardVideo(LoadResult result) = 0;
  virtual bool IsRewardVideoLoaded() = 0;
  virtual void ShowRewardVideo(ShowResult result) = 0;
  virtual void LoadOfferWall(LoadResult result) = 0;
  virtual bool IsOfferWallLoaded() = 0;
  virtual bool LaunchOfferWall(const std::string& currencyName) = 0;
  virtual void RefreshCoinRewards(CoinsResult result) = 0;
  virtual bool IsLoadedInterstitial() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool LaunchInterstitial() = 0;
};

}  // namespace platform
