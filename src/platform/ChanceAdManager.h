#pragma once
// A second ad manager of the facade's shape that nothing installs in this edition, kept across
// scenes (found in the scene, else made under the name "ChanceAd"). Its lasting uses: IsChina()
// is the edition's switch that a dozen screens read (always true, which also makes simplified
// Chinese the fallback language), and its receivers, which an ad network calls by name with one
// text on the object "ChanceAd", keep videoAvailable and pause and resume the music around a
// video. A completed video of its own would earn Coins(): 5 for the first of a day, 3 more for
// each further one up to 20, a day being known by its day of the month only.
//
// The music is the audio folder's, above this one: pauseMusic and resumeMusic are filled at
// start-up (empty: nothing happens). Logs through Logger. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/IAdManager.h"

namespace platform {

class ChanceAdManager : public engine::Component, public IAdManager {
 public:
  static constexpr const char* objectName = "ChanceAd";
  static inline std::function<void()> pauseMusic, resumeMusic;
  // Today's day of the month on the local clock (tests put their own day in).
  static inline std::function<int32_t()> dayOfMonth;

  LoadResult loadResult;
  ShowResult showResult;
  bool videoAvailable = false;

  static ChanceAdManager* Instance();
  bool IsChina() const { return true; }

  void Initialize() override;
  // Whether a video can be had: always true in this edition.
  void isAvailable(LoadResult result);
  void LoadRewardVideo(LoadResult result) override;
  bool IsRewardVideoLoaded() override;
  void ShowRewardVideo(ShowResult result) override;
  void LoadOfferWall(LoadResult) override {}
  bool IsOfferWallLoaded() override { return false; }
  bool LaunchOfferWall(const std::string&) override { return false; }
  void RefreshCoinRewards(CoinsResult) override {}
  bool IsLoadedInterstitial() override { return false; }
  void LoadInterstitial() override {}
  bool LaunchInterstitial() override { return false; }

  // The coins a completed video earns, counted in the settings store ("NowTime": the day of the
  // month of the last video, "Coins": what it earned).
  int32_t Coins();

  // ---- receivers ----
  void OnLoadVideoAdSuccess(const std::string& = {});
  void OnLoadVideAdFailed(const std::string& = {});
  void OnStartShowVideoAd(const std::string& = {});
  void OnShowVideoAdSuccess(const std::string& = {});
  void OnShowVideoAdFailed(const std::string& = {});
  void OnVideoAdClosed(const std::string& = {});

 protected:
  void Awake() override;
};

}  // namespace platform
