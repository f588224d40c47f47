#pragma once
// The ad facade as far as a run calls it, with the behaviour it has in this edition: videos and
// interstitials are asked for and never arrive, and each death of a stage or daily run counts
// toward the interstitial shown every few deaths (the count under "BallKilled" in the settings
// store). Nothing is ever shown, since no interstitial is ever loaded.
#include "gameplay/RunServices.h"

namespace gameplay {

class RunAdverts : public IAdvertManager {
 public:
  void LoadRewardVideo() override {}
  void LoadInterstitial() override {}
  void OnBallKilled() override;
  virtual bool IsLoadedInterstitial() const { return false; }
  virtual void LaunchInterstitial() {}
};

}  // namespace gameplay
