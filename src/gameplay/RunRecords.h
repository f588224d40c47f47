#pragma once
// The records that say which run the game scene plays: a stage of a pack, a tutorial section or
// the daily challenge. Exactly one of them travels in the hand-off of every run.
#include <cstdint>
#include <string>

#include "core/ids/DailyChallengeDifficulty.h"

namespace gameplay {

struct StageData {
  std::string levelResource;     // the stage's level file
  int32_t levelPackNumber = -1;  // from 0; -1 = none
  int32_t levelNumber = -1;      // from 0 within the pack; -1 = none

  StageData() = default;
  explicit StageData(std::string resource) : levelResource(std::move(resource)) {}
  StageData(std::string resource, int32_t pack, int32_t number)
      : levelResource(std::move(resource)), levelPackNumber(pack), levelNumber(number) {}
  // "pack: {0} level: {1}, data: {2}"
  std::string ToString() const {
    return "pack: " + std::to_string(levelPackNumber) + " level: " + std::to_string(levelNumber) +
           ", data: " + levelResource;
  }
};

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
