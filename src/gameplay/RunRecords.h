#pragma once
// The records that say which run the game scene plays: a stage of a pack, a tutorial section or
// the daily challenge. Exactly one of them travels in the hand-off of every run.
#include <cstdint>
#include <string>

#include "core/ids/DailyChallengeDifficulty.h"
#include "core/scenes/StageData.h"

namespace gameplay {

using StageData = core::StageData;

struct TutorialData {
  int32_t sectionNumber = 0;
  std::string levelResource;  // "tutorial" followed by the section number
  float bpm = 0;              // written by the run's set-up

  TutorialData() = default;
  explicit TutorialData(int32_t section)
      : sectionNumber(section), levelResource("tutorial" + std::to_string(section)) {}
};

using DailyChallengeDifficulty = core::DailyChallengeDifficulty;

struct DailyChallengeData {
  int32_t seed = 0;
  float easyWeight = 0;
  float mediumWeight = 0;
  float hardWeight = 0;
  int32_t numberOfTiles = 0;
  int32_t numberOfCoins = 0;
  DailyChallengeDifficulty difficulty = DailyChallengeDifficulty::Unselected;
};

}  // namespace gameplay
