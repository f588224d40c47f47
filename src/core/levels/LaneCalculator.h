#pragma once
// Lane arithmetic: rows are grouped into difficulty lanes of tilesInOneLane rows each, from the
// bottom: Easy, Medium, Hard, then Bonus for everything above.
#include <cstdint>

#include "core/levels/TileType.h"
#include "core/registries/ColorType.h"
#include "core/registries/ConfigRecords.h"

namespace core {

class LaneCalculator {
 public:
  static LaneType GetDifficultyForHeight(int32_t height, const LevelConfig& levelConfig) {
    return GetDifficultyForHeight(height, levelConfig.tilesInOneLane);
  }
  static LaneType GetDifficultyForHeight(int32_t height, int32_t tilesInOneLane);
  static ColorType GetColorForHeight(int32_t height, const LevelConfig& levelConfig) {
    return GetColorForHeight(height, levelConfig.tilesInOneLane);
  }
  static ColorType GetColorForHeight(int32_t height, int32_t tilesInOneLane);
  static ColorType GetColorForLaneType(LaneType laneType);
  // The lowest row of the lane that holds the row (truncating division).
  static int32_t GetLaneHeightForTileHeight(int32_t tileHeight, const LevelConfig& levelConfig) {
    return GetLaneHeightForTileHeight(tileHeight, levelConfig.tilesInOneLane);
  }
  static int32_t GetLaneHeightForTileHeight(int32_t tileHeight, int32_t tilesInOneLane);
};

}  // namespace core
