#pragma once
// The ad facade (platform::AdvertManager) as far as a run calls it, and what the facade reads of
// the run, the save and the registries: the tuning's no-ads switch, the save's remove-ads flags,
// whether the live run is a stage or a daily challenge (whose deaths pace the interstitials), and
// the content registry's deaths per interstitial. Install fills both sides at start-up.
#include "gameplay/RunServices.h"

namespace gameplay {

class RunAdverts : public IAdvertManager {
 public:
  static void Install();

  void LoadRewardVideo() override;
  void LoadInterstitial() override;
  void OnBallKilled() override;
};

}  // namespace gameplay
