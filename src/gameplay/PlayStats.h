#pragma once
// The statistics of one run, handed from the run to the save and the results screen.
#include <cstdint>
#include <list>
#include <optional>

#include "core/levels/Position.h"

namespace gameplay {

struct PlayStats {
  int32_t coinsBeforeThis = 0;  // the player's coin total before the run
  float progress = 0;           // 0 ... 1; 1 after a successful end
  float lastProgress = 0;       // daily runs: the saved daily percentage (0 ... 100) at the start
  int32_t shields = 0;          // shields the ball still holds
  int32_t shieldsBought = 0;    // shields taken into the run before it started
  int32_t achievementJumpCount = 0;
  int32_t achievementJumpOverSpikes = 0;
  int32_t achievementJumpUpCount = 0;
  std::list<core::Position> pointsCollected;  // in collection order
  std::list<core::Position> coinsCollected;
  std::optional<core::Position> lastCheckpointPosition;
  int32_t lastCheckpointValue = -1;
  bool dailyCoinsDoubled = false;
  bool deathCausedBySpikes = false;

  PlayStats() = default;
  // The snapshot copy: what a checkpoint keeps; the purchase and the counters start afresh.
  static PlayStats CopyOf(const PlayStats& other) {
    PlayStats s;
    s.progress = other.progress;
    s.lastProgress = other.lastProgress;
    s.shields = other.shields;
    s.pointsCollected = other.pointsCollected;
    s.coinsCollected = other.coinsCollected;
    s.lastCheckpointPosition = other.lastCheckpointPosition;
    s.lastCheckpointValue = other.lastCheckpointValue;
    s.dailyCoinsDoubled = other.dailyCoinsDoubled;
    return s;
  }
  int32_t NumberOfPointsCollected() const { return static_cast<int32_t>(pointsCollected.size()); }
  int32_t NumberOfCoinsCollected() const { return static_cast<int32_t>(coinsCollected.size()); }
};

}  // namespace gameplay
