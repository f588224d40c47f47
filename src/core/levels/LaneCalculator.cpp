#include "core/levels/LaneCalculator.h"

namespace core {

LaneType LaneCalculator::GetDifficultyForHeight(int32_t height, int32_t tilesInOneLane) {
  // A lane of no rows would make every row Bonus; treat it as one row (the config refuses it).
  const int64_t n = tilesInOneLane > 0 ? tilesInOneLane : 1;
  const int64_t h = height;
  if (h < n) return LaneType::Easy;
  if (h < 2 * n) return LaneType::Medium;
  if (h < 3 * n) return LaneType::Hard;
  return LaneType::Bonus;
}

ColorType LaneCalculator::GetColorForHeight(int32_t height, int32_t tilesInOneLane) {
  return GetColorForLaneType(GetDifficultyForHeight(height, tilesInOneLane));
}

ColorType LaneCalculator::GetColorForLaneType(LaneType laneType) {
  switch (laneType) {
    case LaneType::Medium:
      return ColorType::TileMedium;
    case LaneType::Hard:
      return ColorType::TileHard;
    case LaneType::Bonus:
      return ColorType::TileBonus;
    default:
      return ColorType::TileEasy;
  }
}

int32_t LaneCalculator::GetLaneHeightForTileHeight(int32_t tileHeight, int32_t tilesInOneLane) {
  const int32_t n = tilesInOneLane > 0 ? tilesInOneLane : 1;
  return (tileHeight / n) * n;
}

}  // namespace core
